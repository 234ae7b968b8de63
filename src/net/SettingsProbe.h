#pragma once
/** @brief Tries settings before they are saved: asks the directory for the home address, then the controller for one status document. */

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
    enum class Peer { Directory, Controller };
    enum class Outcome {
        Success,             // the controller sent a status document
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
    };
    Q_ENUM(Outcome)

    struct Result
    {
        Peer peer = Peer::Directory;
        Outcome outcome = Outcome::OtherFailure;
        QString host;   // the peer's host (the home address for the controller)
        QString detail; // the transport's own words for OtherFailure
    };

    using QObject::QObject;

    // Starts the two exchanges (the settings' host must be usable); `finished` follows once.
    void start(const Settings &settings);
    bool isRunning() const { return m_exchange != nullptr; }

signals:
    void finished(const net::SettingsProbe::Result &result);

private:
    void get(const QString &url, Peer peer, const QString &host);
    void answered();
    void directoryAnswered(const QByteArray &body);
    void controllerAnswered(const QByteArray &body);
    void finish(Outcome outcome, const QString &detail = {});

    HttpExchange *m_exchange = nullptr; // a child: it ends with the probe
    Peer m_peer = Peer::Directory;
    QString m_host;
};

} // namespace net
