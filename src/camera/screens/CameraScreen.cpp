#include "CameraScreen.h"

#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Spinner.h"
#include "ui/TapRecognizer.h"

#include <QHash>
#include <QUrl>

namespace camera {
namespace {

using Clock = std::chrono::steady_clock;

// The streams screens show now, by camera URL; a stream ends with the last screen that holds it.
QHash<QString, std::weak_ptr<LiveStream>> &openStreams()
{
    static QHash<QString, std::weak_ptr<LiveStream>> streams;
    return streams;
}

// The last picture shown of each camera in this run, with when it came from the camera.
struct KeptPicture
{
    QImage picture;
    Clock::time_point takenAt;
    bool turned; // as the full view shows it
};
QHash<QString, KeptPicture> &keptPictures()
{
    static QHash<QString, KeptPicture> pictures;
    return pictures;
}

// A camera URL without a password: the cameras need one, and nothing is sent without it.
bool lacksPassword(const QString &url)
{
    const QUrl parsed(url);
    return parsed.scheme() == QLatin1String("rtsp") && parsed.password().isEmpty();
}

int secondsSince(Clock::time_point then)
{
    return int(std::chrono::floor<std::chrono::seconds>(Clock::now() - then).count());
}

} // namespace

CameraScreen::CameraScreen(double frameInterval, QObject *parent)
    : ui::Screen(parent)
    , frameInterval_(frameInterval)
{
}

CameraScreen::~CameraScreen()
{
    replaceStream(nullptr);
}

void CameraScreen::showIn(ui::ImageView *picture, ui::Spinner *spinner, ui::Label *status, ui::Button *settings)
{
    picture_ = picture;
    spinner_ = spinner;
    status_ = status;
    status_->setHidden(true);
    status_->addGestureRecognizer(new ui::TapRecognizer(this, [this](ui::GestureRecognizer *r) {
        if (r->state() == ui::GestureRecognizer::Ended)
            retryNow();
    }));
    settings_ = settings;
    settings_->setTitle(tr("Beállítások"));
    settings_->setHidden(true);
    connect(settings_, &ui::Button::tapped, this, [this] { performTransition(settingsTransition); });
}

bool CameraScreen::showsPicture() const
{
    return picture_ && picture_->hasFrame();
}

bool CameraScreen::pictureDimmed() const
{
    return picture_ && picture_->isDimmed();
}

void CameraScreen::scheduleStart()
{
    if (STimer)
        STimer->invalidate();
    STimer = ui::Timer::scheduled(this, startInterval, true, [this](ui::Timer *t) { StartTimer(t); });
}

// Returns at once: the stream connects on its own thread. Without a password nothing is opened; the
// timer goes on looking, so that the camera starts once the settings screen has set one.
void CameraScreen::StartTimer(ui::Timer *)
{
    if (!isVisible())
        return;
    const QString url = cameraUrl();
    if (lacksPassword(url)) {
        replaceStream(nullptr);
        showNoPassword();
        return;
    }
    if (STimer)
        STimer->invalidate();
    turned_ = picturesTurned(); // kept for the end, when this screen is a camera screen no more
    const bool shown = !openStreams().value(url).expired(); // another screen shows this camera
    replaceStream(streamFor(url, viewBox()));
    if (!showsPicture())
        showLastPicture(url);
    // A stream started now is connecting, whatever its thread has already found: the frame tick tells.
    showStatus(shown ? video->status() : StreamStatus{StreamState::Connecting, 0, 0});
    playButtonAction();
}

std::shared_ptr<LiveStream> CameraScreen::streamFor(const QString &url, QSize box)
{
    if (std::shared_ptr<LiveStream> shown = openStreams().value(url).lock()) {
        shown->setView(box, picturesTurned());
        return shown;
    }
    auto stream = std::make_shared<LiveStream>(url, usesTcp, box, picturesTurned());
    openStreams().insert(url, stream);
    return stream;
}

// Pictures are made the size they are drawn at (a zoom, a resized window), so the window draws them as
// they come, without scaling or filtering them again.
QSize CameraScreen::viewBox() const
{
    const QSize drawn = picture_ ? picture_->drawnSize() : QSize();
    return drawn.isEmpty() ? pictureBox() : drawn;
}

void CameraScreen::playButtonAction()
{
    if (nextFrameTimer)
        nextFrameTimer->invalidate();
    nextFrameTimer = ui::Timer::scheduled(this, frameInterval_, true, [this](ui::Timer *t) { displayNextFrame(t); });
}

// Covered by the screen it presented, it shows nothing new. Its stream goes to the background meanwhile
// (key pictures only, no sound), unless the screen on top shows the same stream.
void CameraScreen::displayNextFrame(ui::Timer *timer)
{
    if (!video) {
        timer->invalidate();
        return;
    }
    const bool covered = presentedScreen() != nullptr;
    video->setWanted(this, !covered || video.use_count() > 1);
    if (covered)
        return;
    video->setView(viewBox(), picturesTurned());
    const QImage picture = video->takePicture();
    if (!picture.isNull())
        showPicture(picture, Clock::now());
    showStatus(video->status());
}

// A refused login waits its time whatever the user taps (see RefusalMemory).
void CameraScreen::retryNow()
{
    if (!video || video->status().state == StreamState::Refused)
        return;
    video->retry();
    showStatus({StreamState::Connecting, 0, 0}); // at once, before the stream's thread has begun
}

void CameraScreen::showPicture(const QImage &picture, Clock::time_point takenAt)
{
    pictureTakenAt_ = takenAt;
    if (picture_)
        picture_->setImage(ui::Image(picture));
    if (picture.size() != frameSize_) {
        frameSize_ = picture.size();
        emit frameSizeChanged();
    }
}

// Turned the other way than this screen's pictures, it is not shown.
void CameraScreen::showLastPicture(const QString &url)
{
    const auto kept = keptPictures().constFind(url);
    if (kept == keptPictures().constEnd() || kept->turned != picturesTurned())
        return;
    setDimmed(true); // before it shows: it is never drawn as the live picture
    showPicture(kept->picture, kept->takenAt);
}

void CameraScreen::clearPicture()
{
    if (picture_)
        picture_->setImage(ui::Image());
    setDimmed(false);
}

void CameraScreen::setDimmed(bool dimmed)
{
    if (picture_)
        picture_->setDimmed(dimmed);
}

void CameraScreen::showConnecting()
{
    replaceStream(nullptr);
    showStatus({StreamState::Connecting, 0, 0});
}

void CameraScreen::showStatus(const StreamStatus &status)
{
    const bool older = showsPicture() && (status.state != StreamState::Live || status.frozenSeconds > 0);
    setDimmed(older);
    const QString text = statusText(status, older ? secondsSince(pictureTakenAt_) : -1);
    if (status_) {
        status_->setText(text);
        status_->setHidden(text.isEmpty());
    }
    if (settings_)
        settings_->setHidden(true);
    if (!spinner_)
        return;
    if (status.state == StreamState::Connecting)
        spinner_->startAnimating();
    else
        spinner_->stopAnimating();
}

void CameraScreen::showNoPassword()
{
    clearPicture();
    if (spinner_)
        spinner_->stopAnimating();
    if (status_) {
        status_->setText(noPasswordText());
        status_->setHidden(false);
    }
    if (settings_)
        settings_->setHidden(false);
}

QString CameraScreen::noPasswordText()
{
    return tr("Nincs megadva a kamerák jelszava");
}

QString CameraScreen::statusText(const StreamStatus &status, int pictureAgeSeconds)
{
    QString reason;
    switch (status.state) {
    case StreamState::Live:
        if (status.frozenSeconds < 1)
            return {};
        return tr("A kép %1 másodperce nem frissült").arg(status.frozenSeconds) + QLatin1Char('\n')
               + tr("Koppintson ide az újrakapcsolódáshoz");
    case StreamState::Connecting:
        reason = tr("Kapcsolódás a kamerához…");
        break;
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
    case StreamState::NoPicture:
        reason = tr("A kamera nem küld képet");
        break;
    case StreamState::NameNotFound:
        reason = tr("A kamera címe nem található");
        break;
    case StreamState::NoNameAnswer:
        reason = tr("A névkiszolgáló nem válaszol");
        break;
    case StreamState::Ended:
        reason = tr("A kamera adása megszakadt");
        break;
    }
    if (pictureAgeSeconds >= 0) {
        reason += QLatin1Char('\n');
        reason += pictureAgeSeconds < 120 ? tr("A kép %1 másodperce készült").arg(pictureAgeSeconds)
                                          : tr("A kép %1 perce készült").arg(pictureAgeSeconds / 60);
    }
    if (status.retryInSeconds < 1)
        return reason;
    reason += QLatin1Char('\n') + tr("Újrapróbálás %1 másodperc múlva").arg(status.retryInSeconds);
    if (status.state != StreamState::Refused)
        reason += QLatin1Char('\n') + tr("Koppintson ide, hogy most próbálja");
    return reason;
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

void CameraScreen::replaceStream(std::shared_ptr<LiveStream> stream)
{
    if (video == stream)
        return;
    if (video) {
        if (showsPicture())
            keptPictures().insert(video->url(), {picture_->image().image().copy(), pictureTakenAt_, turned_});
        video->setWanted(this, false);
        if (video.use_count() == 1)
            openStreams().remove(video->url());
        clearPicture();
    }
    video = std::move(stream);
}

} // namespace camera
