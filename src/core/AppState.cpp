/*
 * Holds the single shared record and fills its pick lists, which stay empty until buildPickLists
 * runs. Numbers come from countedList, and names are translated from constant tables at the time
 * of the call, so a translator installed later needs a second call.
 */
#include "AppState.h"

#include <QCoreApplication>

namespace core {

AppState &AppState::shared()
{
    static AppState state;
    return state;
}

// countedList(59) gives 60 rows: row 0 reads "1", row 58 "59" and row 59 "0", so a row number is
// not its value.
static QStringList countedList(int last)
{
    // "1" .. "last", then "0": zero stands last, not first.
    QStringList list;
    for (int i = 1; i <= last; ++i)
        list << QString::number(i);
    list << QStringLiteral("0");
    return list;
}

// The names on screen, in the user's language (the codes sent to the controller stay as they are).
static const char *const zoneNames[] = {
    QT_TRANSLATE_NOOP("core::AppState", "Öntöző 1"), QT_TRANSLATE_NOOP("core::AppState", "Öntöző 2"),
    QT_TRANSLATE_NOOP("core::AppState", "Öntöző 3"), QT_TRANSLATE_NOOP("core::AppState", "Öntöző 4"),
    QT_TRANSLATE_NOOP("core::AppState", "Zóna 5"), QT_TRANSLATE_NOOP("core::AppState", "Zóna 6")};
static const char *const lampNames[] = {
    QT_TRANSLATE_NOOP("core::AppState", "Nappali Sáv"), QT_TRANSLATE_NOOP("core::AppState", "Nappali Közép"),
    QT_TRANSLATE_NOOP("core::AppState", "Nappali Spot"), QT_TRANSLATE_NOOP("core::AppState", "Előszoba"),
    QT_TRANSLATE_NOOP("core::AppState", "Terasz"), QT_TRANSLATE_NOOP("core::AppState", "Háló"),
    QT_TRANSLATE_NOOP("core::AppState", "Vendég")};

template <size_t N>
static QStringList translated(const char *const (&names)[N])
{
    QStringList list;
    for (const char *name : names)
        list << QCoreApplication::translate("core::AppState", name);
    return list;
}

void AppState::buildPickLists()
{
    minuteList = countedList(59);
    hourList = countedList(23);
    zoneCodeList = {"Z1", "Z2", "Z3", "Z4", "Z5", "Z6", "Z7", "Z8"};
    zoneNameList = translated(zoneNames);
    lampNameList = translated(lampNames);
}

// Assigns in place, so references from shared() stay valid; the pick lists become empty again and
// need buildPickLists.
void AppState::reset()
{
    *this = AppState();
}

} // namespace core
