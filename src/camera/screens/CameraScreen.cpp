#include "CameraScreen.h"

#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Spinner.h"

namespace camera {

CameraScreen::CameraScreen(double frameInterval, QObject *parent)
    : ui::Screen(parent)
    , frameInterval_(frameInterval)
{
}

CameraScreen::~CameraScreen()
{
    replaceStream(nullptr);
}

void CameraScreen::showIn(ui::ImageView *picture, ui::Spinner *spinner, ui::Label *status)
{
    picture_ = picture;
    // Pictures are made the size they are drawn at (a zoom, a resized window), so the window draws
    // them as they come, without scaling or filtering them again.
    connect(picture, &ui::ImageView::drawnSizeChanged, this, [this] {
        if (video && picture_ && !picture_->drawnSize().isEmpty())
            video->setBox(picture_->drawnSize());
    });
    spinner_ = spinner;
    status_ = status;
    status_->setHidden(true);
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

// Returns at once: the stream connects on its own thread.
void CameraScreen::StartTimer(ui::Timer *)
{
    if (!isVisible())
        return;
    const QSize drawn = picture_ ? picture_->drawnSize() : QSize();
    replaceStream(std::make_unique<LiveStream>(cameraUrl(), usesTcp, drawn.isEmpty() ? pictureBox() : drawn,
                                               picturesTurned()));
    showStatus(video->status());
    playButtonAction();
    if (STimer)
        STimer->invalidate();
}

void CameraScreen::playButtonAction()
{
    if (nextFrameTimer)
        nextFrameTimer->invalidate();
    nextFrameTimer = ui::Timer::scheduled(this, frameInterval_, true, [this](ui::Timer *t) { displayNextFrame(t); });
}

// Covered by the screen it presented, it shows nothing new, and its stream goes to the background meanwhile
// (key pictures only, no sound).
void CameraScreen::displayNextFrame(ui::Timer *timer)
{
    if (!video) {
        timer->invalidate();
        return;
    }
    const bool covered = presentedScreen() != nullptr;
    video->setWanted(!covered);
    showStatus(video->status());
    if (covered)
        return;
    const QImage picture = video->takePicture();
    if (!picture.isNull())
        showPicture(picture);
}

void CameraScreen::showPicture(const QImage &picture)
{
    if (picture_)
        picture_->setImage(ui::Image(picture));
    if (picture.size() != frameSize_) {
        frameSize_ = picture.size();
        emit frameSizeChanged();
    }
}

void CameraScreen::clearPicture()
{
    if (picture_)
        picture_->setImage(ui::Image());
}

void CameraScreen::showConnecting()
{
    clearPicture();
    showStatus({StreamState::Connecting, 0});
}

void CameraScreen::showStatus(const StreamStatus &status)
{
    const QString text = statusText(status);
    if (status_) {
        status_->setText(text);
        status_->setHidden(text.isEmpty());
    }
    if (!spinner_)
        return;
    if (status.state == StreamState::Connecting)
        spinner_->startAnimating();
    else
        spinner_->stopAnimating();
}

QString CameraScreen::statusText(const StreamStatus &status)
{
    QString reason;
    switch (status.state) {
    case StreamState::Live:
        return {};
    case StreamState::Connecting:
        return tr("Kapcsolódás a kamerához…");
    case StreamState::Refused:
        reason = tr("Hibás felhasználónév vagy jelszó");
        break;
    case StreamState::Unreachable:
        reason = tr("A kamera nem érhető el");
        break;
    case StreamState::Unsupported:
        reason = tr("A kamera képe nem jeleníthető meg");
        break;
    case StreamState::TooLarge:
        reason = tr("A kamera képe túl nagy");
        break;
    case StreamState::Ended:
        reason = tr("A kamera adása megszakadt");
        break;
    }
    if (status.retryInSeconds < 1)
        return reason;
    return reason + QLatin1Char('\n') + tr("Újrapróbálás %1 másodperc múlva").arg(status.retryInSeconds);
}

void CameraScreen::viewWillDisappear()
{
    if (!isLeaving())
        return;
    if (STimer)
        STimer->invalidate();
    if (nextFrameTimer)
        nextFrameTimer->invalidate();
    replaceStream(nullptr);
}

// Covered by a screen it presented or by one pushed above it, it goes on with its camera.
bool CameraScreen::isLeaving() const
{
    if (presentedScreen())
        return false;
    return !navigationStack() || hasLeftNavigationStack();
}

void CameraScreen::replaceStream(std::unique_ptr<LiveStream> stream)
{
    if (video)
        clearPicture();
    video = std::move(stream);
}

} // namespace camera
