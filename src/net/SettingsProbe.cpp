#include "SettingsProbe.h"

#include "JsonHttp.h"
#include "UrlText.h"

#include "core/AppState.h"
#include "core/JsonValue.h"
#include "core/StatusDocument.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

namespace net {

// The status copy reads a document of at least this many groups.
static constexpr qsizetype statusGroups = 3;

static SettingsProbe::Outcome outcomeOf(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::HostNotFoundError:
        return SettingsProbe::Outcome::HostNotFound;
    case QNetworkReply::ConnectionRefusedError:
        return SettingsProbe::Outcome::Refused;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: // the transfer time-out cancels the request
        return SettingsProbe::Outcome::TimedOut;
    default:
        return SettingsProbe::Outcome::OtherFailure;
    }
}

// The host of "host[:port]".
static QString hostOf(const QString &hostAndPort)
{
    const qsizetype colon = hostAndPort.lastIndexOf(u':');
    return colon > hostAndPort.lastIndexOf(u']') ? hostAndPort.left(colon) : hostAndPort;
}

void SettingsProbe::start(const Settings &settings)
{
    get(settings.directoryLookupUrl(), Peer::Directory, hostOf(settings.directoryHost));
}

void SettingsProbe::get(const QString &url, Peer peer, const QString &host)
{
    m_peer = peer;
    m_host = host;
    QNetworkRequest request(QUrl::fromEncoded(url.toUtf8(), QUrl::StrictMode));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    m_reply = JsonHttp::manager().get(request);
    m_body.clear();
    m_cut.reset();
    QNetworkReply *reply = m_reply;
    // The same bounds as the program's own exchanges: a deadline from the request, a size limit.
    QTimer::singleShot(JsonHttp::timeoutMs, Qt::PreciseTimer, reply, [this, reply] { cut(reply, Outcome::TimedOut); });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        m_body += reply->read(JsonHttp::maxAnswerBytes + 1 - m_body.size());
        if (m_body.size() > JsonHttp::maxAnswerBytes)
            cut(reply, Outcome::TooLarge);
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { answered(reply); });
}

void SettingsProbe::cut(QNetworkReply *reply, Outcome why)
{
    if (reply->isFinished())
        return;
    m_cut = why;
    reply->abort(); // finishes the exchange before it returns
}

void SettingsProbe::answered(QNetworkReply *reply)
{
    reply->deleteLater();
    m_reply.clear();
    if (m_cut) {
        finish(*m_cut);
        return;
    }
    m_body += reply->read(JsonHttp::maxAnswerBytes + 1 - m_body.size());
    if (m_body.size() > JsonHttp::maxAnswerBytes) {
        finish(Outcome::TooLarge);
        return;
    }
    const QByteArray body = m_body;
    // An HTTP error status still carries an answer, as for the program's own exchanges.
    const bool answer = reply->error() == QNetworkReply::NoError
                        || reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    if (!answer) {
        finish(outcomeOf(reply->error()), reply->errorString());
        return;
    }
    if (m_peer == Peer::Directory)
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
    get(QStringLiteral("http://") + address + core::AppState::controllerPath, Peer::Controller, address);
}

void SettingsProbe::controllerAnswered(const QByteArray &body)
{
    const std::optional<core::JsonValue> document = core::JsonValue::parse(body);
    if (!document)
        finish(Outcome::NotJson);
    else if (!document->isArray() || document->size() < statusGroups)
        finish(Outcome::NotStatusDocument);
    else
        finish(Outcome::Success);
}

void SettingsProbe::finish(Outcome outcome, const QString &detail)
{
    emit finished(Result{m_peer, outcome, m_host, detail});
}

} // namespace net
