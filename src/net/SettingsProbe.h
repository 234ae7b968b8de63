#pragma once
/** @brief Tries settings before they are saved: asks the directory for the home address, the controller
 *  for one status document, then the first camera whether it takes the cameras' login. */

#include "RtspLogin.h"
#include "Settings.h"

#include <QByteArray>
#include <QObject>

namespace net {

class HttpExchange;

class SettingsProbe : public QObject
{
    Q_OBJECT

public:
    // Which peer the outcome is about.
    enum class Peer { Directory, Controller, Camera };
    enum class Outcome {
        Success,             // the controller sent a status document and the first camera took the login
        HostNotFound,        // the peer's name is not known
        Refused,             // nothing listens at the peer's port
        TimedOut,            // no answer within JsonHttp::timeoutMs
        OtherFailure,        // the exchange broke another way (detail says how)
        NotJson,             // the answer is not JSON
        UnknownInstallation, // the directory gave no home address for the identifier
        BadAddress,          // the directory's home address is not a host name or address
        NotStatusDocument,   // the controller's JSON is not a status document
        TooLarge,            // the answer is larger than any the program reads
        Broken,              // the answer was cut off or is not HTTP
        RedirectLoop,        // the peer redirects the request round and round
        WrongLogin,          // the camera refused the user name or password
        BasicRefused,        // the camera asks for the password in the clear, which the settings do not allow
        NoStream,            // the camera has no stream where the program looks for it
    };
    Q_ENUM(Outcome)

    struct Result
    {
        Peer peer = Peer::Directory;
        Outcome outcome = Outcome::OtherFailure;
        QString host;   // the peer's host (the home address for the controller; host:port for a camera)
        QString detail; // the transport's own words for OtherFailure
    };

    using QObject::QObject;

    // Starts the two exchanges (the settings' host must be usable); `finished` follows once.
    void start(const Settings &settings);
    bool isRunning() const { return m_exchange != nullptr || m_camera != nullptr; }

signals:
    void finished(const net::SettingsProbe::Result &result);

private:
    void get(const QString &url, Peer peer, const QString &host);
    void answered();
    void directoryAnswered(const QByteArray &body);
    void controllerAnswered(const QByteArray &body);
    void askCamera();
    void cameraAnswered(RtspLogin::Outcome outcome, const QString &detail);
    void finish(Outcome outcome, const QString &detail = {});

    HttpExchange *m_exchange = nullptr; // a child: it ends with the probe
    RtspLogin *m_camera = nullptr;      // a child too
    Peer m_peer = Peer::Directory;
    QString m_host;
    QString m_address; // the home address the directory gave
    QString m_user;
    QString m_password;
    bool m_allowBasic = false;
};

} // namespace net
