/*
 * Picks single positions out of AppState's status document and writes them into the matching
 * AppState fields. copyStatus checks twice before it touches anything; after that each field is
 * copied by itself, so a position that is missing or unreadable leaves its field at the earlier
 * value while the others still change. failedSetting reads the same document and changes nothing.
 */
#include "StatusCopy.h"

#include "core/AppState.h"

namespace net {

using core::AppState;

// The path gives one index per nesting level: {0, 5, 1} is element 1 of entry 5 in group 0.
static void copyValue(core::JsonValue &field, std::initializer_list<qsizetype> path)
{
    const auto v = core::readPosition(AppState::shared().statusDocument, path);
    if (v && core::valueText(*v))
        field = *v;
}

static void copyFlag(bool &field, std::initializer_list<qsizetype> path)
{
    const auto v = core::readPosition(AppState::shared().statusDocument, path);
    if (const auto flag = v ? core::flagReading(*v) : std::nullopt)
        field = *flag;
}

std::optional<QString> failedSetting()
{
    const auto &doc = AppState::shared().statusDocument;
    const auto word = core::readPosition(doc, {6, 0});
    if (!word || !word->isString() || word->toString() != QLatin1String("HIBA"))
        return std::nullopt;
    const auto name = core::readPosition(doc, {6, 1});
    // A failure whose name is missing or has no text still returns an empty string, so the caller
    // can tell it from "none failed".
    return name ? core::valueText(*name).value_or(QString()) : QString();
}

bool copyStatus()
{
    AppState &s = AppState::shared();
    if (s.commandBusy)
        return false;
    if (!core::isStatusDocument(s.statusDocument))
        return false;
    copyValue(s.outdoorTemperature, {0, 0, 1});
    copyValue(s.airPressure, {0, 5, 1});
    copyValue(s.livingRoomTemperature, {0, 1, 1});
    copyValue(s.guestRoomTemperature, {0, 2, 1});
    copyValue(s.bedroomTemperature, {0, 3, 1});
    copyValue(s.poolTemperature, {0, 10, 1});
    copyFlag(s.gateLocked, {0, 6, 1});
    copyFlag(s.alarmArmed, {0, 7, 1});
    copyFlag(s.alarmFault, {0, 8, 1});
    copyFlag(s.raining, {0, 9, 1});
    copyFlag(s.showerOn, {3, 13, 2});
    copyFlag(s.poolLampOn, {3, 15, 2});
    copyFlag(s.counterCurrentOn, {3, 14, 2});
    // Set after the copies and not cleared here: from now on the pages show values instead of
    // placeholders.
    s.statusReceived = true;
    return true;
}

} // namespace net
