/*
 * Tries a camera login by sending RTSP DESCRIBE requests and reports how it went. start() connects
 * and sends the first request without a login; read() gathers the header of the answer and
 * answered() judges its status. A 401 is answered once, with the authorization answerChallenge()
 * builds from the camera's challenges, and the second answer decides. Socket errors and the
 * deadline also lead to finish(), which reports only the first outcome.
 */
#include "RtspLogin.h"

#include <QCryptographicHash>
#include <QTcpSocket>

#include <algorithm>

namespace net {

RtspLogin::~RtspLogin()
{
    // Set before the socket goes, so that a signal it emits while being deleted finds finish()
    // already shut.
    m_done = true;
    delete m_socket;
}

void RtspLogin::start(const QString &host, quint16 port, const QString &path, const QString &user,
                      const QString &password, bool allowBasic)
{
    m_allowBasic = allowBasic;
    m_user = user;
    m_password = password;
    // Used for the request line and for the digest alike; the camera computes its hash over the
    // same text, so the two must not differ. The login is not part of it.
    m_url = "rtsp://" + host.toUtf8() + ':' + QByteArray::number(port) + path.toUtf8();
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { finish(Outcome::TimedOut); });
    m_deadline.start(timeoutMs);
    m_socket = new QTcpSocket(this);
    // The first request carries no login, since a digest needs the realm and nonce that the
    // camera's 401 brings.
    connect(m_socket, &QTcpSocket::connected, this, [this] { send({}); });
    connect(m_socket, &QTcpSocket::readyRead, this, &RtspLogin::read);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &RtspLogin::failed);
    m_socket->connectToHost(host, port);
}

void RtspLogin::send(const QByteArray &authorization)
{
    // CSeq numbers the requests: 1 for the bare one, 2 for the one with the login.
    QByteArray request = "DESCRIBE " + m_url + " RTSP/1.0\r\nCSeq: " + QByteArray::number(++m_sequence)
                         + "\r\nAccept: application/sdp\r\nUser-Agent: otthon\r\n";
    if (!authorization.isEmpty())
        request += "Authorization: " + authorization + "\r\n";
    m_socket->write(request + "\r\n");
}

// Reads up to the end of an answer's header; its body (the stream's description) is not needed.
void RtspLogin::read()
{
    m_buffer += m_socket->readAll();
    const qsizetype end = m_buffer.indexOf("\r\n\r\n");
    // A header may come in several pieces, so an incomplete one waits for the next readyRead; the
    // limit keeps a peer that never ends it from filling memory.
    if (end < 0) {
        if (m_buffer.size() > maxHeaderBytes)
            finish(Outcome::Broken, QStringLiteral("header too large"));
        return;
    }
    const std::optional<RtspAnswerHead> answer = readAnswerHead(m_buffer.left(end));
    // Emptied before answered(), which may send a second request whose answer is gathered in the
    // same buffer.
    m_buffer.clear();
    if (!answer)
        return finish(Outcome::Broken, QStringLiteral("not an RTSP answer"));
    answered(answer->status, answer->challenges);
}

void RtspLogin::answered(int status, const QList<QByteArray> &challenges)
{
    if (status == 200)
        return finish(Outcome::Accepted);
    if (status == 404)
        return finish(Outcome::NoStream);
    if (status != 401)
        return finish(Outcome::OtherFailure, QStringLiteral("RTSP %1").arg(status));
    // Told apart from a wrong login: the camera offers Basic and no Digest, and the caller did not
    // allow the password to travel readable.
    if (!m_allowBasic && schemeFor(challenges) == LoginScheme::Basic)
        return finish(Outcome::BasicRefused);
    const QByteArray authorization = answerChallenge(challenges, "DESCRIBE", m_url, m_user, m_password, m_allowBasic);
    // The flag is set by the first 401, so a second one means the login was turned down and ends
    // the attempt instead of looping. A challenge that yields no authorization ends the same way.
    if (std::exchange(m_answeredChallenge, true) || authorization.isEmpty())
        return finish(Outcome::WrongLogin);
    send(authorization);
}

void RtspLogin::failed()
{
    switch (m_socket->error()) {
    case QAbstractSocket::HostNotFoundError:
        return finish(Outcome::HostNotFound);
    case QAbstractSocket::ConnectionRefusedError:
        return finish(Outcome::Refused);
    case QAbstractSocket::RemoteHostClosedError:
        return finish(Outcome::Broken, QStringLiteral("closed before its answer"));
    default:
        return finish(Outcome::OtherFailure, m_socket->errorString());
    }
}

