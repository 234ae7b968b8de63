#pragma once
/** @brief One camera's picture on a screen: its live stream, the picture, the spinner and status line
 *  over it, and the camera's last picture kept for the next screen on it. */

#include "camera/LiveStream.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>

namespace ui {
class Button;
class ImageView;
class Label;
class Spinner;
} // namespace ui

namespace camera {

// A camera has one stream: a view started on a camera another view shows (the full view over the page,
// the page's picture over a tile of the grid) shares its stream, and sets the pictures' size and turn
// while it is in front. Letting go of the stream never waits on the camera; the last view to let go
// drops it with its connection and sound. The last picture of each camera is kept: the next view on that
// camera shows it, dimmed and with its age, until the live picture comes. A picture that stops changing
// is dimmed after a second, and a tap on the status line tries again at once.
class CameraView : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CameraViewModel)
    QML_UNCREATABLE("made by its screen")
    Q_MOC_INCLUDE("ui/ImageView.h")
    Q_MOC_INCLUDE("ui/Label.h")
    Q_MOC_INCLUDE("ui/Spinner.h")
    Q_PROPERTY(ui::ImageView *picture READ picture CONSTANT)
    Q_PROPERTY(ui::Spinner *spinner READ spinner CONSTANT)
    Q_PROPERTY(ui::Label *status READ status CONSTANT)
    Q_MOC_INCLUDE("ui/Button.h")
    Q_PROPERTY(ui::Button *snapshotButton READ snapshotButton CONSTANT)
    // The size of the pictures shown (empty before the first), for the layout to keep their aspect.
    Q_PROPERTY(QSizeF frameSize READ frameSize NOTIFY frameSizeChanged) // QML's size

public:
    // The layout's picture, spinner and status line; `settings` (or none): a button shown while no
    // password is set, which emits settingsWanted.
    CameraView(ui::ImageView *picture, ui::Spinner *spinner, ui::Label *status, ui::Button *settings,
               QObject *parent);
    ~CameraView() override;

    // Shows `url`'s stream from now on, the one another view shows or a new one, with pictures fitted
    // to `box` until the window has drawn one (then the size it draws them at); `turned`: a quarter turn
    // clockwise. A URL without a password opens nothing: the view says so and gives false.
    bool start(const QString &url, QSize box, bool turned);
    // Lets go of the stream; the camera's last picture is kept.
    void stop();
    // The frame tick: takes the newest picture and shows the stream's status. `wanted`: whether the
    // screen wants the stream now (not covered); `sound`: whether its sound plays.
    void tick(bool wanted, bool sound);
    // The status line's tap: the stream tries again now (a refused login waits its time).
    void retryNow();
    // Pictures from now on turned a quarter turn clockwise, or upright.
    void setTurned(bool turned) { turned_ = turned; }
    // Empties the picture and shows that a camera is being connected.
    void showConnecting();

    const std::shared_ptr<LiveStream> &stream() const { return stream_; }
    ui::ImageView *picture() const;
    ui::Spinner *spinner() const;
    ui::Label *status() const;
    // Saves the camera's picture (its screen's Keeper does): emits snapshotWanted.
    ui::Button *snapshotButton() const { return snapshot_; }
    // A picture from the camera is on show: the live one, or an older one dimmed.
    bool showsPicture() const;
    // Whether the picture on show is dimmed (older than the live picture: frozen, or from before).
    bool pictureDimmed() const;
    QSize frameSize() const { return frameSize_; }

    // The line shown over the picture for `status`; empty while pictures come. `pictureAgeSeconds`: the age
    // of an older picture shown meanwhile (none: -1).
    static QString statusText(const StreamStatus &status, int pictureAgeSeconds = -1);
    // The line shown when no password is set for the cameras: nothing is sent to them then.
    static QString noPasswordText();

signals:
    void frameSizeChanged();
    // Its stream has a picture ready to take (emitted on the view's thread).
    void pictureArrived();
    void settingsWanted();
    void snapshotWanted();

private:
    using Clock = std::chrono::steady_clock;

    // The image view lets go of the old stream's picture before the stream goes.
    void replaceStream(std::shared_ptr<LiveStream> stream);
    std::shared_ptr<LiveStream> streamFor(const QString &url, QSize box, bool turned);
    QSize viewBox() const;
    void showStatus(const StreamStatus &status);
    void showNoPassword();
    void showPicture(const QImage &picture, Clock::time_point takenAt);
    void showLastPicture(const QString &url);
    void setDimmed(bool dimmed);
    void clearPicture();

    QPointer<ui::ImageView> picture_;
    QPointer<ui::Spinner> spinner_;
    QPointer<ui::Label> status_;
    QPointer<ui::Button> settings_;
    ui::Button *snapshot_ = nullptr;
    std::shared_ptr<LiveStream> stream_;
    QSize box_;
    bool turned_ = false;
    QSize frameSize_;
    Clock::time_point pictureTakenAt_; // when the picture on show came from the camera
};

} // namespace camera
