/*
 * Serves RTSP readers on loopback in one of three ways, fixed by the constructor: an endless
 * session description, a login challenge, or a stream of H.264 pictures. One thread takes
 * connections in turn; it cuts the incoming bytes into requests, records each, and answers
 * according to the chosen way. The pictures come from parameter sets and a slice written bit by
 * bit, wrapped as RTP packets and sent on the same connection as the answers. The record is kept
 * under a lock and the counters are atomic, because the tests read them while the thread runs.
 */
#include "HostileRtspPeer.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

HostileRtspPeer::HostileRtspPeer(std::int64_t declaredBytes)
    : declaredBytes_(declaredBytes)
{
    // Started in the body, when every member is initialised: the thread reads the settings without
    // a lock, which holds because nothing writes them afterwards.
    server_.start([this] { run(); });
}

HostileRtspPeer::HostileRtspPeer(std::string challenge)
    : challenge_(std::move(challenge))
{
    server_.start([this] { run(); });
}

HostileRtspPeer::HostileRtspPeer(PictureSize declared)
    : pictures_(declared)
{
    server_.start([this] { run(); });
}

void HostileRtspPeer::run()
{
    pollfd waits[2] = {{server_.listener(), POLLIN, 0}, {server_.wakeFd(), POLLIN, 0}};
    // The wake-up pipe shares the poll, so the wait for a reader needs no timeout. A failed poll
    // ends the loop too.
    while (::poll(waits, 2, -1) > 0 && !(waits[1].revents & POLLIN)) {
        const int connection = ::accept4(server_.listener(), nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) {
            serve(connection);
            ::close(connection);
        }
    }
}

// The value of the request's CSeq field, which the answer must repeat.
static std::string cseqOf(const std::string &request)
{
    const auto at = request.find("CSeq:");
    if (at == std::string::npos)
        return "1";
    // Requests come from serve() with their closing blank line, so a line end is always found.
    // "CSeq: 3" gives "3".
    const auto end = request.find("\r\n", at);
    std::string value = request.substr(at + 5, end - at - 5);
    value.erase(0, value.find_first_not_of(' '));
    return value;
}

