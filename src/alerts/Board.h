#pragma once
/** @brief The alerts going on: raised when their rule says so, acknowledged, snoozed, ended; what the banner
 *  shows of them, newest first. Every change of an alert goes to the history as it happens. */

#include "AlertText.h"
#include "Rules.h"

#include <QObject>
#include <QtQml/qqmllist.h>
#include <QtQml/qqmlregistration.h>

#include <functional>

Q_MOC_INCLUDE("ui/Button.h")

namespace ui {
class Button;
} // namespace ui

namespace alerts {

// What the banner shows of one alert.
struct Shown
{
    QString key;
    QString text;
    Severity severity = Severity::Notice;
    bool ended = false; // its condition is over; it goes by itself

    bool operator==(const Shown &) const = default;
};

// One banner: its words and its two buttons ("Rendben" acknowledges, "Később" snoozes).
class Banner : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AlertBanner)
    QML_UNCREATABLE("made by the board")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(int severity READ severity NOTIFY changed)
    Q_PROPERTY(bool ended READ ended NOTIFY changed)
    Q_PROPERTY(ui::Button *Rendben READ Rendben CONSTANT)
    Q_PROPERTY(ui::Button *Kesobb READ Kesobb CONSTANT)
    Q_PROPERTY(ui::Button *Naplo READ Naplo CONSTANT)

public:
    explicit Banner(const QString &key, QObject *parent);

    const QString &key() const { return m_shown.key; }
    QString text() const { return m_shown.text; }
    int severity() const { return int(m_shown.severity); }
    bool ended() const { return m_shown.ended; }
    void set(const Shown &shown);

    ui::Button *Rendben() const { return m_acknowledge; }
    ui::Button *Kesobb() const { return m_snooze; }
    // The words themselves: tapped, the alert log opens.
    ui::Button *Naplo() const { return m_log; }

signals:
    void changed();

private:
    Shown m_shown;
    ui::Button *m_acknowledge;
    ui::Button *m_snooze;
    ui::Button *m_log;
};

class Board : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AlertBoard)
    QML_UNCREATABLE("made by the program")
    // The banners shown, newest first: at most maxBanners, so that the stack leaves the page's controls free.
    Q_PROPERTY(QQmlListProperty<alerts::Banner> banners READ bannerList NOTIFY changed)
    // The alerts beyond them in words ("és még 2 figyelmeztetés"); empty when none.
    Q_PROPERTY(QString moreText READ moreText NOTIFY changed)

public:
    // "Később" hides an alert this long.
    static constexpr qint64 snoozeMs = 30 * 60 * 1000;
    static constexpr int maxBanners = 3;
    // An ended alert says so this long.
    static constexpr qint64 endedShownMs = 10 * 1000;

    using Clock = std::function<qint64()>;
    // Without a clock, the wall's.
    explicit Board(Clock clock = {}, QObject *parent = nullptr);

    // The alerts the last run left open (before any status of this run).
    void resume(const QList<history::AlertRecord> &open);
    // The rules' answer after a status or a tick; `online`: the controller answers, so what it says of the
    // house is known (a silent controller ends none of the house's alerts).
    void update(const QList<Due> &due, bool online, double outdoor);
    // The minutes in the words, an ended alert's going, a snooze's end.
    void tick();

    Q_INVOKABLE void acknowledge(const QString &key);
    Q_INVOKABLE void snooze(const QString &key);
    // The top banner's: Enter and Esc.
    Q_INVOKABLE bool acknowledgeTop();
    Q_INVOKABLE bool snoozeTop();

    // What the banners show, newest first.
    const QList<Shown> &shown() const { return m_shown; }
    QQmlListProperty<Banner> bannerList();
    const QList<Banner *> &banners() const { return m_banners; }
    QString moreText() const;
    // Alerts not ended, including those acknowledged or snoozed.
    QList<history::AlertRecord> current() const;
    // A shown alert not yet acknowledged: the chime repeats and the panel keeps its screen lit.
    bool wantsAttention() const;
    QString textOf(const history::AlertRecord &alert) const;

signals:
    void changed();
    // A banner's words were tapped.
    void logWanted();
    // An alert is new; recordChanged follows every change of one, its raising too.
    void raised(const history::AlertRecord &alert);
    void recordChanged(const history::AlertRecord &alert);

private:
    bool isShown(const history::AlertRecord &alert, qint64 nowMs) const;
    history::AlertRecord *find(const QString &key);
    void store(const history::AlertRecord &alert);
    void refresh();
    void syncBanners();

    Clock m_clock;
    QList<history::AlertRecord> m_alerts; // raised, newest last; an ended one stays while it shows
    double m_outdoor = 0;
    QList<Shown> m_shown;
    QList<Banner *> m_banners; // one for each of the first maxBanners of m_shown, in its order
};

} // namespace alerts
