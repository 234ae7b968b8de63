/*
 * Takes the status and login challenges out of an RTSP answer's header and picks the login scheme
 * they call for.
 */
#include "RtspChallenge.h"

#include <algorithm>

namespace net {

std::optional<RtspAnswerHead> readAnswerHead(const QByteArray &head)
{
    // Splitting at the line feed leaves a carriage return on each line, which trimmed() removes.
    // "RTSP/1.0 401 Unauthorized" gives 401; a missing second word is no number and yields none.
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> status = lines.first().trimmed().split(' ');
    bool number = false;
    RtspAnswerHead answer;
    answer.status = status.value(1).toInt(&number);
    if (!status.first().startsWith("RTSP/") || !number)
        return std::nullopt;
    for (const QByteArray &line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        // A camera may send one such line per scheme, so each is kept, in the order sent.
        if (colon > 0 && line.left(colon).trimmed().compare("WWW-Authenticate", Qt::CaseInsensitive) == 0)
            answer.challenges << line.mid(colon + 1).trimmed();
    }
    return answer;
}

bool isScheme(const QByteArray &challenge, const char *scheme)
{
    return challenge.split(' ').first().compare(scheme, Qt::CaseInsensitive) == 0;
}

LoginScheme schemeFor(const QList<QByteArray> &challenges)
{
    const auto offers = [&](const char *scheme) {
        return std::any_of(challenges.cbegin(), challenges.cend(), [scheme](const QByteArray &c) { return isScheme(c, scheme); });
    };
    // The whole list is searched for Digest first, so a Basic listed ahead of it does not win.
    if (offers("Digest"))
        return LoginScheme::Digest;
    return offers("Basic") ? LoginScheme::Basic : LoginScheme::None;
}

} // namespace net
