#pragma once
/** @brief What an RTSP answer's header says about logging in: its status and the camera's challenges, and
 *  which way a login would answer them. Pure functions, for the connection test and the streams alike. */

#include <QByteArray>
#include <QList>

#include <optional>

namespace net {

struct RtspAnswerHead
{
    int status = 0;
    QList<QByteArray> challenges; // the WWW-Authenticate values, as sent
};

// The status line and challenges of an answer's header (the text before its blank line); none when it is
// no RTSP answer.
std::optional<RtspAnswerHead> readAnswerHead(const QByteArray &head);

enum class LoginScheme {
    None,   // nothing a login can answer
    Digest, // the password itself never travels
    Basic,  // the password travels in the clear (base64 only)
};

// How a login answers these challenges: digest wherever the camera offers it, basic only where it offers
// nothing else.
LoginScheme schemeFor(const QList<QByteArray> &challenges);

// The first word of a challenge names its scheme.
bool isScheme(const QByteArray &challenge, const char *scheme);

} // namespace net
