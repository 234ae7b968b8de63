#pragma once
// Small status documents for the irrigation tests.

#include "core/AppState.h"
#include "core/JsonValue.h"

#include <QByteArray>
#include <QSignalSpy>
#include <QTest>

namespace fixtures {

// A status document whose schedule group (position 1) is the given JSON text and whose output
// group (position 3) holds the eight irrigation states given as a text of digits ("11010000").
inline QByteArray documentJson(const QByteArray &schedule, const QByteArray &states = "00000000")
{
    QByteArray outputs = "[[\"o0\",\"\",\"0\"],[\"o1\",\"\",\"0\"]";
    for (char s : states)
        outputs += QByteArray(",[\"o\",\"\",\"") + s + "\"]";
    outputs += "]";
    return "[[[\"t\",\"12.5\"]]," + schedule + ",[]," + outputs + ",[],[],[\"OK\",\"\"]]";
}

inline core::StatusDocument document(const QByteArray &schedule, const QByteArray &states = "00000000")
{
    const QByteArray json = documentJson(schedule, states);
    const auto doc = core::JsonValue::parse(json);
    if (!doc)
        qFatal("fixture is not JSON: %s", json.constData());
    return doc;
}

// The shared state as the program has it after start: initial values and the pick lists.
inline core::AppState &freshState()
{
    core::AppState &state = core::AppState::shared();
    state.reset();
    state.buildPickLists();
    return state;
}

} // namespace fixtures