static bool sendAll(int connection, const std::string &bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a reader that
        // has closed into an error here, where SIGPIPE would end the test process.
        const ssize_t n = ::send(connection, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

void HostileRtspPeer::serve(int connection)
{
    std::string pending;
    char buffer[4096];
    for (;;) {
        // One read may bring half a request or several: what follows the first blank line stays in
        // `pending` for the next round.
        const auto end = pending.find("\r\n\r\n");
        if (end == std::string::npos) {
            const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0)
                return;
            pending.append(buffer, std::size_t(n));
            continue;
        }
        const std::string request = pending.substr(0, end + 4);
        pending.erase(0, end + 4);
        {
            const std::lock_guard guard(lock_);
            received_ += request;
        }
        if (pictures_.width > 0) {
            if (!answerPlayer(connection, request))
                return;
            continue;
        }
        const std::string head = "RTSP/1.0 200 OK\r\nCSeq: " + cseqOf(request) + "\r\n";
        if (request.rfind("DESCRIBE", 0) != 0) {
            if (!sendAll(connection, head + "Public: OPTIONS, DESCRIBE, SETUP, PLAY, TEARDOWN\r\n\r\n"))
                return;
            continue;
        }
        // Set before the answer is written, so a test can see it while the body is still going
        // out.
        described_.store(true);
        if (!answerDescribe(connection, request))
            return;
    }
}

// False once the connection is done with.
bool HostileRtspPeer::answerDescribe(int connection, const std::string &request)
{
    // The connection stays open after the refusal, so the reader can repeat its request with a
    // login on it; that one is refused and recorded as well.
    if (!challenge_.empty())
        return sendAll(connection, "RTSP/1.0 401 Unauthorized\r\nCSeq: " + cseqOf(request) + "\r\nWWW-Authenticate: "
                                       + challenge_ + "\r\n\r\n");
    if (!sendAll(connection, "RTSP/1.0 200 OK\r\nCSeq: " + cseqOf(request) + "\r\nContent-Type: application/sdp\r\n"
                                 "Content-Length: " + std::to_string(declaredBytes_) + "\r\n\r\n"))
        return false;
    const std::string blanks(64 * 1024, ' ');
    // Counted in whole blocks, each after it is written: 100000 declared bytes take two blocks,
    // 131072.
    while (sent_.load() < declaredBytes_ && sendAll(connection, blanks))
        sent_.fetch_add(std::int64_t(blanks.size()));
    return false;
}

namespace {

// An H.264 bit string: fixed-width fields and Exp-Golomb codes, as parameter sets and slice headers are written.
class Bits
{
public:
    void u(int width, std::uint32_t value)
    {
        for (int i = width - 1; i >= 0; --i)
            bit((value >> i) & 1);
    }
    void ue(std::uint32_t value)
    {
        // As many zeros as there are bits after the leading one, then the number plus one: 2
        // becomes 011, 7 becomes 0001000.
        const std::uint32_t code = value + 1;
        int width = 0;
        while ((code >> width) > 1)
            ++width;
        u(width, 0);
        u(width + 1, code);
    }
    // Signed values alternate: 0, 1, -1, 2 are coded as 0, 1, 2, 3.
    void se(std::int32_t value) { ue(value > 0 ? std::uint32_t(2 * value - 1) : std::uint32_t(-2 * value)); }
    // The NAL unit with this header byte: the bits closed by the stop bit, emulation prevention applied.
    std::string nal(std::uint8_t header)
    {
        // Changes the stored bits, so this is called once, after the last field. The stop bit also
        // keeps the last byte from being zero.
        bit(1);
        while (used_ % 8 != 0)
            bit(0);
        std::string out(1, char(header));
        int zeros = 0;
        for (std::uint8_t b : bytes_) {
            // Two zeros and a byte up to 3 could pass for a start code, so a 3 goes between: 0 0 1
            // becomes 0 0 3 1. The count restarts there, so 0 0 0 0 becomes 0 0 3 0 0.
            if (zeros >= 2 && b <= 3) {
                out += char(3);
                zeros = 0;
            }
            out += char(b);
            zeros = b == 0 ? zeros + 1 : 0;
        }
        return out;
    }

private:
    void bit(int b)
    {
        if (used_ % 8 == 0)
            bytes_.push_back(0);
        if (b)
            bytes_.back() |= std::uint8_t(0x80 >> (used_ % 8));
        ++used_;
    }
    std::vector<std::uint8_t> bytes_;
    int used_ = 0;
};

// Baseline profile, one reference, picture order by frame number.
std::string sequenceParameters(int width, int height)
{
    // Fields carry no tags: a decoder knows them by order and width alone, and choices made here
    // decide which fields keySlice() must write.
    Bits b;
    b.u(8, 66); // baseline
    b.u(8, 0);
    b.u(8, 51);
    b.ue(0); // its id
    b.ue(0); // frame numbers of 4 bits
    b.ue(2); // picture order from the frame number
    b.ue(1); // one reference
    b.u(1, 0);
    // Counted in macroblocks less one: 640 gives 39. A size under 16 would give -1, which has no
    // code.
    b.ue(std::uint32_t(width / 16 - 1));
    b.ue(std::uint32_t(height / 16 - 1));
    b.u(1, 1); // frames only
    b.u(1, 1);
    b.u(1, 0); // no cropping
    b.u(1, 0); // no usability information
    return b.nal(0x67);
}

std::string pictureParameters()
{
    Bits b;
    b.ue(0);
    b.ue(0);
    b.u(1, 0); // CAVLC
    b.u(1, 0);
    b.ue(0); // one slice group
    b.ue(0);
    b.ue(0);
    b.u(1, 0);
    b.u(2, 0);
    b.se(0);
    b.se(0);
    b.se(0);
    // Announces the deblocking field in slice headers, which keySlice() then writes.
    b.u(1, 1);
    b.u(1, 0);
    b.u(1, 0);
    return b.nal(0x68);
}

// An intra slice's header and a few bytes of what would be its macroblocks.
std::string keySlice()
{
    Bits b;
    b.ue(0); // its first macroblock
    b.ue(7); // I
    b.ue(0);
    // The width must match the 4 bits set in sequenceParameters().
    b.u(4, 0); // frame number
    b.ue(0); // its id
    b.u(1, 0);
    b.u(1, 0);
    b.se(0);
    b.ue(1); // no deblocking
    for (int i = 0; i < 64; ++i)
        b.u(8, 0x5a);
    // The low five bits of the header byte make this a key picture (type 5), and only such a slice
    // has the id and the two flags after the frame number.
    return b.nal(0x65);
}

// An interleaved RTP packet on channel 0 carrying one NAL unit.
std::string rtp(const std::string &nal, std::uint16_t sequence, std::uint32_t stamp, bool last)
{
    // The second byte holds payload type 96, as in the description, plus the marker bit on a
    // picture's last packet.
    std::string packet = {char(0x80), char(last ? 0xe0 : 0x60), char(sequence >> 8), char(sequence & 0xff),
                          char(stamp >> 24), char(stamp >> 16), char(stamp >> 8), char(stamp), 0, 0, 0x12, 0x34};
    packet += nal;
    const std::size_t n = packet.size();
    // The length covers the 12-byte RTP header and the unit, in two bytes, so a packet can have at
    // most 65535.
    return std::string{'$', 0, char(n >> 8), char(n & 0xff)} + packet;
}

} // namespace

bool HostileRtspPeer::answerPlayer(int connection, const std::string &request)
{
    const std::string head = "RTSP/1.0 200 OK\r\nCSeq: " + cseqOf(request) + "\r\n";
    if (request.rfind("DESCRIBE", 0) == 0) {
        described_.store(true);
        const std::string sdp = "v=0\r\no=- 0 0 IN IP4 127.0.0.1\r\ns=x\r\nc=IN IP4 0.0.0.0\r\nt=0 0\r\n"
                                "m=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\na=fmtp:96 packetization-mode=1\r\n"
                                "a=control:trackID=0\r\n";
        return sendAll(connection, head + "Content-Type: application/sdp\r\nContent-Length: " + std::to_string(sdp.size())
                                       + "\r\n\r\n" + sdp);
    }
    if (request.rfind("SETUP", 0) == 0)
        return sendAll(connection, head + "Session: 1\r\nTransport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n\r\n");
    if (request.rfind("PLAY", 0) != 0)
        return sendAll(connection, head + "Session: 1\r\nPublic: OPTIONS, DESCRIBE, SETUP, PLAY, TEARDOWN\r\n\r\n");
    if (!sendAll(connection, head + "Session: 1\r\nRange: npt=0.000-\r\n\r\n"))
        return false;
    // Keeps the thread until playing ends, so later requests on this connection are not read.
    play(connection);
    return false;
}

// Until the reader goes or the peer is destroyed.
void HostileRtspPeer::play(int connection)
{
    const std::string sps = sequenceParameters(pictures_.width, pictures_.height);
    const std::string pps = pictureParameters();
    const std::string slice = keySlice();
    pollfd wake{server_.wakeFd(), POLLIN, 0};
    // The poll is both the 40 ms pace and the way out: only a timeout returns 0. Each picture
    // takes three sequence numbers, and 3 * 1200 = 3600 ticks are 40 ms at 90000 Hz.
    for (std::uint16_t sequence = 0; ::poll(&wake, 1, 40) == 0; sequence += 3) {
        const std::uint32_t stamp = std::uint32_t(sequence) * 1200u;
        if (!sendAll(connection, rtp(sps, sequence, stamp, false) + rtp(pps, sequence + 1, stamp, false)
                                     + rtp(slice, sequence + 2, stamp, true)))
            return;
    }
}
