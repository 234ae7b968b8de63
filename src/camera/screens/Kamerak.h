#pragma once
/** @brief The camera page ("Kamerak"): one of the four cameras at 414 x 362, or all four live in a
 *  2 x 2 grid, chosen with five switches that act as one choice, remembered across runs; and whether the
 *  cameras' sound plays. */

#include "CameraScreen.h"

#include "ui/Pointers.h"

#include <QSize>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace ui {
class GestureRecognizer;
class Button;
class ImageView;
class Label;
class Spinner;
class Switch;
class TapRecognizer;
} // namespace ui

namespace camera {

class Kamerak : public camera::CameraScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(KamerakScreen)
    QML_UNCREATABLE("made by the layout")
    Q_MOC_INCLUDE("ui/Button.h")
    Q_MOC_INCLUDE("ui/ImageView.h")
    Q_MOC_INCLUDE("ui/Label.h")
    Q_MOC_INCLUDE("ui/Spinner.h")
    Q_MOC_INCLUDE("ui/Switch.h")
    Q_PROPERTY(ui::ImageView *VideoImage1 READ VideoImage1 CONSTANT)
    Q_PROPERTY(ui::Spinner *Video1Indicator READ Video1Indicator CONSTANT)
    Q_PROPERTY(ui::Label *Video1Status READ Video1Status CONSTANT)
    Q_PROPERTY(ui::Button *settingsButton READ settingsButton CONSTANT)
    Q_PROPERTY(ui::Switch *SW1 READ SW1 CONSTANT)
    Q_PROPERTY(ui::Switch *SW2 READ SW2 CONSTANT)
    Q_PROPERTY(ui::Switch *SW3 READ SW3 CONSTANT)
    Q_PROPERTY(ui::Switch *SW4 READ SW4 CONSTANT)
    Q_PROPERTY(ui::Switch *gridSwitch READ gridSwitch CONSTANT)
    Q_PROPERTY(ui::Switch *soundSwitch READ soundSwitch CONSTANT)
    // Opens the screen of the snapshots and clips kept.
    Q_PROPERTY(ui::Button *keptButton READ keptButton CONSTANT)
    Q_PROPERTY(QSize pictureSize READ pictureSize CONSTANT)
    Q_PROPERTY(QSize tileSize READ tileSize CONSTANT)
    // The grid's four views, in switch order (CameraView: picture, spinner, status, frameSize).
    Q_PROPERTY(QQmlListProperty<camera::CameraView> tiles READ tileList CONSTANT)
    Q_PROPERTY(bool showsGrid READ showsGrid NOTIFY showsGridChanged)
    // What the switches and tiles call cameras 1 to 4 (the settings' names, else "Kamera 1"...).
    Q_PROPERTY(QStringList cameraNames READ cameraNames CONSTANT)

public:
    // The page's picture area; pictures come fitted into it with the camera's aspect, and the layout
    // draws them unscaled in its middle.
    static constexpr int pictureWidth = 414;
    static constexpr int pictureHeight = 362;
    // The grid's tiles fill the picture area, a thin black line between them.
    static constexpr int tileGap = 2;
    // The status tick (see CameraScreen): pictures are drawn as they come, not on it.
    static constexpr double frameInterval = 0.25;
    // The transition from the outdoor page's camera button, and the one a tap on the picture performs.
    static inline const QString pageTransition = QStringLiteral("Kamerak");
    static inline const QString fullVideoTransition = QStringLiteral("FullVideo");
    static inline const QString keptTransition = QStringLiteral("Mentettek");
    // Which entry of cameraUrls each switch selects (SW1..SW4): the switches are not in port order.
    static constexpr std::array<int, 4> cameraOfSwitch = {0, 2, 3, 1};
    // The switch that is on when the page first opens; later it opens on the camera chosen last.
    static constexpr int firstSwitch = 3;
    // The fifth switch: all four cameras in a grid.
    static constexpr int gridChoice = 5;

    // The cameras' names from the settings, for switches 1 to 4; an empty one: "Kamera k".
    static void setCameraNames(const std::array<QString, 4> &names);
    static QStringList cameraNames();
    // The name of the camera at `url` (one of the settings' cameras), else the first camera's.
    static QString cameraNameOf(const QString &url);

    explicit Kamerak(QObject *parent = nullptr);

    QString CamSel;
    ui::TapRecognizer *Video1Click = nullptr;

    ui::ImageView *VideoImage1() const { return _VideoImage1; }
    ui::Spinner *Video1Indicator() const { return _Video1Indicator; }
    ui::Label *Video1Status() const { return _Video1Status; }
    ui::Button *settingsButton() const { return settingsButton_; }
    ui::Switch *SW1() const { return _SW[0]; }
    ui::Switch *SW2() const { return _SW[1]; }
    ui::Switch *SW3() const { return _SW[2]; }
    ui::Switch *SW4() const { return _SW[3]; }
    ui::Switch *gridSwitch() const { return _SW[4]; }
    // Switch `k` (1 to 5).
    ui::Switch *choiceSwitch(int k) const { return _SW[k - 1]; }
    ui::Switch *soundSwitch() const { return soundSwitch_; }
    ui::Button *keptButton() const { return keptButton_; }
    QSize pictureSize() const { return {pictureWidth, pictureHeight}; }
    QSize tileSize() const { return {(pictureWidth - tileGap) / 2, (pictureHeight - tileGap) / 2}; }
    QQmlListProperty<CameraView> tileList() { return ui::qmlList<&Kamerak::tiles_>(this); }
    bool showsGrid() const { return chosen_ == gridChoice; }
    // The grid's view of switch `k` (1 to 4).
    CameraView *tile(int k) const { return tiles_[k - 1]; }
    // Every tile of the grid shows a picture.
    bool tilesShowPictures() const;

    void Z1() { selectCamera(1); }
    void Z2() { selectCamera(2); }
    void Z3() { selectCamera(3); }
    void Z4() { selectCamera(4); }
    void Z5() { selectCamera(gridChoice); }
    void kameraswitch();
    void Kamera1Set(ui::GestureRecognizer *recognizer);

signals:
    void showsGridChanged();

protected:
    void loadView() override;
    void viewDidLoad() override;
    QList<CameraView *> shownViews() const override;
    // Read when the stream starts: a password set meanwhile is in it.
    QString cameraUrl(const CameraView *view) const override;
    QSize pictureBox(const CameraView *view) const override;
    QString cameraName(const CameraView *view) const override { return cameraNameOf(cameraUrl(view)); }
    // The grid is silent: four cameras at once would only be noise.
    bool playsSound(const CameraView *view) const override { return view == mainView(); }

private:
    // Z1: .. Z5: for switch `k` (1 to 5). The chosen switch stays on: turned off, it turns on again.
    // `turnOn`: the switch is turned on first (a tap on a tile).
    void selectCamera(int k, bool turnOn = false);
    void choose(int k);
    void makeTile(int k);
    // The page's snapshot and clip are the single camera's: with the grid on show, each tile has its own
    // snapshot, and no clip is begun.
    void showKeeping();
    static QString urlOfSwitch(int k);

    int chosen_ = firstSwitch;
    ui::Button *settingsButton_ = nullptr;
    ui::Switch *soundSwitch_ = nullptr;
    ui::Button *keptButton_ = nullptr;
    std::array<CameraView *, 4> tiles_{};

    ui::ImageView *_VideoImage1 = nullptr;
    ui::Spinner *_Video1Indicator = nullptr;
    ui::Label *_Video1Status = nullptr;
    std::array<ui::Switch *, 5> _SW{};
};

} // namespace camera
