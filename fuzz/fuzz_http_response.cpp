// The HTTP answer reader: any bytes as what a controller or directory server sends back. Read whole
// or in pieces of any size, the same bytes give the same outcome, and nothing passes the limits.
#include "FuzzSupport.h"

#include "net/HttpResponse.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::setUp();
    return 0;
}

static constexpr qint64 maxBody = 4096;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const qsizetype piece = data[0] + 1; // the first byte chooses how the rest arrives
    const bool close = data[1] & 1;
    const QByteArray bytes = fuzz::bytes(data + 2, size - 2);

    net::HttpResponse whole(maxBody), pieces(maxBody);
    whole.feed(bytes);
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        pieces.feed(bytes.mid(at, piece));
    if (close) {
        whole.closed();
        pieces.closed();
    }
    fuzz::require(whole.state() == pieces.state() && whole.fault() == pieces.fault(), "the outcome does not depend on the pieces");
    fuzz::require(whole.status() == pieces.status() && whole.body() == pieces.body(), "the answer does not depend on the pieces");
    fuzz::require(whole.body().size() <= maxBody, "the body stays within its limit");
    fuzz::require(whole.state() != net::HttpResponse::State::Failed || whole.body().isEmpty(), "a failed answer keeps nothing");
    return 0;
}
