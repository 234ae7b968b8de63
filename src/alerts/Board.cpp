#include "Board.h"

#include "Log.h"

#include "ui/Button.h"

#include <QDateTime>

namespace alerts {

// A banner's buttons stand out from its raised panel.
static const QColor bannerButtonSurface(0x3a, 0x3f, 0x46);

Banner::Banner(const QString &key, QObject *parent)
    : QObject(parent)
    , m_acknowledge(ui::formButton(this, Board::tr("Rendben"), bannerButtonSurface))
    , m_snooze(ui::formButton(this, Board::tr("Később"), bannerButtonSurface))
    , m_log(new ui::Button(this))
{
    m_shown.key = key;
}

void Banner::set(const Shown &shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    m_log->setTitle(shown.text); // what a screen reader says of the tap
    m_snooze->setHidden(shown.ended); // an ended alert has nothing to come back for
    emit changed();
}

Board::Board(Clock clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentMSecsSinceEpoch(); }))
{
}

void Board::resume(const QList<history::AlertRecord> &open)
{
    m_alerts = open;
    std::sort(m_alerts.begin(), m_alerts.end(), [](const auto &a, const auto &b) { return a.raisedMs < b.raisedMs; });
    refresh();
}

history::AlertRecord *Board::find(const QString &key)
{
    for (qsizetype i = m_alerts.size() - 1; i >= 0; --i) {
        if (m_alerts[i].key == key && m_alerts[i].endedMs == 0)
            return &m_alerts[i];
    }
    return nullptr;
}

void Board::store(const history::AlertRecord &alert)
{
    emit recordChanged(alert);
}

void Board::update(const QList<Due> &due, bool online, double outdoor)
{
    const qint64 now = m_clock();
    if (online)
        m_outdoor = outdoor;
    for (history::AlertRecord &alert : m_alerts) {
        if (alert.endedMs > 0)
            continue;
        // Its condition goes on (its start as the history tells it may differ by the moment between a status
        // and its record).
        const bool stillDue = std::any_of(due.cbegin(), due.cend(), [&](const Due &d) { return d.key == alert.key; });
        // Silent, the controller tells nothing of the house: only its own silence can end.
        if (stillDue || (!online && alert.key != rule::offline))
            continue;
        alert.endedMs = now;
        qCInfo(lcAlerts).noquote() << "alert" << alert.key << "ended";
        store(alert);
    }
    for (const Due &d : due) {
        if (find(d.key))
            continue;
        // Happening again, it takes the place of its ended self: one banner for each rule.
        m_alerts.removeIf([&](const history::AlertRecord &a) { return a.key == d.key; });
        const history::AlertRecord alert{d.key, d.sinceMs, now};
        m_alerts.append(alert);
        qCInfo(lcAlerts).noquote() << "alert" << d.key << "raised, its condition since"
                                   << QDateTime::fromMSecsSinceEpoch(d.sinceMs).toString(Qt::ISODate);
        store(alert);
        emit raised(alert);
    }
    refresh();
}

void Board::tick()
{
    refresh();
}

void Board::acknowledge(const QString &key)
{
    history::AlertRecord *alert = find(key);
    if (!alert || alert->acknowledgedMs > 0) {
        // An ended alert still showing: acknowledging it only takes it away.
        for (history::AlertRecord &ended : m_alerts) {
            if (ended.key == key && ended.endedMs > 0 && ended.acknowledgedMs == 0) {
                ended.acknowledgedMs = m_clock();
                store(ended);
            }
        }
        refresh();
        return;
    }
    alert->acknowledgedMs = m_clock();
    qCInfo(lcAlerts).noquote() << "alert" << key << "acknowledged";
    store(*alert);
    refresh();
}

void Board::snooze(const QString &key)
{
    history::AlertRecord *alert = find(key);
    if (!alert || alert->acknowledgedMs > 0)
        return;
    alert->snoozedUntilMs = m_clock() + snoozeMs;
    qCInfo(lcAlerts).noquote() << "alert" << key << "snoozed for" << snoozeMs / 60000 << "minutes";
    store(*alert);
    refresh();
}

bool Board::acknowledgeTop()
{
    if (m_shown.isEmpty())
        return false;
    acknowledge(m_shown.first().key);
    return true;
}

bool Board::snoozeTop()
{
    if (m_shown.isEmpty())
        return false;
    const Shown top = m_shown.first();
    if (top.ended)
        acknowledge(top.key);
    else
        snooze(top.key);
    return true;
}

QString Board::moreText() const
{
    const qsizetype more = m_shown.size() - m_banners.size();
    return more > 0 ? tr("és még %n figyelmeztetés", nullptr, int(more)) : QString();
}

QQmlListProperty<Banner> Board::bannerList()
{
    return QQmlListProperty<Banner>(this, &m_banners);
}

QList<history::AlertRecord> Board::current() const
{
    QList<history::AlertRecord> open;
    for (const history::AlertRecord &alert : m_alerts) {
        if (alert.endedMs == 0)
            open.append(alert);
    }
    return open;
}

bool Board::isShown(const history::AlertRecord &alert, qint64 nowMs) const
{
    if (alert.acknowledgedMs > 0)
        return false;
    if (alert.endedMs > 0)
        return nowMs - alert.endedMs < endedShownMs;
    return alert.snoozedUntilMs <= nowMs;
}

bool Board::wantsAttention() const
{
    const qint64 now = m_clock();
    return std::any_of(m_alerts.cbegin(), m_alerts.cend(),
                       [&](const history::AlertRecord &a) { return a.endedMs == 0 && isShown(a, now); });
}

QString Board::textOf(const history::AlertRecord &alert) const
{
    return AlertText::of(alert, m_clock(), m_outdoor);
}

void Board::refresh()
{
    const qint64 now = m_clock();
    // An ended alert that has said so goes; so does one acknowledged after it ended.
    m_alerts.removeIf([&](const history::AlertRecord &a) { return a.endedMs > 0 && !isShown(a, now); });
    QList<Shown> shown;
    for (auto it = m_alerts.crbegin(); it != m_alerts.crend(); ++it) {
        if (isShown(*it, now))
            shown.append({it->key, textOf(*it), severityOf(it->key), it->endedMs > 0});
    }
    if (shown == m_shown)
        return;
    m_shown = shown;
    syncBanners();
    emit changed();
}

// A banner keeps its object while its alert shows, so that a finger on its button stays on it.
void Board::syncBanners()
{
    QList<Banner *> banners;
    for (const Shown &s : m_shown.first(std::min<qsizetype>(maxBanners, m_shown.size()))) {
        auto kept = std::find_if(m_banners.begin(), m_banners.end(), [&](Banner *b) { return b && b->key() == s.key; });
        Banner *banner = kept != m_banners.end() ? std::exchange(*kept, nullptr) : nullptr;
        if (!banner) {
            banner = new Banner(s.key, this);
            const QString key = s.key;
            connect(banner->Rendben(), &ui::Button::tapped, this, [this, key] { acknowledge(key); });
            connect(banner->Kesobb(), &ui::Button::tapped, this, [this, key] { snooze(key); });
            connect(banner->Naplo(), &ui::Button::tapped, this, &Board::logWanted);
        }
        banner->set(s);
        banners.append(banner);
    }
    for (Banner *gone : std::as_const(m_banners)) {
        if (gone)
            gone->deleteLater(); // its button may be the one being tapped now
    }
    m_banners = banners;
}

} // namespace alerts
