#include "JsonHttp.h"

#include "CameraUrls.h"
#include "HttpExchange.h"
#include "Log.h"
#include "Settings.h"
#include "StatusCopy.h"
#include "UrlText.h"

#include "core/AppState.h"

#include <QCoreApplication>
#include <QUrl>

#include <utility>

Q_LOGGING_CATEGORY(lcNet, "home.net")

namespace net {

using core::AppState;

// Logging every failed poll would write a line a second while the house is unreachable:
// only a change between answering and failing, or to another kind of failure, is logged.
static QString lastFailure; // empty while the server answers

JsonHttpEvents &JsonHttpEvents::shared()
{
    static JsonHttpEvents events;
    return events;
}

// A request still under way when the application ends goes with it, and its connection with it.
JsonHttp::JsonHttp()
    : QObject(QCoreApplication::instance())
{
}

void JsonHttp::CommonMethod(const QString &query)
{
    AsyncTavrel(query);
}

QString JsonHttp::directoryLookupUrl()
{
    return Settings::shared().directoryLookupUrl();
}

void JsonHttp::AsyncTavrel(const QString &query)
{
    AppState &state = AppState::shared();
    m_query = query;
    if (state.baseUrl.isEmpty()) {
        m_localAddress = Settings::shared().usableLocalAddress();
        if (!m_localAddress.isEmpty()) {
            send(QStringLiteral("http://") + m_localAddress + state.controllerPath + query, localTryMs);
            return;
        }
        fallBackToDirectory();
        return;
    }
    buildCameraUrls();
    send(state.baseUrl + query, HttpExchange::timeoutMs);
}

void JsonHttp::fallBackToDirectory()
{
    AppState &state = AppState::shared();
    m_localAddress.clear();
    state.settingsMissing = !Settings::shared().canLookUp();
    if (state.settingsMissing) {
        state.silence = core::AppState::Silence::Other;
        didFailWithError(QStringLiteral("no directory server or installation id is set"));
        return;
    }
    send(directoryLookupUrl() + m_query, HttpExchange::timeoutMs);
}

// A query that forms no http URL is refused by the exchange, before any request.
void JsonHttp::send(const QString &url, int timeoutMs)
{
    auto *exchange = new HttpExchange(maxAnswerBytes, this);
    exchange->setTimeout(timeoutMs);
    connect(exchange, &HttpExchange::finished, this, [this, exchange] {
        exchange->deleteLater();
        finished(*exchange);
    });
    exchange->get(QUrl::fromEncoded(url.toUtf8(), QUrl::StrictMode));
}

static core::AppState::Silence silenceOf(HttpExchange::Outcome outcome)
{
    using Silence = core::AppState::Silence;
    switch (outcome) {
    case HttpExchange::Outcome::HostNotFound:
        return Silence::NoSuchHost;
    case HttpExchange::Outcome::Refused:
        return Silence::Refused;
    case HttpExchange::Outcome::TimedOut:
        return Silence::NoAnswer;
    default:
        return Silence::Other;
    }
}

void JsonHttp::finished(const HttpExchange &exchange)
{
    if (!m_localAddress.isEmpty() && exchange.outcome() != HttpExchange::Outcome::Answer) {
        qCInfo(lcNet).noquote() << "the local address does not answer (" + exchange.reason() + "): asking the directory";
        return fallBackToDirectory();
    }
    if (exchange.outcome() != HttpExchange::Outcome::Answer) {
        AppState::shared().silence = silenceOf(exchange.outcome());
        return didFailWithError(exchange.reason());
    }
    _responseData = exchange.body();
    connectionDidFinishLoading();
}

void JsonHttp::connectionDidFinishLoading()
{
    AppState &state = AppState::shared();
    // Every answer but a local address's try replaces the document, JSON or not: the last one goes first,
    // so that a large document is not held twice while the next is decoded.
    if (m_localAddress.isEmpty())
        state.statusDocument.reset();
    std::optional<core::JsonValue> document = core::JsonValue::parse(_responseData);
    countStatus(document);
    if (!m_localAddress.isEmpty()) {
        if (!document)
            return fallBackToDirectory(); // something else answers there
        useLocalAddress();
    }
    if (!std::exchange(lastFailure, QString()).isEmpty())
        qCInfo(lcNet) << "the server answers again";

    state.statusDocument = std::move(document);
    // Said when it begins, not at every poll while it lasts.
    static bool notJsonSaid = false;
    if (!state.statusDocument) {
        if (!std::exchange(notJsonSaid, true))
            qCWarning(lcNet) << "answer is not JSON:" << _responseData.size() << "bytes (said once until a JSON answer)";
        emit JsonHttpEvents::shared().answered(!state.baseUrl.isEmpty());
        emit ended(false);
        deleteLater();
        return;
    }
    if (std::exchange(notJsonSaid, false))
        qCInfo(lcNet) << "the answers are JSON again";
    const bool fromController = !state.baseUrl.isEmpty();
    if (fromController) {
        state.controllerOnline = true;
        state.offlineSince = QDateTime();
        if (core::isStatusDocument(state.statusDocument))
            homeAnswered();
        Feltoltes();
    } else {
        handleDirectoryAnswer();
    }
    emit JsonHttpEvents::shared().answered(!state.baseUrl.isEmpty());
    emit ended(fromController);
    deleteLater();
}

// An answer of the controller's (not a directory's) that holds no status document counts towards
// stale values; a status ends the count.
void JsonHttp::countStatus(const std::optional<core::JsonValue> &document) const
{
    AppState &state = AppState::shared();
    if (state.baseUrl.isEmpty() && m_localAddress.isEmpty())
        return;
    state.answersWithoutStatus = core::isStatusDocument(document) ? 0 : state.answersWithoutStatus + 1;
}

void JsonHttp::useLocalAddress()
{
    setHomeAddress(m_localAddress, AppState::AddressSource::Local);
    buildCameraUrls();
}

// The controller's address from now on, and where it came from; said when it changes.
void JsonHttp::setHomeAddress(const QString &address, AppState::AddressSource source)
{
    AppState &state = AppState::shared();
    if (state.homeAddress != address || state.addressSource != source)
        qCInfo(lcNet).noquote() << (source == AppState::AddressSource::Local ? "home address (local):" : "home address:")
                                << address;
    state.baseUrl = QStringLiteral("http://") + address + state.controllerPath;
    state.homeAddress = address;
    state.addressSource = source;
}

void JsonHttp::handleDirectoryAnswer()
{
    AppState &state = AppState::shared();
    state.controllerOnline = false;
    // Only a text names a host: a number there ([[123.5]]) would be read as some address.
    const auto value = core::readPosition(state.statusDocument, {0, 0});
    const auto address = value && value->isString() ? std::optional(value->toString()) : std::nullopt;
    if (!address || !isHostAddress(*address)) {
        // Polled once a second: say it once, not at every lookup.
        static bool said = false;
        if (!std::exchange(said, true))
            qCWarning(lcNet) << "the directory server gave no usable home address";
        return;
    }
    setHomeAddress(*address, AppState::AddressSource::Directory);
}

void JsonHttp::didFailWithError(const QString &reason)
{
    AppState &state = AppState::shared();
    state.controllerOnline = false;
    // A lost controller is looked for again from the start: the local address first.
    if (!state.baseUrl.isEmpty() && !Settings::shared().usableLocalAddress().isEmpty())
        state.baseUrl.clear();
    if (!state.offlineSince.isValid())
        state.offlineSince = QDateTime::currentDateTime();
    if (std::exchange(lastFailure, reason) != reason)
        qCWarning(lcNet).noquote() << "request failed:" << reason;
    emit JsonHttpEvents::shared().failed();
    emit ended(false);
    deleteLater();
}

void JsonHttp::Feltoltes()
{
    if (!copyStatus())
        return;
    if (const auto setting = failedSetting())
        emit JsonHttpEvents::shared().settingFailed(*setting);
    emit JsonHttpEvents::shared().statusCopied();
}

} // namespace net
