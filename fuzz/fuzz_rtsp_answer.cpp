// A camera's answer to a request without a login: any bytes as its header. The login chosen never sends
// the password in the clear unless allowed, never answers a scheme the camera did not offer, and puts no
// line break into the request.
#include "FuzzSupport.h"

#include "net/RtspLogin.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytes(data, size);
    const std::optional<net::RtspAnswerHead> head = net::readAnswerHead(bytes);
    if (!head)
        return 0;
    const net::LoginScheme scheme = net::schemeFor(head->challenges);
    const QString user = QStringLiteral("nuvra");
    const QString password = QStringLiteral("s3cret");
    for (const bool allowBasic : {false, true}) {
        const QByteArray answer = net::answerChallenge(head->challenges, "DESCRIBE", "rtsp://127.0.0.1:671/s", user,
                                                       password, allowBasic);
        const bool basic = answer.startsWith("Basic ");
        fuzz::require(!basic || allowBasic, "basic only where allowed");
        fuzz::require(!basic || scheme != net::LoginScheme::None, "basic only where the camera asks for it");
        fuzz::require(!answer.startsWith("Digest ") || scheme == net::LoginScheme::Digest, "digest only where offered");
        fuzz::require(!answer.contains('\r') && !answer.contains('\n'), "no line break in the header's value");
        // (unless the camera's own words, which the answer repeats, hold it)
        fuzz::require(!answer.contains(password.toUtf8()) || bytes.contains(password.toUtf8()), "the password never in the clear");
    }
    return 0;
}
