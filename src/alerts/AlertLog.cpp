/*
 * Turns alert records into the rows and the empty text that QML shows. Once the view has loaded,
 * records set beforehand are shown at once; otherwise the history recorder is asked and its answer
 * goes through the same show(), which rebuilds the rows from scratch. Rows and empty text change
 * together, under one signal.
 */
#include "AlertLog.h"

#include "AlertText.h"

#include "history/Recorder.h"
#include "ui/Button.h"

#include <QDateTime>
#include <QLocale>

namespace alerts {

void AlertLog::loadView()
{
    _Bezaras = ui::formButton(this, tr("Bezárás"));
    m_emptyText = tr("Betöltés…");
}

void AlertLog::viewDidLoad()
{
    connect(_Bezaras, &ui::Button::tapped, this, [this] { dismiss(); });
    if (m_given) {
        show(*m_given, QDateTime::currentMSecsSinceEpoch());
        return;
    }
    history::Recorder *recorder = history::Recorder::instance();
    if (!recorder) {
        m_loaded = true;
        m_emptyText = tr("Előzmények nélkül fut: a napló nem őrzi a figyelmeztetéseket");
        emit rowsChanged();
        return;
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // The clock is read again when the answer comes, so that "today" is judged at the moment of
    // showing.
    recorder->requestAlerts(now - spanMs, this, [this](const QList<history::AlertRecord> &alerts) {
        show(alerts, QDateTime::currentMSecsSinceEpoch());
    });
}

// The calendar date decides, not the age: 23:58 seen at 00:05 is seven minutes old, yet gets its
// date.
QString AlertLog::when(qint64 ms, qint64 nowMs)
{
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(ms);
    if (at.date() == QDateTime::fromMSecsSinceEpoch(nowMs).date())
        return at.toString(QStringLiteral("HH:mm"));
    return QLocale().toString(at, QLocale::ShortFormat);
}

void AlertLog::show(const QList<history::AlertRecord> &alerts, qint64 nowMs)
{
    m_loaded = true;
    m_rows.clear();
    for (const history::AlertRecord &a : alerts) {
        // A moment (the code pad's reports) has a time alone; an alert its start, acknowledgement and end.
        QStringList times{a.endedMs == a.beganMs ? when(a.beganMs, nowMs) : tr("Kezdete: %1").arg(when(a.beganMs, nowMs))};
        if (a.acknowledgedMs > 0)
            times.append(tr("nyugtázva: %1").arg(when(a.acknowledgedMs, nowMs)));
        // An end of 0 means the alert is still going on; an end equal to the start is a moment and
        // gets no end.
        if (a.endedMs != a.beganMs)
            times.append(a.endedMs > 0 ? tr("vége: %1").arg(when(a.endedMs, nowMs)) : tr("még tart"));
        m_rows.append(QVariantMap{{QStringLiteral("title"), AlertText::title(a.key)},
                                  {QStringLiteral("times"), times.join(QStringLiteral(", "))},
                                  {QStringLiteral("severity"), int(severityOf(a.key))},
                                  {QStringLiteral("open"), a.endedMs == 0}});
    }
    m_emptyText = m_rows.isEmpty() ? tr("Még nem volt figyelmeztetés") : QString();
    emit rowsChanged();
}

} // namespace alerts
