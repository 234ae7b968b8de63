/*
 * Parses an HTTP/1.x response piece by piece, however the bytes happen to be split. feed appends
 * to m_pending and repeats step, which uses m_part to choose between reading a line and moving
 * body bytes; each part sets the next one. Complete and Failed are final, and from then on both
 * feed and closed leave everything as it is. The owner must call closed when the connection ends,
 * because a body without a declared length is complete only then.
 */
#include "HttpResponse.h"

#include <algorithm>

namespace net {

// A chunk-size line is a hexadecimal number with optional extensions: a few dozen bytes.
static constexpr qsizetype maxChunkLineBytes = 256;

HttpResponse::State HttpResponse::feed(const QByteArray &bytes)
{
    if (m_state != State::Reading)
        return m_state;
    m_pending += bytes;
    while (m_state == State::Reading && step()) {
    }
    return m_state;
}

HttpResponse::State HttpResponse::closed()
{
    if (m_state != State::Reading)
        return m_state;
    // At this point feed has already moved each received byte of such a body, so nothing is left
    // in m_pending to lose. A close within the status line, the fields or the trailer counts as
    // malformed.
    if (m_part == Part::Body && m_framing == Framing::UntilClose)
        complete();
    else if (m_part == Part::Body || m_part == Part::ChunkData || m_part == Part::ChunkSize || m_part == Part::ChunkEnd)
        fail(Fault::ShorterThanDeclared);
    else
        fail(Fault::Malformed);
    return m_state;
}

QString HttpResponse::faultText() const
{
    switch (m_fault) {
    case Fault::None:
        return {};
    case Fault::HeaderTooLarge:
        return QStringLiteral("answer header larger than %1 bytes or %2 fields refused").arg(maxHeaderBytes).arg(maxHeaderFields);
    case Fault::BodyTooLarge:
        return QStringLiteral("answer larger than %1 bytes refused").arg(m_maxBody);
    case Fault::Malformed:
        return QStringLiteral("the answer is not HTTP as it should be");
    case Fault::ShorterThanDeclared:
        return QStringLiteral("the connection closed before the whole answer had come");
    }
    return {};
}

bool HttpResponse::fail(Fault fault)
{
    // The partial body is dropped so that half an answer cannot be taken for a whole one. The
    // result is always false, which lets the readers end with "return fail(...)" and stops the
    // loop in feed.
    m_state = State::Failed;
    m_fault = fault;
    m_pending.clear();
    m_body.clear();
    return false;
}

void HttpResponse::complete()
{
    m_state = State::Complete;
    m_pending.clear();
}

// One step of reading; false when it needs more bytes (or has ended).
bool HttpResponse::step()
{
    QByteArray line;
    switch (m_part) {
    case Part::StatusLine:
        return readLine(&line) && statusLine(line);
    case Part::Fields:
        if (!readLine(&line))
            return false;
        return line.isEmpty() ? fieldsEnd() : field(line);
    case Part::Body:
        // Without a length, one byte more than the limit may be taken: with a limit of 100, a run
        // of 101 bytes is enough for takeBody to see the excess and refuse it.
        return takeBody(m_framing == Framing::Length ? m_length : m_maxBody + 1);
    case Part::ChunkSize:
        return readLine(&line) && chunkSize(line);
    case Part::ChunkData:
        return takeBody(m_length);
    case Part::ChunkEnd:
        if (!readLine(&line))
            return false;
        m_part = Part::ChunkSize;
        return line.isEmpty() || fail(Fault::Malformed);
    case Part::Trailer:
        if (!readLine(&line))
            return false;
        // Trailer fields are read and dropped; only the empty line after them ends the response.
        if (line.isEmpty())
            complete();
        return true;
    }
    return false;
}

// Takes one line (without its end) once it has come whole; the header and chunk lines count
// against their limits whether whole or not.
bool HttpResponse::readLine(QByteArray *line)
{
    const bool header = m_part == Part::StatusLine || m_part == Part::Fields || m_part == Part::Trailer;
    // Header lines share one budget that is not reset for interim answers or the trailer, while
    // each chunk line has its own 256 bytes.
    const qsizetype room = header ? maxHeaderBytes - m_headerBytes : maxChunkLineBytes;
    const qsizetype end = m_pending.indexOf('\n');
    // The newline counts too: in a chunk line it may stand at index 255 but not at 256. A line
    // that has not ended is refused as soon as it fills the room, so m_pending cannot grow while
    // waiting for it.
    if (end < 0 || end >= room) {
        if (m_pending.size() >= room)
            return header ? fail(Fault::HeaderTooLarge) : fail(Fault::Malformed);
        return false;
    }
    *line = m_pending.left(end);
    m_pending.remove(0, end + 1);
    if (header)
        m_headerBytes += end + 1;
    // A bare newline is accepted as a line end as well as CR LF.
    if (line->endsWith('\r'))
        line->chop(1);
    return true;
}

static bool isDigits(const QByteArray &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool HttpResponse::statusLine(const QByteArray &line)
{
    // "HTTP/1.1 200 OK": the version, a three-digit status, an optional reason.
    const QByteArray code = line.mid(9, 3);
    // The length is tested before line[8] is read, so a short line cannot be indexed past its end.
    // The digit after "HTTP/1." is not checked.
    if (!line.startsWith("HTTP/1.") || line.size() < 12 || line[8] != ' ' || !isDigits(code)
        || (line.size() > 12 && line[12] != ' '))
        return fail(Fault::Malformed);
    m_status = code.toInt();
    m_part = Part::Fields;
    // A status line can come more than once, after interim answers, so whatever the earlier fields
    // set is cleared here.
    m_fields = 0;
    m_length = -1;
    m_framing = Framing::UntilClose;
    m_location.clear();
    return true;
}

bool HttpResponse::field(const QByteArray &line)
{
    const qsizetype colon = line.indexOf(':');
    if (++m_fields > maxHeaderFields)
        return fail(Fault::HeaderTooLarge);
    // No name, or a folded continuation line (obsolete, and a way to smuggle fields).
    if (colon <= 0 || line[0] == ' ' || line[0] == '\t')
        return fail(Fault::Malformed);
    const QByteArray name = line.left(colon).toLower();
    const QByteArray value = line.mid(colon + 1).trimmed();
    if (name == "content-length") {
        // A repeated length is accepted only if it is equal: 5 and 5 pass, 5 and 6 are refused.
        // Fifteen digits always fit in a qint64.
        if (!isDigits(value) || value.size() > 15 || (m_length >= 0 && m_length != value.toLongLong()))
            return fail(Fault::Malformed);
        m_length = value.toLongLong();
    } else if (name == "transfer-encoding") {
        if (value.toLower() != "chunked")
            return fail(Fault::Malformed); // no other coding is asked for or read
        m_framing = Framing::Chunked;
    } else if (name == "location") {
        m_location = value;
    }
    return true;
}

bool HttpResponse::fieldsEnd()
{
    // Has no body, so the next line is another status line.
    if (m_status >= 100 && m_status < 200) { // an interim answer: the real one follows
        m_part = Part::StatusLine;
        return true;
    }
    // These statuses never have a body, whatever their fields declare; waiting for one would last
    // until the close or the deadline.
    if (m_status == 204 || m_status == 304) {
        complete();
        return true;
    }
    // Tested before the length, so chunked framing wins when both are given; chunkSize then
    // overwrites m_length.
    if (m_framing == Framing::Chunked) {
        m_part = Part::ChunkSize;
        return true;
    }
    if (m_length >= 0) {
        // A declared length over the limit is refused before any of the body is taken.
        if (m_length > m_maxBody)
            return fail(Fault::BodyTooLarge);
        m_framing = Framing::Length;
    }
    m_part = Part::Body;
    // Completed here because takeBody does nothing until a byte comes, and for an empty body none
    // will.
    if (m_length == 0)
        complete();
    return true;
}

// Moves up to `upTo` pending bytes into the body.
bool HttpResponse::takeBody(qint64 upTo)
{
    if (m_pending.isEmpty())
        return false;
    const qsizetype n = qsizetype(std::min<qint64>(upTo, m_pending.size()));
    m_body += m_pending.left(n);
    m_pending.remove(0, n);
    // Only a body without a declared length can get here over the limit; fieldsEnd and chunkSize
    // have checked the others.
    if (m_body.size() > m_maxBody)
        return fail(Fault::BodyTooLarge);
    if (m_framing == Framing::UntilClose)
        return true;
    // For a chunk of 10 with 4 bytes pending, 6 remain and the part stays the same; the next 6
    // bring it to 0 and move on to the line end after the chunk.
    m_length -= n;
    if (m_length > 0)
        return true;
    if (m_framing == Framing::Length)
        complete();
    else
        m_part = Part::ChunkEnd;
    return true;
}

bool HttpResponse::chunkSize(const QByteArray &line)
{
    const qsizetype extensions = line.indexOf(';');
    const QByteArray digits = (extensions < 0 ? line : line.left(extensions)).trimmed();
    bool ok = false;
    const qint64 size = digits.size() <= 15 ? digits.toLongLong(&ok, 16) : -1;
    // toLongLong accepts a sign, but a chunk size may not have one. "1A;x=1" gives 26.
    if (!ok || size < 0 || digits.startsWith('+') || digits.startsWith('-'))
        return fail(Fault::Malformed);
    // Compared with the room left, not by adding to the body size, so a huge size cannot overflow.
    if (size > m_maxBody - m_body.size())
        return fail(Fault::BodyTooLarge);
    m_length = size;
    m_part = size == 0 ? Part::Trailer : Part::ChunkData;
    return true;
}

} // namespace net
