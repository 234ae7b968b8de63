/*
 * Puts a schedule slot and the reason for a failed change into translated sentences. Both kinds of
 * slot, the editor's text values and a stored entry, go through words(), so they read alike.
 */
#include "NotDone.h"

#include <QCoreApplication>

namespace irrigation {

// Free functions have no class to name their translation context, so it is fixed here as
// "irrigation".
static QString tr(const char *text)
{
    return QCoreApplication::translate("irrigation", text);
}

static QString words(const QString &zoneCode, qint32 hour, qint32 minute, qint32 duration)
{
    // Only the minute is padded: hour 7 and minute 5 read "7:05".
    return tr("%1, %2:%3, %4 perc")
        .arg(zoneName(zoneCode), QString::number(hour), QStringLiteral("%1").arg(minute, 2, 10, QLatin1Char('0')),
             QString::number(duration));
}

QString slotWords(const EntryValues &v)
{
    return words(v.zoneCode, lenientInteger(v.hour), lenientInteger(v.minute), lenientInteger(v.duration));
}

QString slotWords(const ScheduleEntry &e)
{
    const StartTime t = e.start();
    return words(e.zoneCode, t.hour, t.minute, e.durationMinutes);
}

QString notDoneReason(bool answered)
{
    return answered ? tr("a vezérlő nem vette át") : tr("a vezérlő nem válaszolt");
}

QString notSavedText(const EntryValues &values, bool answered)
{
    // Both parts go in with one arg call, so a percent sign inside the slot's words is not
    // replaced.
    return tr("Nincs mentve: %1 (%2)").arg(slotWords(values), notDoneReason(answered));
}

QString notDeletedText(const ScheduleEntry &entry, bool answered)
{
    return tr("Nincs törölve: %1 (%2)").arg(slotWords(entry), notDoneReason(answered));
}

QString notAddedText(bool answered)
{
    return tr("Nincs hozzáadva az új időpont (%1)").arg(notDoneReason(answered));
}

} // namespace irrigation
