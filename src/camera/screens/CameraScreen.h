#pragma once
/** @brief What the camera page and the full-screen view share: one live stream, its start and frame timers,
 *  and the status line over the picture. */

#include "camera/LiveStream.h"
#include "ui/Screen.h"
#include "ui/Timer.h"

#include <QPointer>
#include <QSize>

#include <memory>

namespace ui {
class ImageView;
class Label;
class Spinner;
} // namespace ui

namespace camera {

// Starts its stream from a start timer once it is on screen; the stream's own thread connects, reads,
// decodes, scales and reconnects, and each frame tick takes the newest picture it published (if any) and
// shows the stream's status. Leaving the screen (popped or dismissed, not merely covered) stops both
// timers and drops the stream with its connection and sound; dropping it never waits on the camera.
class CameraScreen : public ui::Screen
{
    Q_OBJECT
    // The size of the pictures shown (empty before the first), for the layout to keep their aspect.
    Q_PROPERTY(QSize frameSize READ frameSize NOTIFY frameSizeChanged)

public:
    // How often the start timer looks whether the screen is on screen yet.
    static constexpr double startInterval = 0.1;
    // Cameras are always read with RTSP interleaved over TCP.
    static constexpr bool usesTcp = true;

    ~CameraScreen() override;

    std::unique_ptr<LiveStream> video;
    QPointer<ui::Timer> STimer;
    QPointer<ui::Timer> nextFrameTimer;

    void StartTimer(ui::Timer *timer);
    void playButtonAction();
    void displayNextFrame(ui::Timer *timer);
    bool isVisible() const { return isInWindow(); }
    // A picture from the camera is on show.
    bool showsPicture() const;
    QSize frameSize() const { return frameSize_; }

    // The line shown over the picture for `status`; empty while pictures come.
    static QString statusText(const StreamStatus &status);

    void viewWillDisappear() override;

signals:
    void frameSizeChanged();

protected:
    // `frameInterval`: seconds between frame ticks, the most pictures a second the screen shows.
    explicit CameraScreen(double frameInterval, QObject *parent = nullptr);

    // The layout's picture, spinner and status line (made in loadView).
    void showIn(ui::ImageView *picture, ui::Spinner *spinner, ui::Label *status);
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
    // The image view lets go of the old stream's picture before the stream goes.
    void replaceStream(std::unique_ptr<LiveStream> stream);
    void showStatus(const StreamStatus &status);
    void showPicture(const QImage &picture);
    void clearPicture();
    bool isLeaving() const;

    const double frameInterval_;
    QPointer<ui::ImageView> picture_;
    QPointer<ui::Spinner> spinner_;
    QPointer<ui::Label> status_;
    QSize frameSize_;
};

} // namespace camera
