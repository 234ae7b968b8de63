#include "CameraView.h"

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

// The streams views show now, by camera URL; a stream ends with the last view that holds it.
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

CameraView::CameraView(ui::ImageView *picture, ui::Spinner *spinner, ui::Label *status, ui::Button *settings,
                       QObject *parent)
    : QObject(parent)
    , picture_(picture)
    , spinner_(spinner)
    , status_(status)
    , settings_(settings)
    , snapshot_(new ui::Button(this))
{
    snapshot_->setTitle(tr("Pillanatkép"));
    connect(snapshot_, &ui::Button::tapped, this, &CameraView::snapshotWanted);
    status_->setHidden(true);
    status_->addGestureRecognizer(new ui::TapRecognizer(this, [this](ui::GestureRecognizer *r) {
        if (r->state() == ui::GestureRecognizer::Ended)
            retryNow();
    }));
    if (!settings_)
        return;
    settings_->setTitle(tr("Beállítások"));
    settings_->setHidden(true);
    connect(settings_, &ui::Button::tapped, this, &CameraView::settingsWanted);
}

CameraView::~CameraView()
{
    replaceStream(nullptr);
}

ui::ImageView *CameraView::picture() const { return picture_; }
ui::Spinner *CameraView::spinner() const { return spinner_; }
ui::Label *CameraView::status() const { return status_; }

bool CameraView::start(const QString &url, QSize box, bool turned)
{
    if (lacksPassword(url)) {
        replaceStream(nullptr);
        showNoPassword();
        return false;
    }
    box_ = box;
    turned_ = turned;
    if (stream_ && stream_->url() == url)
        return true;
    const bool shown = !openStreams().value(url).expired(); // another view shows this camera
    replaceStream(streamFor(url, viewBox(), turned));
    if (!showsPicture())
        showLastPicture(url);
    // A stream started now is connecting, whatever its thread has already found: the frame tick tells.
    showStatus(shown ? stream_->status() : StreamStatus{StreamState::Connecting, 0, 0});
    return true;
}

void CameraView::stop()
{
    replaceStream(nullptr);
}

std::shared_ptr<LiveStream> CameraView::streamFor(const QString &url, QSize box, bool turned)
{
    if (std::shared_ptr<LiveStream> shown = openStreams().value(url).lock()) {
        shown->setView(box, turned);
        return shown;
    }
    auto stream = std::make_shared<LiveStream>(url, true, box, turned); // RTSP interleaved over TCP
    openStreams().insert(url, stream);
    return stream;
}

// Pictures are made the size they are drawn at (a zoom, a resized window), so the window draws them as
// they come, without scaling or filtering them again.
QSize CameraView::viewBox() const
{
    const QSize drawn = picture_ ? picture_->drawnSize() : QSize();
    return drawn.isEmpty() ? box_ : drawn;
}

// Unwanted (its screen covered), it shows nothing new. Its stream goes to the background meanwhile (key
// pictures only, no sound), unless another view, the one on top, shows the same stream.
void CameraView::tick(bool wanted, bool sound)
{
    if (!stream_)
        return;
    stream_->setWanted(this, wanted || stream_.use_count() > 1);
    if (!wanted)
        return;
    stream_->setSound(sound);
    stream_->setView(viewBox(), turned_);
    const QImage picture = stream_->takePicture();
    if (!picture.isNull())
        showPicture(picture, Clock::now());
    showStatus(stream_->status());
}

void CameraView::retryNow()
{
    if (!stream_ || stream_->status().state == StreamState::Refused)
        return;
    stream_->retry();
    showStatus({StreamState::Connecting, 0, 0}); // at once, before the stream's thread has begun
}

bool CameraView::showsPicture() const
{
    return picture_ && picture_->hasFrame();
}

bool CameraView::pictureDimmed() const
{
    return picture_ && picture_->isDimmed();
}

void CameraView::showPicture(const QImage &picture, Clock::time_point takenAt)
{
    pictureTakenAt_ = takenAt;
    if (picture_)
        picture_->setImage(ui::Image(picture));
    if (picture.size() != frameSize_) {
        frameSize_ = picture.size();
        emit frameSizeChanged();
    }
}

// Turned the other way than this view's pictures, it is not shown.
void CameraView::showLastPicture(const QString &url)
{
    const auto kept = keptPictures().constFind(url);
    if (kept == keptPictures().constEnd() || kept->turned != turned_)
        return;
    setDimmed(true); // before it shows: it is never drawn as the live picture
    showPicture(kept->picture, kept->takenAt);
}

void CameraView::clearPicture()
{
    if (picture_)
        picture_->setImage(ui::Image());
    setDimmed(false);
}

void CameraView::setDimmed(bool dimmed)
{
    if (picture_)
        picture_->setDimmed(dimmed);
}

void CameraView::showConnecting()
{
    replaceStream(nullptr);
    showStatus({StreamState::Connecting, 0, 0});
}

void CameraView::showStatus(const StreamStatus &status)
{
    const bool older = showsPicture() && (status.state != StreamState::Live || status.frozenSeconds > 0);
    setDimmed(older);
    const QString text = statusText(status, older ? secondsSince(pictureTakenAt_) : -1);
    if (status_) {
        status_->setText(text);
        status_->setHidden(text.isEmpty());
    }
    // A camera that refuses the password, or asks for it in the clear: the way to the settings is beside
    // the words.
    if (settings_)
        settings_->setHidden(status.state != StreamState::Refused && status.state != StreamState::BasicRefused);
    if (!spinner_)
        return;
    if (status.state == StreamState::Connecting)
        spinner_->startAnimating();
    else
        spinner_->stopAnimating();
}

void CameraView::showNoPassword()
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

QString CameraView::noPasswordText()
{
    return tr("Nincs megadva a kamerák jelszava");
}

QString CameraView::statusText(const StreamStatus &status, int pictureAgeSeconds)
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
    case StreamState::BasicRefused:
        reason = tr("A kamera nyíltan kéri a jelszót (Basic), ezért nem kapta meg. A beállításokban engedélyezhető.");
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

void CameraView::replaceStream(std::shared_ptr<LiveStream> stream)
{
    if (stream_ == stream)
        return;
    if (stream_) {
        if (showsPicture())
            keptPictures().insert(stream_->url(), {picture_->image().image().copy(), pictureTakenAt_, turned_});
        stream_->setWanted(this, false);
        stream_->setArrivalNotice(this, {});
        if (stream_.use_count() == 1)
            openStreams().remove(stream_->url());
        clearPicture();
    }
    stream_ = std::move(stream);
    // Called on the stream's thread, and never after the view has removed it (above, or at its end):
    // the news is posted to the view's own thread.
    if (stream_)
        stream_->setArrivalNotice(this, [this] {
            QMetaObject::invokeMethod(this, &CameraView::pictureArrived, Qt::QueuedConnection);
        });
}

} // namespace camera
