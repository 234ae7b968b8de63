#include "JsonHttp.h"

#include "HttpExchange.h"
#include "Log.h"
#include "Settings.h"
#include "UrlText.h"

#include "core/AppState.h"
#include "ui/Alert.h"
#include "ui/ScreenText.h"

#include <QCoreApplication>
#include <QUrl>

#include <utility>

Q_LOGGING_CATEGORY(lcNet, "home.net")

namespace net {

using core::AppState;

// The camera streams answer on these ports of the home address, one camera each.
static constexpr int firstCameraPort = 671;
static const QString cameraPath = QStringLiteral("/Streaming/Channels/2");

// Setting names are a word or two; room for more would only push the alert's sentence apart.
static constexpr qsizetype maxSettingNameLength = 80;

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
        state.settingsMissing = !Settings::shared().canLookUp();
        if (state.settingsMissing) {
            didFailWithError(QStringLiteral("no directory server or installation id is set"));
            return;
        }
        base = directoryLookupUrl();
    } else {
        base = state.baseUrl;
        buildCameraUrls();
    }

    // A query that forms no http URL is refused by the exchange, before any request.
    auto *exchange = new HttpExchange(maxAnswerBytes, this);
    connect(exchange, &HttpExchange::finished, this, [this, exchange] { finished(*exchange); });
    exchange->get(QUrl::fromEncoded((base + query).toUtf8(), QUrl::StrictMode));
}

void JsonHttp::finished(const HttpExchange &exchange)
{
    if (exchange.outcome() != HttpExchange::Outcome::Answer)
        return didFailWithError(exchange.reason());
    _responseData = exchange.body();
    connectionDidFinishLoading();
}

void JsonHttp::connectionDidFinishLoading()
{
    AppState &state = AppState::shared();
    if (!std::exchange(lastFailure, QString()).isEmpty())
        qCInfo(lcNet) << "the server answers again";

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
    if (std::exchange(lastFailure, reason) != reason)
        qCWarning(lcNet).noquote() << "request failed:" << reason;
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

// The controller's names of the settings it may report failed, which the alert shows in the texts'
// language ("Zuhany" stays as it is in Hungarian, "neck shower" in English). Another name is shown as the
// controller gives it; a "Lampsett:Zuhany" form is known by its last part.
static QString settingNameText(const QString &name)
{
    static const char *const known[] = {QT_TRANSLATE_NOOP("net::JsonHttp", "Zuhany"),
                                        QT_TRANSLATE_NOOP("net::JsonHttp", "MedenceLampa"),
                                        QT_TRANSLATE_NOOP("net::JsonHttp", "Aramoltato")};
    const QString last = name.section(QLatin1Char(':'), -1);
    for (const char *setting : known) {
        if (last == QLatin1String(setting))
            return QCoreApplication::translate("net::JsonHttp", setting);
    }
    return name;
}

static void reportFailedSetting()
{
    const auto &doc = AppState::shared().statusDocument;
    const auto word = core::readPosition(doc, {6, 0});
    if (!word || !word->isString() || word->toString() != QLatin1String("HIBA"))
        return;
    const auto name = core::readPosition(doc, {6, 1});
    const QString nameText = name ? core::valueText(*name).value_or(QString()) : QString();
    // Cut the name, not the message, so that an absurdly long one still leaves the sentence whole.
    ui::AlertCenter::shared().show(
        QCoreApplication::translate("net::JsonHttp", "Sikertelen %1 beállítás!").arg(ui::screenText(settingNameText(nameText), maxSettingNameLength)));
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
