/*
 * Maps an alert's key to its severity and its wording. An ended alert gets a closing sentence, a
 * running one its start time and, for some rules, the minutes so far; the log gets a title without
 * times. Both of() and title() compare the key rule by rule and take whatever is left as a
 * watering zone, so a new rule needs its own branch before those last lines.
 */
#include "AlertText.h"

#include "Rules.h"

#include "core/NumberText.h"

#include <QDateTime>
#include <QLocale>

namespace alerts {

Severity severityOf(const QString &key)
{
    if (key == rule::alarmFault || key == rule::frost)
        return Severity::Danger;
    if (key == rule::gate || key == rule::offline || key == QLatin1String("codeLocked"))
        return Severity::Warning;
    // Any key not named above is a notice, zones and single wrong codes included.
    return Severity::Notice;
}

// Zone n's number; 0 for any other key.
static int zoneOf(const QString &key)
{
    // Each zone's key is built and compared, so the key's format stays known to rule::zone()
    // alone.
    for (int zone = 1; zone <= rule::zoneCount; ++zone) {
        if (key == rule::zone(zone))
            return zone;
    }
    return 0;
}

static QString degrees(double value)
{
    return core::localNumber(value, 1);
}

QString AlertText::of(const history::AlertRecord &alert, qint64 nowMs, double outdoor)
{
    const QString &key = alert.key;
    // The end is tested first: an ended record keeps its start and would otherwise be worded as
    // still going on.
    if (alert.endedMs > 0) {
        if (key == rule::gate)
            return tr("A kapu ismét zárva");
        if (key == rule::alarmFault)
            return tr("A riasztó hibája megszűnt");
        if (key == rule::offline)
            return tr("A ház ismét válaszol");
        if (key == rule::frost)
            return core::keepUnitsWithNumbers(tr("Elmúlt a fagy: kint %1 °C").arg(degrees(outdoor)));
        if (key == rule::shower)
            return tr("A nyakzuhany kikapcsolt");
        if (key == rule::counterCurrent)
            return tr("Az ellenáramoltató kikapcsolt");
        return tr("Öntöző %1 leállt").arg(zoneOf(key));
    }
    // Whole minutes, rounded down: 119999 ms gives 1. A start later than nowMs counts as 0
    // minutes, not as a negative number.
    const int minutes = int(std::max<qint64>(0, nowMs - alert.beganMs) / 60000);
    const QString since = QDateTime::fromMSecsSinceEpoch(alert.beganMs).toString(QStringLiteral("HH:mm"));
    if (key == rule::gate)
        return tr("A kapu %n perce nyitva, %1 óta", nullptr, minutes).arg(since);
    if (key == rule::alarmFault)
        return tr("A riasztó hibát jelez, %1 óta").arg(since);
    if (key == rule::offline)
        return tr("A ház %n perce nem válaszol, %1 óta", nullptr, minutes).arg(since);
    if (key == rule::frost)
        return core::keepUnitsWithNumbers(tr("Fagy: kint %1 °C, %2 óta").arg(degrees(outdoor), since));
    if (key == rule::shower)
        return tr("A nyakzuhany %n perce bekapcsolva, %1 óta", nullptr, minutes).arg(since);
    if (key == rule::counterCurrent)
        return tr("Az ellenáramoltató %n perce bekapcsolva, %1 óta", nullptr, minutes).arg(since);
    // tr() fills in %n first; each arg() then replaces the lowest marker left, so the zone must be
    // given before the time.
    return tr("Öntöző %1 %n perce öntöz, %2 óta", nullptr, minutes).arg(zoneOf(key)).arg(since);
}

QString AlertText::title(const QString &key)
{
    // What the code pad reports (its keys are the code guard's).
    if (key == QLatin1String("codeWrong"))
        return tr("Hibás kódot írtak be");
    if (key == QLatin1String("codeLocked"))
        return tr("Túl sok hibás kód: a kód egy ideig nem adható meg");
    if (key == QLatin1String("codeRefused"))
        return tr("Kódot írtak be, amíg nem adható meg");
    if (key == rule::gate)
        return tr("A kapu nyitva");
    if (key == rule::alarmFault)
        return tr("A riasztó hibát jelez");
    if (key == rule::offline)
        return tr("A ház nem válaszol");
    if (key == rule::frost)
        return tr("Fagy");
    if (key == rule::shower)
        return tr("A nyakzuhany bekapcsolva");
    if (key == rule::counterCurrent)
        return tr("Az ellenáramoltató bekapcsolva");
    return tr("Öntöző %1 öntöz").arg(zoneOf(key));
}

} // namespace alerts
