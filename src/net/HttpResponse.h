#pragma once
/** @brief Reads one HTTP/1.1 response as it arrives, within fixed limits on everything the peer sends. */

#include <QByteArray>
#include <QString>

namespace net {

class HttpResponse
{
public:
    // The status line and header fields together; a status document's answer has a few hundred bytes.
    static constexpr qsizetype maxHeaderBytes = 16 * 1024;
    static constexpr int maxHeaderFields = 64;

    enum class State { Reading, Complete, Failed };
    // Why reading failed: the body limit apart, the peer did not speak HTTP as it should.
    enum class Fault { None, HeaderTooLarge, BodyTooLarge, Malformed, ShorterThanDeclared };

    explicit HttpResponse(qint64 maxBodyBytes) : m_maxBody(maxBodyBytes) {}

    // Takes the next bytes from the connection; returns the state after them. Bytes after a
    // complete response are ignored.
    State feed(const QByteArray &bytes);
    // The connection was closed: a body read to the end of the connection is complete now, any
    // other response that is not complete is broken off.
    State closed();

    State state() const { return m_state; }
    Fault fault() const { return m_fault; }
    QString faultText() const; // for the log

    int status() const { return m_status; }
    QByteArray location() const { return m_location; } // the Location field, if any
    const QByteArray &body() const { return m_body; }

private:
    enum class Part { StatusLine, Fields, Body, ChunkSize, ChunkData, ChunkEnd, Trailer };
    enum class Framing { UntilClose, Length, Chunked };

    bool step();
    bool readLine(QByteArray *line);
    bool statusLine(const QByteArray &line);
    bool field(const QByteArray &line);
    bool fieldsEnd();
    bool takeBody(qint64 upTo);
    bool chunkSize(const QByteArray &line);
    bool fail(Fault fault);
    void complete();

    qint64 m_maxBody;
    State m_state = State::Reading;
    Fault m_fault = Fault::None;
    Part m_part = Part::StatusLine;
    Framing m_framing = Framing::UntilClose;
    QByteArray m_pending;     // received and not yet taken
    qsizetype m_headerBytes = 0;
    int m_fields = 0;
    int m_status = 0;
    qint64 m_length = -1;     // Content-Length, or what is left of the current chunk
    QByteArray m_location;
    QByteArray m_body;
};

} // namespace net
