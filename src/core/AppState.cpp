#include "AppState.h"

namespace core {

AppState &AppState::shared()
{
    static AppState state;
    return state;
}

static QStringList countedList(int last)
{
    // "1" .. "last", then "0": zero stands last, not first.
    QStringList list;
    for (int i = 1; i <= last; ++i)
        list << QString::number(i);
    list << QStringLiteral("0");
    return list;
}

void AppState::buildPickLists()
{
    minuteList = countedList(59);
    hourList = countedList(23);
    zoneCodeList = {"Z1", "Z2", "Z3", "Z4", "Z5", "Z6", "Z7", "Z8"};
    zoneNameList = {QStringLiteral("Öntöző 1"), QStringLiteral("Öntöző 2"), QStringLiteral("Öntöző 3"),
                    QStringLiteral("Öntöző 4"), QStringLiteral("Zóna 5"), QStringLiteral("Zóna 6")};
    lampNameList = {QStringLiteral("Nappali Sáv"), QStringLiteral("Nappali Közép"),
                    QStringLiteral("Napplali Spot"), QStringLiteral("Előszoba"),
                    QStringLiteral("Terasz"), QStringLiteral("Háló"), QStringLiteral("Vendég")};
}

void AppState::reset()
{
    *this = AppState();
}

} // namespace core
