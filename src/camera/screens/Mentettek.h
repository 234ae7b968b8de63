#pragma once
/** @brief The kept pictures and clips ("Mentettek"): the list, newest first, with thumbnails, camera,
 *  time and length; one opened: a snapshot shown whole, a clip played with its sound (paused, moved by
 *  dragging); deleted after asking. */

#include "KeptList.h"

#include "ui/Screen.h"

#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

Q_MOC_INCLUDE("ui/Button.h")
Q_MOC_INCLUDE("ui/ImageView.h")

namespace ui {
class Button;
class ImageView;
class Timer;
} // namespace ui

namespace camera {

class ClipPlayer;

class Mentettek : public ui::Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MentettekScreen)
    QML_UNCREATABLE("made by the layout")
    Q_PROPERTY(ui::Button *Bezaras READ Bezaras CONSTANT)
    // Each a map: camera, when, what (a snapshot, or a clip and its length), thumbnail (a URL or empty), clip.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    // Said instead of the rows: still reading, or none kept yet.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY rowsChanged)
    // The row opened (-1: the list shows).
    Q_PROPERTY(int opened READ opened NOTIFY openedChanged)
    Q_PROPERTY(QUrl openedPicture READ openedPicture NOTIFY openedChanged)
    Q_PROPERTY(QString openedTitle READ openedTitle NOTIFY openedChanged)
    Q_PROPERTY(bool openedClip READ openedClip NOTIFY openedChanged)
    Q_PROPERTY(ui::ImageView *clipPicture READ clipPicture CONSTANT)
    Q_PROPERTY(ui::Button *backButton READ backButton CONSTANT)
    Q_PROPERTY(ui::Button *playButton READ playButton CONSTANT)
    Q_PROPERTY(ui::Button *deleteButton READ deleteButton CONSTANT)
    Q_PROPERTY(ui::Button *confirmButton READ confirmButton CONSTANT)
    Q_PROPERTY(ui::Button *cancelButton READ cancelButton CONSTANT)
    // Asking whether to delete the opened one: the question, empty while not asking.
    Q_PROPERTY(QString question READ question NOTIFY questionChanged)
    // The clip's place: seconds on show, its length (0: unknown), and both in words.
    Q_PROPERTY(double clipSeconds READ clipSeconds NOTIFY positionChanged)
    Q_PROPERTY(double clipLength READ clipLength NOTIFY positionChanged)
    Q_PROPERTY(QString clipPlace READ clipPlace NOTIFY positionChanged)

public:
    static inline const QString identifier = QStringLiteral("Mentettek");
    // How often a playing clip's place is shown.
    static constexpr double positionInterval = 0.25;

    explicit Mentettek(QObject *parent = nullptr);
    ~Mentettek() override;

    ui::Button *Bezaras() const { return _Bezaras; }
    QVariantList rows() const { return rows_; }
    QString emptyText() const { return emptyText_; }
    int opened() const { return opened_; }
    QUrl openedPicture() const;
    QString openedTitle() const;
    bool openedClip() const { return opened_ >= 0 && items_[opened_].clip; }
    ui::ImageView *clipPicture() const { return clipPicture_; }
    ui::Button *backButton() const { return back_; }
    ui::Button *playButton() const { return play_; }
    ui::Button *deleteButton() const { return delete_; }
    ui::Button *confirmButton() const { return confirm_; }
    ui::Button *cancelButton() const { return cancel_; }
    QString question() const { return question_; }
    double clipSeconds() const { return position_.seconds; }
    double clipLength() const;
    QString clipPlace() const;
    bool loaded() const { return loaded_; }
    const QList<KeptItem> &items() const { return items_; }

    // A row chosen: a snapshot shows whole, a clip plays from its start.
    Q_INVOKABLE void open(int row);
    // The clip's slider dragged to `fraction` (0 to 1) of its length.
    Q_INVOKABLE void seekTo(double fraction);
    // These items instead of the folders' (tests, and the tour's own).
    void show(const QList<KeptItem> &items);

signals:
    void rowsChanged();
    void openedChanged();
    void questionChanged();
    void positionChanged();

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void close();
    void togglePause();
    void ask();
    void deleteOpened();
    void setQuestion(const QString &question);
    void showPlace();
    void takeClipPicture();
    QString whatOf(const KeptItem &item) const;

    ui::Button *_Bezaras = nullptr;
    ui::Button *back_ = nullptr;
    ui::Button *play_ = nullptr;
    ui::Button *delete_ = nullptr;
    ui::Button *confirm_ = nullptr;
    ui::Button *cancel_ = nullptr;
    ui::ImageView *clipPicture_ = nullptr;
    QList<KeptItem> items_;
    QVariantList rows_;
    QString emptyText_;
    bool loaded_ = false;
    int opened_ = -1;
    QString question_;
    std::unique_ptr<ClipPlayer> player_;
    struct Place
    {
        double seconds = 0;
        double length = 0;
        bool ended = false;
        bool failed = false;
    } position_;
    QPointer<ui::Timer> positionTimer_;
};

} // namespace camera
