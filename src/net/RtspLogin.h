#pragma once
/** @brief Whether a camera takes the cameras' login: one RTSP DESCRIBE of its stream, answered to a
 *  challenge with the credentials (digest where the camera offers it), nothing played or decoded. */

#include "RtspChallenge.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QTcpSocket;

namespace net {

class RtspLogin : public QObject
{
    Q_OBJECT

public:
    // The whole try may last as long as a camera may take to open.
    static constexpr int timeoutMs = 5000;
    // An answer's header larger than this is no camera's.
    static constexpr qsizetype maxHeaderBytes = 16 * 1024;

    enum class Outcome {
        Accepted,     // the camera described its stream to this login
        WrongLogin,   // the camera refused the user name or password
        BasicRefused, // the camera asks for the password in the clear (basic), which is not allowed
        NoStream,     // the camera has no stream at the program's path
        HostNotFound, // the name is not known
        Refused,      // nothing listens at the camera's port
        TimedOut,     // no whole answer within timeoutMs
        Broken,       // the answer is not RTSP, too large, or cut off
        OtherFailure, // another status or transport failure (detail says which)
    };
    Q_ENUM(Outcome)

    using QObject::QObject;
    ~RtspLogin() override;

    // `finished` follows once, never from within this call. Ends with its owner; nothing is
    // reported after. Without `allowBasic` a camera that offers only basic gets no password.
    void start(const QString &host, quint16 port, const QString &path, const QString &user, const QString &password,
               bool allowBasic);

signals:
    void finished(net::RtspLogin::Outcome outcome, const QString &detail);

private:
    void send(const QByteArray &authorization);
    void read();
    void answered(int status, const QList<QByteArray> &challenges);
    void failed();
    void finish(Outcome outcome, const QString &detail = {});

    QPointer<QTcpSocket> m_socket;
    QTimer m_deadline;
    QByteArray m_url;
    QString m_user;
    QString m_password;
    QByteArray m_buffer;
    int m_sequence = 0;
    bool m_allowBasic = false;
    bool m_answeredChallenge = false;
    bool m_done = false;
};

// The Authorization header's value that answers a camera's challenge ("Digest realm=... nonce=..."
// or "Basic realm=..."), for a request (method, URL); empty when no challenge is one it can answer.
// Digest is chosen over basic when both are offered: the password itself never travels then. Basic is
// answered only where `allowBasic` says so.
QByteArray answerChallenge(const QList<QByteArray> &challenges, const QByteArray &method, const QByteArray &url,
                           const QString &user, const QString &password, bool allowBasic);

} // namespace net
