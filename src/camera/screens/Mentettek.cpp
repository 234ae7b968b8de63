#include "Mentettek.h"

#include "KeptFiles.h"

#include "camera/ClipPlayer.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Timer.h"

#include <QFile>
#include <QLocale>

namespace camera {

Mentettek::Mentettek(QObject *parent)
    : ui::Screen(parent)
{
}

Mentettek::~Mentettek() = default;

void Mentettek::loadView()
{
    _Bezaras = ui::formButton(this, tr("Bezárás"));
    back_ = ui::formButton(this, tr("Vissza"));
    play_ = ui::formButton(this, tr("Szünet"));
    delete_ = ui::formButton(this, tr("Törlés"));
    confirm_ = ui::formButton(this, tr("Igen, törlés"));
    cancel_ = ui::formButton(this, tr("Mégse"));
    clipPicture_ = new ui::ImageView(this);
    emptyText_ = tr("Betöltés…");
}

void Mentettek::viewDidLoad()
{
    connect(_Bezaras, &ui::Button::tapped, this, [this] { dismiss(); });
    connect(back_, &ui::Button::tapped, this, &Mentettek::close);
    connect(play_, &ui::Button::tapped, this, &Mentettek::togglePause);
    connect(delete_, &ui::Button::tapped, this, &Mentettek::ask);
    connect(confirm_, &ui::Button::tapped, this, &Mentettek::deleteOpened);
    connect(cancel_, &ui::Button::tapped, this, [this] { setQuestion({}); });
    if (loaded_)
        return; // given before it showed
    kept::gather(this, [this](const QList<KeptItem> &items) { show(items); });
}

void Mentettek::show(const QList<KeptItem> &items)
{
    loaded_ = true;
    items_ = items;
    rows_.clear();
    for (const KeptItem &item : items_) {
        rows_.append(QVariantMap{{QStringLiteral("camera"), item.camera},
                                 {QStringLiteral("when"), QLocale().toString(item.time, QLocale::ShortFormat)},
                                 {QStringLiteral("what"), whatOf(item)},
                                 {QStringLiteral("thumbnail"), item.thumbnail.isEmpty() ? QUrl() : QUrl::fromLocalFile(item.thumbnail)},
                                 {QStringLiteral("clip"), item.clip}});
    }
    emptyText_ = items_.isEmpty() ? tr("Még nincs mentett pillanatkép vagy felvétel") + QLatin1Char('\n')
                                        + tr("A kamerák oldalán a Pillanatkép és a Felvétel gomb ment.")
                                  : QString();
    emit rowsChanged();
}

QString Mentettek::whatOf(const KeptItem &item) const
{
    if (!item.clip)
        return tr("Pillanatkép");
    return item.seconds > 0 ? tr("Felvétel, %1").arg(kept::clipLength(item.seconds)) : tr("Felvétel, hossza nem ismert");
}

QUrl Mentettek::openedPicture() const
{
    if (opened_ < 0 || items_[opened_].clip)
        return {};
    return QUrl::fromLocalFile(items_[opened_].path);
}

QString Mentettek::openedTitle() const
{
    if (opened_ < 0)
        return {};
    const KeptItem &item = items_[opened_];
    return item.camera + QStringLiteral(" · ") + QLocale().toString(item.time, QLocale::ShortFormat);
}

void Mentettek::open(int row)
{
    if (row < 0 || row >= items_.size())
        return;
    opened_ = row;
    setQuestion({});
    if (items_[row].clip) {
        clipPicture_->setImage(ui::Image());
        player_ = std::make_unique<ClipPlayer>(items_[row].path, QSize(414, 362) * 2);
        // Called on the player's thread, never after the player has gone (the screen removes it first).
        player_->setArrivalNotice([this] {
            QMetaObject::invokeMethod(this, &Mentettek::takeClipPicture, Qt::QueuedConnection);
        });
        play_->setTitle(tr("Szünet"));
        position_ = {0, items_[row].seconds, false, false};
        positionTimer_ = ui::Timer::scheduled(this, positionInterval, true, [this](ui::Timer *) { showPlace(); });
        emit positionChanged();
    }
    emit openedChanged();
}

void Mentettek::takeClipPicture()
{
    if (!player_)
        return;
    if (const QImage picture = player_->takePicture(); !picture.isNull())
        clipPicture_->setImage(ui::Image(picture));
}

void Mentettek::showPlace()
{
    if (!player_)
        return;
    const ClipPlayer::Position now = player_->position();
    position_ = {now.seconds, now.duration > 0 ? now.duration : position_.length, now.ended, now.failed};
    play_->setTitle(player_->paused() || now.ended ? tr("Lejátszás") : tr("Szünet"));
    emit positionChanged();
}

double Mentettek::clipLength() const
{
    return position_.length;
}

QString Mentettek::clipPlace() const
{
    if (position_.failed)
        return tr("A felvétel nem játszható le");
    const QString place = kept::clipLength(position_.seconds);
    return position_.length > 0 ? place + QStringLiteral(" / ") + kept::clipLength(position_.length) : place;
}

void Mentettek::togglePause()
{
    if (!player_)
        return;
    if (position_.ended)
        player_->seek(0); // from the start again
    player_->setPaused(!player_->paused() && !position_.ended);
    showPlace();
}

void Mentettek::seekTo(double fraction)
{
    if (player_ && position_.length > 0)
        player_->seek(std::clamp(fraction, 0.0, 1.0) * position_.length);
}

void Mentettek::close()
{
    player_.reset();
    if (positionTimer_)
        positionTimer_->invalidate();
    clipPicture_->setImage(ui::Image());
    opened_ = -1;
    setQuestion({});
    emit openedChanged();
}

void Mentettek::ask()
{
    if (opened_ < 0)
        return;
    const KeptItem &item = items_[opened_];
    setQuestion(item.clip ? tr("Törli ezt a felvételt? (%1)").arg(openedTitle())
                          : tr("Törli ezt a pillanatképet? (%1)").arg(openedTitle()));
}

// A file that cannot be removed stays in the list, and the question says why.
void Mentettek::deleteOpened()
{
    if (opened_ < 0)
        return;
    const KeptItem item = items_[opened_];
    player_.reset(); // the file is let go of first
    QFile file(item.path);
    if (file.exists() && !file.remove()) {
        setQuestion(tr("Nem törölhető: %1").arg(file.errorString()));
        return;
    }
    if (item.clip)
        QFile::remove(kept::thumbnailOf(item.path));
    QList<KeptItem> rest = items_;
    rest.removeAt(opened_);
    close();
    show(rest);
}

void Mentettek::setQuestion(const QString &question)
{
    if (question_ == question)
        return;
    question_ = question;
    emit questionChanged();
}

} // namespace camera
