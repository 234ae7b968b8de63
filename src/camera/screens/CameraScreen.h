#pragma once
/** @brief What the camera page and the full-screen view share: one live stream a camera, its start and
 *  frame timers, and the status line over the picture. */

#include "camera/LiveStream.h"
#include "ui/Screen.h"
#include "ui/Timer.h"

#include <QPointer>
#include <QSize>

#include <chrono>
#include <memory>

namespace ui {
class Button;
class ImageView;
class Label;
class Spinner;
class TapRecognizer;
} // namespace ui

namespace camera {

// Starts its stream from a start timer once it is on screen; the stream's own thread connects, reads,
// decodes, scales and reconnects, and each frame tick takes the newest picture it published (if any) and
// shows the stream's status. A camera has one stream: a screen opened on a camera another screen shows
// (the full view over the page) shares its stream, and sets the pictures' size and turn while it is in
// front. Leaving the screen (popped or dismissed, not merely covered) stops both timers and lets go of
// the stream; the last screen to let go drops it with its connection and sound, never waiting on the
// camera. The last picture of each camera is kept: the next screen on that camera shows it, dimmed and
// with its age, until the live picture comes. A picture that stops changing is dimmed after a second,
// and a tap on the status line tries again at once.
class CameraScreen : public ui::Screen
{
    Q_OBJECT
    // The size of the pictures shown (empty before the first), for the layout to keep their aspect.
    Q_PROPERTY(QSize frameSize READ frameSize NOTIFY frameSizeChanged)

public:
    // How often the start timer looks whether the screen is on screen yet: the wait is part of the time
    // from a tap to the first picture, and the look costs nothing.
    static constexpr double startInterval = 0.02;
    // Cameras are always read with RTSP interleaved over TCP.
    static constexpr bool usesTcp = true;

    ~CameraScreen() override;

    std::shared_ptr<LiveStream> video;
    QPointer<ui::Timer> STimer;
    QPointer<ui::Timer> nextFrameTimer;

    void StartTimer(ui::Timer *timer);
    void playButtonAction();
    void displayNextFrame(ui::Timer *timer);
    bool isVisible() const { return isInWindow(); }
    // A picture from the camera is on show: the live one, or an older one dimmed.
    bool showsPicture() const;
    bool showsLivePicture() const { return showsPicture() && !pictureDimmed(); }
    QSize frameSize() const { return frameSize_; }

    // The line shown over the picture for `status`; empty while pictures come. `pictureAgeSeconds`: the age
    // of an older picture shown meanwhile (none: -1).
    static QString statusText(const StreamStatus &status, int pictureAgeSeconds = -1);
    // The line shown when no password is set for the cameras: nothing is sent to them then.
    static QString noPasswordText();
    // The status line's tap: the stream tries again now.
    void retryNow();
    // Whether the picture on show is dimmed (older than the live picture: frozen, or from before).
    bool pictureDimmed() const;

    void viewWillDisappear() override;

signals:
    void frameSizeChanged();

protected:
    // `frameInterval`: seconds between frame ticks, the most pictures a second the screen shows.
    explicit CameraScreen(double frameInterval, QObject *parent = nullptr);

    // The layout's picture, spinner, status line and settings button (made in loadView); the button shows
    // while no password is set and opens the settings screen.
    void showIn(ui::ImageView *picture, ui::Spinner *spinner, ui::Label *status, ui::Button *settings);
    // The transition to the settings screen.
    static inline const QString settingsTransition = QStringLiteral("Beallitasok");
    // STimer = a new repeating start timer.
    void scheduleStart();
    // The URL to open, read when the start timer starts the stream.
    virtual QString cameraUrl() const = 0;
    // The area pictures are fitted to with the camera's aspect before the window has drawn one; empty:
    // the camera's own size. From then on they are made the size the window draws them at.
    virtual QSize pictureBox() const { return {}; }
    // Pictures come turned a quarter turn clockwise (and the box is the turned picture's).
    virtual bool picturesTurned() const { return false; }
    // Empties the picture and shows that a camera is being connected (a camera switch).
    void showConnecting();

private:
    using Clock = std::chrono::steady_clock;

    // The image view lets go of the old stream's picture before the stream goes; the camera's last
    // picture is kept for the next screen on it.
    void replaceStream(std::shared_ptr<LiveStream> stream);
    // The stream `url` already has (a screen shows it), or a new one.
    std::shared_ptr<LiveStream> streamFor(const QString &url, QSize box);
    QSize viewBox() const;
    void showStatus(const StreamStatus &status);
    void showNoPassword();
    void showPicture(const QImage &picture, Clock::time_point takenAt);
    void showLastPicture(const QString &url);
    void setDimmed(bool dimmed);
    void clearPicture();
    bool isLeaving() const;

    const double frameInterval_;
    QPointer<ui::ImageView> picture_;
    QPointer<ui::Spinner> spinner_;
    QPointer<ui::Label> status_;
    QPointer<ui::Button> settings_;
    QSize frameSize_;
    Clock::time_point pictureTakenAt_; // when the picture on show came from the camera
    bool turned_ = false; // picturesTurned(), which the destructor cannot ask
};

} // namespace camera
