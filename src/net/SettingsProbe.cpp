/*
 * Tries the directory, the controller and the first camera in turn, each step beginning only when
 * the one before has succeeded. The first failure ends the try. Both HTTP steps share one path: a
 * request goes out, its answer comes back to a slot, and the peer noted with the request decides
 * how the body is read. The directory's answer supplies the address used for the other two. Peer
 * and host are noted before each request, so the one result sent at the end names the step that
 * was reached.
 */
#include "SettingsProbe.h"

#include "HttpExchange.h"
#include "JsonHttp.h"
#include "CameraUrls.h"
#include "UrlText.h"

#include "core/AppState.h"
#include "core/JsonValue.h"
#include "core/StatusDocument.h"

#include <QUrl>

namespace net {

// Has no default case, so a compiler that checks enum switches can point out an enumerator added
// later. The four grouped at the end have no outcome of their own, and the exchange's reason tells
// them apart.
static SettingsProbe::Outcome outcomeOf(HttpExchange::Outcome outcome)
{
    using Exchange = HttpExchange::Outcome;
    switch (outcome) {
    case Exchange::HostNotFound:
        return SettingsProbe::Outcome::HostNotFound;
    case Exchange::Refused:
        return SettingsProbe::Outcome::Refused;
    case Exchange::TimedOut:
        return SettingsProbe::Outcome::TimedOut;
    case Exchange::TooLarge:
        return SettingsProbe::Outcome::TooLarge;
    case Exchange::Broken:
        return SettingsProbe::Outcome::Broken;
    case Exchange::TooManyRedirects:
        return SettingsProbe::Outcome::RedirectLoop;
    case Exchange::Pending:
    case Exchange::Answer:
    case Exchange::BadUrl:
    case Exchange::Failed:
        break;
    }
    return SettingsProbe::Outcome::OtherFailure;
}

// The host of "host[:port]".
static QString hostOf(const QString &hostAndPort)
{
    // A colon counts only after the last "]": "[fe80::1]:8080" has them at 9 and 8 and gives
    // "[fe80::1]", while "[::1]" has them at 2 and 4 and stays whole. With neither, both are -1
    // and the text is returned unchanged.
    const qsizetype colon = hostAndPort.lastIndexOf(u':');
    return colon > hostAndPort.lastIndexOf(u']') ? hostAndPort.left(colon) : hostAndPort;
}

void SettingsProbe::start(const Settings &settings)
{
    // Copied now because the camera is asked last, long after this call and its reference to the
    // settings have ended.
    m_user = settings.cameraUserName;
    m_password = settings.cameraPassword;
    m_allowBasic = settings.cameraAllowBasic;
    get(settings.directoryLookupUrl(), Peer::Directory, hostOf(settings.directoryHost));
}

// The very exchange the program's polls make, with their limits: "works" means the program will work.
void SettingsProbe::get(const QString &url, Peer peer, const QString &host)
{
    m_peer = peer;
    m_host = host;
    // Null after an answered step; an exchange still running from an earlier start is dropped
    // here, and its connection with it.
    delete m_exchange;
    m_exchange = new HttpExchange(JsonHttp::maxAnswerBytes, this);
    connect(m_exchange, &HttpExchange::finished, this, &SettingsProbe::answered);
    m_exchange->get(QUrl::fromEncoded(url.toUtf8(), QUrl::StrictMode));
}

void SettingsProbe::answered()
{
    const HttpExchange::Outcome outcome = m_exchange->outcome();
    const QByteArray body = m_exchange->body();
    const QString reason = m_exchange->reason();
    // Deleted later, not at once, because this slot runs inside the exchange's own signal.
    // Outcome, body and reason are taken out first.
    m_exchange->deleteLater();
    m_exchange = nullptr;
    // An answer with any HTTP status counts, as for the program's own exchanges.
    if (outcome != HttpExchange::Outcome::Answer)
        finish(outcomeOf(outcome), reason);
    else if (m_peer == Peer::Directory)
        directoryAnswered(body);
    else
        controllerAnswered(body);
}

void SettingsProbe::directoryAnswered(const QByteArray &body)
{
    const std::optional<core::JsonValue> document = core::JsonValue::parse(body);
    if (!document) {
        finish(Outcome::NotJson);
        return;
    }
    const auto value = core::readPosition(*document, {0, 0});
    if (!value) {
        finish(Outcome::UnknownInstallation);
        return;
    }
    // Only a text that is a host is an address, as for the program's own lookups.
    const QString address = value->isString() ? value->toString() : QString();
    if (!isHostAddress(address)) {
        finish(Outcome::BadAddress);
        return;
    }
    // Kept beyond this step, since the camera is reached at the same address.
    m_address = address;
    get(QStringLiteral("http://") + address + core::AppState::controllerPath, Peer::Controller, address);
}

void SettingsProbe::controllerAnswered(const QByteArray &body)
{
    const std::optional<core::JsonValue> document = core::JsonValue::parse(body);
    if (!document)
        finish(Outcome::NotJson);
    else if (!core::isStatusDocument(document))
        finish(Outcome::NotStatusDocument);
    else
        askCamera();
}

// The camera's own answer to the login, as the camera page will open it: nothing is played.
void SettingsProbe::askCamera()
{
    m_peer = Peer::Camera;
    m_host = m_address + u':' + QString::number(firstCameraPort);
    m_camera = new RtspLogin(this);
    connect(m_camera, &RtspLogin::finished, this, &SettingsProbe::cameraAnswered);
    m_camera->start(m_address, firstCameraPort, cameraStreamPath(), m_user, m_password, m_allowBasic);
}

void SettingsProbe::cameraAnswered(RtspLogin::Outcome outcome, const QString &detail)
{
    m_camera->deleteLater();
    m_camera = nullptr;
    using Login = RtspLogin::Outcome;
    // Success is reported from here alone. Only the last case passes the detail on.
    switch (outcome) {
    case Login::Accepted:
        return finish(Outcome::Success);
    case Login::WrongLogin:
        return finish(Outcome::WrongLogin);
    case Login::BasicRefused:
        return finish(Outcome::BasicRefused);
    case Login::NoStream:
        return finish(Outcome::NoStream);
    case Login::HostNotFound:
        return finish(Outcome::HostNotFound);
    case Login::Refused:
        return finish(Outcome::Refused);
    case Login::TimedOut:
        return finish(Outcome::TimedOut);
    case Login::Broken:
        return finish(Outcome::Broken);
    case Login::OtherFailure:
        break;
    }
    finish(Outcome::OtherFailure, detail);
}

void SettingsProbe::finish(Outcome outcome, const QString &detail)
{
    // The result holds copies and nothing is touched after the signal, so a listener may start a
    // new try from its slot.
    emit finished(Result{m_peer, outcome, m_host, detail});
}

} // namespace net
