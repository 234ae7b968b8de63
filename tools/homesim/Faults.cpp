/*
 * Turns the texts of fault settings into checked values, and faults back into their names. A text
 * that is not accepted gives nullopt, never a default, so the caller can tell a bad setting from a
 * valid zero or "none".
 */
#include "Faults.h"

#include <array>
#include <utility>

namespace homesim {

// Both lookups search this table, so a new fault needs a row here and a larger array size; without
// a row its name comes back empty.
static const std::array<std::pair<AnswerFault, const char *>, 6> faultNames{{
    {AnswerFault::None, "none"},
    {AnswerFault::NonJson, "non-json"},
    {AnswerFault::HttpError, "http-error"},
    {AnswerFault::Drop, "drop"},
    {AnswerFault::Truncated, "truncated"},
    {AnswerFault::RedirectLoop, "redirect-loop"},
}};

std::optional<AnswerFault> answerFaultNamed(const QString &name)
{
    for (const auto &[fault, text] : faultNames) {
        if (name == QLatin1String(text))
            return fault;
    }
    return std::nullopt;
}

QString answerFaultName(AnswerFault fault)
{
    for (const auto &[f, text] : faultNames) {
        if (f == fault)
            return QLatin1String(text);
    }
    return {};
}

static std::optional<int> integerIn(const QString &text, int low, int high)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // Both limits are inclusive; ok is false for empty text and for numbers too large for an int.
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

std::optional<int> latencyFrom(const QString &text)
{
    return integerIn(text, 0, MaxLatencyMs);
}

std::optional<int> groupCountFrom(const QString &text)
{
    return integerIn(text, 0, DocumentGroups);
}

std::optional<bool> onOffFrom(const QString &text)
{
    if (text == u"0" || text == u"1")
        return text == u"1";
    return std::nullopt;
}

} // namespace homesim
