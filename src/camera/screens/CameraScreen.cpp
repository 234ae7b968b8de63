#include "CameraScreen.h"

#include "net/CommandPin.h"
#include "ui/Button.h"
#include "ui/Guard.h"
#include "ui/Presence.h"

namespace camera {

CameraScreen::CameraScreen(double frameInterval, QObject *parent)
    : ui::Screen(parent)
    , frameInterval_(frameInterval)
    , keeper_(new Keeper(this))
{
    connect(keeper_->recordButton(), &ui::Button::tapped, this,
            [this] { keeper_->toggleRecording(mainView_, cameraName(mainView_)); });
    // Nobody looks at a resting panel: its cameras let go of their streams, and start again on waking.
    connect(&ui::Presence::shared(), &ui::Presence::restingChanged, this, [this](bool resting) {
        if (!open_)
            return;
        if (resting)
            pause();
        else
            scheduleStart();
    });
}

CameraScreen::~CameraScreen()
{
    setOpen(false);
    stopViews(); // while the pictures are there to be kept
}

void CameraScreen::setOpen(bool open)
{
    if (open_ == open)
        return;
    open_ = open;
    ui::Presence::shared().cameraScreenOpened(open);
}

CameraView *CameraScreen::addView(ui::ImageView *picture, ui::Spinner *spinner, ui::Label *status,
                                  ui::Button *settings)
{
    auto *view = new CameraView(picture, spinner, status, settings, this);
    connect(view, &CameraView::pictureArrived, this, [this, view] { pictureArrived(view); });
    connect(view, &CameraView::snapshotWanted, this, [this, view] { keeper_->snapshot(view, cameraName(view)); });
    connect(view, &CameraView::settingsWanted, this, [this] {
        ui::guarded(net::pin::settings, this, [this] { performTransition(settingsTransition); });
    });
    if (!mainView_) {
        mainView_ = view;
        connect(view, &CameraView::frameSizeChanged, this, &CameraScreen::frameSizeChanged);
    }
    views_.append(view);
    return view;
}

const std::shared_ptr<LiveStream> &CameraScreen::video() const
{
    static const std::shared_ptr<LiveStream> none;
    return mainView_ ? mainView_->stream() : none;
}

bool CameraScreen::showsPicture() const
{
    return mainView_ && mainView_->showsPicture();
}

bool CameraScreen::pictureDimmed() const
{
    return mainView_ && mainView_->pictureDimmed();
}

QSize CameraScreen::frameSize() const
{
    return mainView_ ? mainView_->frameSize() : QSize();
}

void CameraScreen::retryNow()
{
    if (mainView_)
        mainView_->retryNow();
}

void CameraScreen::scheduleStart()
{
    setOpen(true);
    if (ui::Presence::shared().resting())
        return;
    if (STimer)
        STimer->invalidate();
    STimer = ui::Timer::scheduled(this, startInterval, true, [this](ui::Timer *t) { StartTimer(t); });
}

// Returns at once: each stream connects on its own thread. Without a password nothing is opened; the
// timer goes on looking, so that the cameras start once the settings screen has set one.
void CameraScreen::StartTimer(ui::Timer *)
{
    if (!isVisible())
        return;
    const QList<CameraView *> shown = shownViews();
    bool started = true;
    for (CameraView *view : shown)
        started = view->start(cameraUrl(view), pictureBox(view), picturesTurned()) && started;
    for (CameraView *view : std::as_const(views_)) {
        if (!shown.contains(view))
            view->stop();
    }
    if (!started)
        return;
    if (STimer)
        STimer->invalidate();
    playButtonAction();
}

void CameraScreen::playButtonAction()
{
    playing_ = true;
    if (nextFrameTimer)
        nextFrameTimer->invalidate();
    nextFrameTimer = ui::Timer::scheduled(this, frameInterval_, true, [this](ui::Timer *t) { displayNextFrame(t); });
}

// Covered by the screen it presented, it shows nothing new (see CameraView::tick).
void CameraScreen::displayNextFrame(ui::Timer *timer)
{
    const bool covered = presentedScreen() != nullptr;
    bool streaming = false;
    for (CameraView *view : shownViews()) {
        view->tick(!covered, playsSound(view));
        streaming = streaming || view->stream();
    }
    if (!covered)
        keeper_->tick(mainView_);
    if (!streaming) {
        timer->invalidate();
        playing_ = false;
    }
}

void CameraScreen::pictureArrived(CameraView *view)
{
    // The whole tick, not the take alone: one stream serves the page and the full view, and a picture
    // is made for the view that set its box and turn last.
    if (playing_ && !presentedScreen() && shownViews().contains(view))
        view->tick(true, playsSound(view));
}

void CameraScreen::viewWillDisappear()
{
    // Covered by a screen it presented or by one pushed above it, it goes on with its cameras.
    if (presentedScreen() || (navigationStack() && !hasLeftNavigationStack()))
        return;
    setOpen(false);
    pause();
}

void CameraScreen::pause()
{
    playing_ = false;
    if (STimer)
        STimer->invalidate();
    if (nextFrameTimer)
        nextFrameTimer->invalidate();
    stopViews();
}

void CameraScreen::stopViews()
{
    for (CameraView *view : std::as_const(views_))
        view->stop();
}

} // namespace camera
