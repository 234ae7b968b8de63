#include "CameraScreen.h"

#include "ui/ImageView.h"
#include "ui/Spinner.h"

namespace camera {

CameraScreen::CameraScreen(double frameInterval, QObject *parent)
    : ui::Screen(parent)
    , frameInterval_(frameInterval)
{
}

CameraScreen::~CameraScreen()
{
    replaceReader(nullptr);
}

void CameraScreen::showIn(ui::ImageView *picture, ui::Spinner *spinner)
{
    picture_ = picture;
    spinner_ = spinner;
}

bool CameraScreen::showsPicture() const
{
    return picture_ && picture_->hasFrame();
}

void CameraScreen::scheduleStart()
{
    if (STimer)
        STimer->invalidate();
    STimer = ui::Timer::scheduled(this, startInterval, true, [this](ui::Timer *t) { StartTimer(t); });
}

void CameraScreen::StartTimer(ui::Timer *)
{
    if (!isVisible())
        return;
    // Blocks until the camera answers, or at most the reader's time limit.
    replaceReader(RTSPPlayer::initWithVideo(cameraUrl(), usesTcp));
    readerOpened();
    playButtonAction();
    if (STimer)
        STimer->invalidate();
    if (spinner_)
        spinner_->stopAnimating();
}

void CameraScreen::playButtonAction()
{
    if (nextFrameTimer)
        nextFrameTimer->invalidate();
    nextFrameTimer = ui::Timer::scheduled(this, frameInterval_, true, [this](ui::Timer *t) { displayNextFrame(t); });
}

// A reader that failed to open ends at the first tick, leaving the picture empty.
void CameraScreen::displayNextFrame(ui::Timer *timer)
{
    if (letsLastPictureDraw())
        return;
    if (video && video->stepFrame()) {
        if (picture_)
            picture_->setImage(ui::Image(video->currentImage()));
        return;
    }
    timer->invalidate();
    if (video)
        video->closeAudio(); // the picture last shown stays
}

// Stepping waits for the next picture, and the window draws only between ticks: a tick that comes before
// the last picture was drawn lets it draw instead of replacing it unseen. One tick at most, so a window
// that does not draw (hidden, or a slow machine) never holds the stream up.
bool CameraScreen::letsLastPictureDraw()
{
    const bool wait = !heldBack_ && picture_ && picture_->frameAwaitsDraw();
    heldBack_ = wait;
    return wait;
}

void CameraScreen::viewWillDisappear()
{
    if (!isLeaving())
        return;
    if (STimer)
        STimer->invalidate();
    if (nextFrameTimer)
        nextFrameTimer->invalidate();
    replaceReader(nullptr);
}

// Covered by a screen it presented or by one pushed above it, it goes on showing its camera.
bool CameraScreen::isLeaving() const
{
    if (presentedScreen())
        return false;
    return !navigationStack() || hasLeftNavigationStack();
}

void CameraScreen::replaceReader(std::unique_ptr<RTSPPlayer> reader)
{
    if (video && picture_)
        picture_->setImage(ui::Image());
    video = std::move(reader);
}

} // namespace camera
