#pragma once
/** @brief The faults the controller endpoint can be told to show, and how their settings are read. */

#include <QString>

#include <optional>

namespace homesim {

constexpr int DocumentGroups = 7; // groups 0 to 6
// Longer than any client waits for an answer (the home client gives up after 10 s).
constexpr int MaxLatencyMs = 120000;

enum class AnswerFault {
    None,
    NonJson,   // an HTML error page instead of the document
    HttpError, // status 500, the document still in the body
    Drop,      // the connection closes without an answer
    Truncated, // the whole length is declared, half the body sent, then the connection closes
    RedirectLoop, // every request is redirected to itself
};

struct Faults
{
    AnswerFault answer = AnswerFault::None;
    int latencyMs = 0;
    int groups = DocumentGroups; // only the first this many groups are sent
    QString hiba;                // when set, every document reports this setting as failed
};

// "none", "non-json", "http-error", "drop", "truncated", "redirect-loop".
std::optional<AnswerFault> answerFaultNamed(const QString &name);
QString answerFaultName(AnswerFault fault);

std::optional<int> latencyFrom(const QString &text);    // 0 to MaxLatencyMs
std::optional<int> groupCountFrom(const QString &text); // 0 to DocumentGroups
std::optional<bool> onOffFrom(const QString &text);     // "0" or "1"

} // namespace homesim
