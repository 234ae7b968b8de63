#include "JsonHttp.h"

#include "Log.h"
#include "Settings.h"
#include "UrlText.h"

#include "core/AppState.h"
#include "ui/Alert.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <utility>

Q_LOGGING_CATEGORY(lcNet, "home.net")

namespace net {

using core::AppState;

// The camera streams answer on these ports of the home address, one camera each.
static constexpr int firstCameraPort = 671;
static const QString cameraPath = QStringLiteral("/Streaming/Channels/2");

// Logging every failed poll would write a line a second while the house is unreachable:
// only a change between answering and failing is logged.
static bool lastExchangeFailed = false;

JsonHttpEvents &JsonHttpEvents::shared()
{
    static JsonHttpEvents events;
    return events;
}

QNetworkAccessManager &JsonHttp::manager()
{
    static QPointer<QNetworkAccessManager> nam;
    if (!nam) {
        // Owned by the application so that it goes before the event loop does.
        nam = new QNetworkAccessManager(QCoreApplication::instance());
        nam->setProxy(QNetworkProxy::NoProxy);
        nam->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    }
    return *nam;
}

JsonHttp::JsonHttp() = default;

void JsonHttp::CommonMethod(const QString &query)
{
    AsyncTavrel(query);
}

QString JsonHttp::directoryLookupUrl()
{
    return Settings::shared().directoryLookupUrl();
}

void JsonHttp::buildCameraUrls()
{
    AppState &state = AppState::shared();
    const Settings &s = Settings::shared();
    const QString credentials = encodeUserInfo(s.cameraUserName) + u':' + encodeUserInfo(s.cameraPassword);
    for (int i = 0; i < int(state.cameraUrls.size()); ++i) {
        state.cameraUrls[size_t(i)] = QStringLiteral("rtsp://") + credentials + u'@' + state.homeAddress + u':'
                                      + QString::number(firstCameraPort + i) + cameraPath;
    }
}

void JsonHttp::AsyncTavrel(const QString &query)
{
    AppState &state = AppState::shared();
    QString base;
    if (state.baseUrl.isEmpty()) {
        if (!Settings::shared().canLookUp()) {
            didFailWithError(QStringLiteral("no directory server or installation id is set"));
            return;
        }
        base = directoryLookupUrl();
    } else {
        base = state.baseUrl;
        buildCameraUrls();
    }

    const QUrl url = QUrl::fromEncoded((base + query).toUtf8(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("http")) {
        didFailWithError(QStringLiteral("the request does not form a valid URL"));
        return;
    }

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setTransferTimeout(timeoutMs);

    m_reply = manager().get(request);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &JsonHttp::didReceiveResponse);
    connect(m_reply, &QNetworkReply::readyRead, this, &JsonHttp::didReceiveData);
    connect(m_reply, &QNetworkReply::finished, this, &JsonHttp::finished);
}

void JsonHttp::didReceiveResponse()
{
    // A new answer begins (after a redirect, for instance): what came before is dropped.
    _responseData = QByteArray();
}

void JsonHttp::didReceiveData()
{
    _responseData.append(m_reply->readAll());
}

// An answer with any HTTP status is an answer: Qt reports 4xx and 5xx statuses as errors of their
// own. Transport failures (refused, closed, time-out, proxy, garbled) have no complete answer.
static bool isAnswer(const QNetworkReply &reply)
{
    const QNetworkReply::NetworkError e = reply.error();
    if (e == QNetworkReply::NoError)
        return true;
    const bool transport = e < QNetworkReply::ContentAccessDenied || e == QNetworkReply::ContentReSendError
                           || e == QNetworkReply::ProtocolUnknownError || e == QNetworkReply::ProtocolFailure;
    return !transport && reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
}

void JsonHttp::finished()
{
    if (isAnswer(*m_reply)) {
        _responseData.append(m_reply->readAll());
        connectionDidFinishLoading();
    } else {
        didFailWithError(m_reply->errorString());
    }
    m_reply->deleteLater();
}

void JsonHttp::connectionDidFinishLoading()
{
    AppState &state = AppState::shared();
    if (lastExchangeFailed)
        qCInfo(lcNet) << "the server answers again";
    lastExchangeFailed = false;

    state.statusDocument = core::JsonValue::parse(_responseData);
    if (!state.statusDocument) {
        qCWarning(lcNet) << "answer is not JSON:" << _responseData.size() << "bytes";
        emit JsonHttpEvents::shared().answered(!state.baseUrl.isEmpty());
        deleteLater();
        return;
    }
    if (!state.baseUrl.isEmpty()) {
        state.controllerOnline = true;
        state.offlineSince = QDateTime();
        Feltoltes();
    } else {
        handleDirectoryAnswer();
    }
    emit JsonHttpEvents::shared().answered(!state.baseUrl.isEmpty());
    deleteLater();
}

void JsonHttp::handleDirectoryAnswer()
{
    AppState &state = AppState::shared();
    state.controllerOnline = false;
    const auto value = core::readPosition(state.statusDocument, {0, 0});
    const auto address = value ? core::valueText(*value) : std::nullopt;
    if (!address || !isHostAddress(*address)) {
        // Polled once a second: say it once, not at every lookup.
        static bool said = false;
        if (!std::exchange(said, true))
            qCWarning(lcNet) << "the directory server gave no usable home address";
        return;
    }
    state.baseUrl = QStringLiteral("http://") + *address + state.controllerPath;
    state.homeAddress = *address;
    qCInfo(lcNet).noquote() << "home address:" << *address;
}

void JsonHttp::didFailWithError(const QString &reason)
{
    AppState &state = AppState::shared();
    state.controllerOnline = false;
    if (!state.offlineSince.isValid())
        state.offlineSince = QDateTime::currentDateTime();
    if (!lastExchangeFailed)
        qCWarning(lcNet).noquote() << "request failed:" << reason;
    lastExchangeFailed = true;
    emit JsonHttpEvents::shared().failed();
    deleteLater();
}

static void copyValue(core::JsonValue &field, std::initializer_list<qsizetype> path)
{
    const auto v = core::readPosition(AppState::shared().statusDocument, path);
    if (v && core::valueText(*v))
        field = *v;
}

static void copyFlag(bool &field, std::initializer_list<qsizetype> path)
{
    const auto v = core::readPosition(AppState::shared().statusDocument, path);
    if (const auto flag = v ? core::flagReading(*v) : std::nullopt)
        field = *flag;
}

static void reportFailedSetting()
{
    const auto &doc = AppState::shared().statusDocument;
    const auto word = core::readPosition(doc, {6, 0});
    if (!word || !word->isString() || word->toString() != QLatin1String("HIBA"))
        return;
    const auto name = core::readPosition(doc, {6, 1});
    const QString nameText = name ? core::valueText(*name).value_or(QString()) : QString();
    ui::AlertCenter::shared().show(QStringLiteral("Sikertelen %1 beállitas!").arg(nameText));
}

void JsonHttp::Feltoltes()
{
    AppState &s = AppState::shared();
    if (s.commandBusy)
        return;
    if (!s.statusDocument || !s.statusDocument->isArray() || s.statusDocument->size() < 3)
        return;
    copyValue(s.outdoorTemperature, {0, 0, 1});
    copyValue(s.airPressure, {0, 5, 1});
    copyValue(s.livingRoomTemperature, {0, 1, 1});
    copyValue(s.guestRoomTemperature, {0, 2, 1});
    copyValue(s.bedroomTemperature, {0, 3, 1});
    copyValue(s.poolTemperature, {0, 10, 1});
    copyFlag(s.gateLocked, {0, 6, 1});
    copyFlag(s.alarmArmed, {0, 7, 1});
    copyFlag(s.alarmFault, {0, 8, 1});
    copyFlag(s.raining, {0, 9, 1});
    copyFlag(s.showerOn, {3, 13, 2});
    copyFlag(s.poolLampOn, {3, 15, 2});
    copyFlag(s.counterCurrentOn, {3, 14, 2});
    s.statusReceived = true;
    reportFailedSetting();
    emit JsonHttpEvents::shared().statusCopied();
}

} // namespace net