void RtspLogin::finish(Outcome outcome, const QString &detail)
{
    // The deadline and a socket error can both arrive; whichever is second stops here.
    if (std::exchange(m_done, true))
        return;
    m_deadline.stop();
    if (m_socket) {
        // Unhooked before abort(), so that closing raises no further handler. deleteLater() is
        // needed because finish() often runs inside a signal of this very socket.
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
    }
    // Reported from the event loop, never from within start().
    QMetaObject::invokeMethod(
        this, [this, outcome, detail] { emit finished(outcome, detail); }, Qt::QueuedConnection);
}

// The value of a parameter of a challenge (name="value" or name=value).
static QByteArray parameter(const QByteArray &challenge, const QByteArray &name)
{
    // Drops the scheme word and looks at each name and value: in Digest realm="cam", nonce="ab"
    // the name nonce gives ab.
    const QList<QByteArray> parts = challenge.mid(challenge.indexOf(' ') + 1).split(',');
    for (const QByteArray &part : parts) {
        // Only the first equals sign separates, so a value ending in "==" stays whole.
        const qsizetype eq = part.indexOf('=');
        if (eq > 0 && part.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0) {
            QByteArray value = part.mid(eq + 1).trimmed();
            // The size check keeps a single quote mark from counting as both the opening and the
            // closing one.
            if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
                value = value.mid(1, value.size() - 2);
            return value;
        }
    }
    // A missing parameter and an empty one look alike to the caller.
    return {};
}

static QByteArray md5Hex(const QByteArray &text)
{
    // Digest hashes the hexadecimal text of earlier hashes, not their raw bytes.
    return QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex();
}

static QByteArray quoted(const QByteArray &value)
{
    QByteArray escaped = value;
    // Backslashes are doubled first; the other way round, those added before quote marks would be
    // doubled too. a"b becomes "a\"b".
    return '"' + escaped.replace('\\', "\\\\").replace('"', "\\\"") + '"';
}

QByteArray answerChallenge(const QList<QByteArray> &challenges, const QByteArray &method, const QByteArray &url,
                           const QString &user, const QString &password, bool allowBasic)
{
    // A line break would end the header early and start another: such a login is answered never.
    if (user.contains(u'\r') || user.contains(u'\n'))
        return {};
    // A camera's words are repeated in the answer: one holding a control character (a line break would
    // start another header) is not answered.
    const auto plain = [](const QByteArray &c) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
        // control characters, refusing a realm with accented letters.
        return std::none_of(c.cbegin(), c.cend(), [](char b) { return uchar(b) < 0x20 || uchar(b) == 0x7f; });
    };
    for (const QByteArray &c : challenges) {
        if (!plain(c))
            continue;
        // Only the classic digest (no qop, MD5): what cameras offer; anything else is not answered.
        if (!isScheme(c, "Digest") || !parameter(c, "qop").isEmpty()
            || !(parameter(c, "algorithm").isEmpty() || parameter(c, "algorithm").compare("MD5", Qt::CaseInsensitive) == 0))
            continue;
        const QByteArray realm = parameter(c, "realm");
        const QByteArray nonce = parameter(c, "nonce");
        const QByteArray ha1 = md5Hex(user.toUtf8() + ':' + realm + ':' + password.toUtf8());
        // The password enters only through ha1; the nonce, method and URL are hashed with it, so
        // the result fits this one request.
        const QByteArray response = md5Hex(ha1 + ':' + nonce + ':' + md5Hex(method + ':' + url));
        return "Digest username=" + quoted(user.toUtf8()) + ", realm=" + quoted(realm) + ", nonce=" + quoted(nonce)
               + ", uri=" + quoted(url) + ", response=" + quoted(response);
    }
    // A second pass of its own, so that a digest that can be answered is preferred wherever it
    // stands in the list. For Basic, "user:pass" is sent as dXNlcjpwYXNz.
    for (const QByteArray &c : challenges) {
        if (allowBasic && isScheme(c, "Basic"))
            return "Basic " + (user.toUtf8() + ':' + password.toUtf8()).toBase64();
    }
    return {};
}

} // namespace net
