#include "OutputStates.h"

namespace core {

QList<JsonValue> irrigationOutputStates(const StatusDocument &doc, bool *shortGroup)
{
    QList<JsonValue> states;
    bool missing = false;
    for (qsizetype i = 0; i < irrigationOutputCount; ++i) {
        const auto v = readPosition(doc, {outputGroupPosition, firstIrrigationOutput + i, outputStateField});
        missing = missing || !v;
        states.append(v ? *v : JsonValue::string(QStringLiteral("0")));
    }
    if (shortGroup)
        *shortGroup = missing;
    return states;
}

} // namespace core
