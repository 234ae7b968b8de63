#pragma once
/** @brief What the camera page and the full-screen view share: one reader, its start and frame timers. */

#include "camera/RTSPPlayer.h"
#include "ui/Screen.h"
#include "ui/Timer.h"

#include <QPointer>

#include <memory>

namespace ui {
class ImageView;
class Spinner;
} // namespace ui

namespace camera {

// Opens its reader from a start timer once it is on screen, then pulls one picture a frame tick and
// shows it at once. Leaving the screen (popped or dismissed, not merely covered) stops both timers and
// drops the reader with its connection and sound.
class CameraScreen : public ui::Screen
{
    Q_OBJECT

public:
    // How often the start timer looks whether the screen is on screen yet.
    static constexpr double startInterval = 0.1;
    // Cameras are always read with RTSP interleaved over TCP.
    static constexpr bool usesTcp = true;

    ~CameraScreen() override;

    std::unique_ptr<RTSPPlayer> video;
    QPointer<ui::Timer> STimer;
    QPointer<ui::Timer> nextFrameTimer;

    void StartTimer(ui::Timer *timer);
    void playButtonAction();
    void displayNextFrame(ui::Timer *timer);
    bool isVisible() const { return isInWindow(); }
    // A picture from the camera is on show.
    bool showsPicture() const;

    void viewWillDisappear() override;

protected:
    // `frameInterval`: seconds between frame ticks, the most pictures a second the screen shows.
    explicit CameraScreen(double frameInterval, QObject *parent = nullptr);

    // The layout's picture and spinner (made in loadView).
    void showIn(ui::ImageView *picture, ui::Spinner *spinner);
    // STimer = a new repeating start timer.
    void scheduleStart();
    // The URL to open, read when the start timer opens the reader.
    virtual QString cameraUrl() const = 0;
    // Right after opening: the screen's own output settings (the reader may be none).
    virtual void readerOpened() {}

private:
    // The image view shows pictures over the reader's memory: it lets go of them before the reader goes.
    void replaceReader(std::unique_ptr<RTSPPlayer> reader);
    bool isLeaving() const;
    bool letsLastPictureDraw();

    const double frameInterval_;
    QPointer<ui::ImageView> picture_;
    QPointer<ui::Spinner> spinner_;
    bool heldBack_ = false; // the last tick let the picture draw
};

} // namespace camera
