/*
 * Serves one simulated house through two HTTP servers. The directory port turns an installation id
 * into the home address and also takes the run-time control requests; the controller port applies
 * a command to the house and answers its status document. Both handlers work on the same m_house,
 * m_faults and m_options, so a control request shapes the controller answers that follow it. The
 * constructor only wires things up: start() opens the log, then the ports, then starts the timer
 * that moves the readings.
 */
#include "Simulator.h"

#include "Document.h"
#include "Log.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

Q_LOGGING_CATEGORY(lcHomesim, "home.sim")

namespace homesim {

// These two paths differ only in case and are compared byte for byte, so a page request sent to
// the wrong port gets a 404.
static const QByteArray DirectoryPath = "/Nuvra/nuvra.php";
static const QByteArray ControllerPath = "/nuvra/nuvra.php";
static const QByteArray ControlPath = "/control";

static const QByteArray ErrorPage =
    "<!DOCTYPE html>\n<html><head><title>503 Service Unavailable</title></head>\n"
    "<body><h1>Service Unavailable</h1><p>The controller is busy.</p></body></html>\n";

Simulator::Simulator(const SimulatorOptions &options, QObject *parent)
    : QObject(parent),
      m_options(options),
      m_house(options.seed),
      m_faults(options.faults),
      m_directory([this](const HttpRequest &r) { return directoryRequest(r); }),
      m_controller([this](const HttpRequest &r) { return controllerRequest(r); })
{
    m_house.setRaining(options.raining);
    if (options.sampleSchedule)
        m_house.loadSampleSchedule();
    connect(&m_directory, &HttpServer::requestLineReceived, this, &Simulator::logRequestLine);
    connect(&m_controller, &HttpServer::requestLineReceived, this, &Simulator::logRequestLine);
    // Connected here but started by start(), and only when drift is on.
    connect(&m_driftTimer, &QTimer::timeout, this, [this] {
        m_house.drift();
        m_house.followDay(QDateTime::currentMSecsSinceEpoch());
    });
}

bool Simulator::start(QString *error)
{
    // With no file name m_log stays closed, which logRequestLine() takes as logging being off.
    if (!m_options.logFile.isEmpty()) {
        m_log.setFileName(m_options.logFile);
        // Unbuffered, so a line can be read from the file while the simulator is still running;
        // Truncate drops the previous run's lines.
        if (!m_log.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
            *error = QStringLiteral("cannot write the log %1: %2").arg(m_options.logFile, m_log.errorString());
            return false;
        }
    }
    for (auto [server, port] : {std::pair{&m_directory, m_options.directoryPort},
                                std::pair{&m_controller, m_options.controllerPort}}) {
        if (!server->listen(port)) {
            *error = QStringLiteral("cannot listen on 127.0.0.1:%1: %2").arg(port).arg(server->errorString());
            return false;
        }
    }
    // Setting the day's values now spares the first requests from seeing the start values until
    // one whole interval has passed.
    if (m_options.drift) {
        m_house.followDay(QDateTime::currentMSecsSinceEpoch());
        m_driftTimer.start(m_options.driftIntervalMs);
    }
    return true;
}

static std::pair<QByteArray, QByteArray> splitTarget(const QByteArray &target)
{
    // Splits at the first '?', so a later one stays in the query: "/control?a=1?b" gives
    // "/control" and "a=1?b". "/x" and "/x?" both give an empty query.
    const qsizetype q = target.indexOf('?');
    if (q < 0)
        return {target, {}};
    return {target.left(q), target.mid(q + 1)};
}

static QString decoded(const QByteArray &query)
{
    // Percent codes become bytes before the UTF-8 step, so %C3%A1 comes out as one character. A
    // '+' stays a plus sign.
    return QString::fromUtf8(QByteArray::fromPercentEncoding(query));
}

static HttpResponse jsonAnswer(const QJsonDocument &doc)
{
    HttpResponse r;
    r.body = doc.toJson(QJsonDocument::Compact);
    return r;
}

HttpResponse Simulator::directoryRequest(const HttpRequest &request)
{
    const auto [path, query] = splitTarget(request.target);
    // The query is passed on still encoded, because control() must split it at '&' and '=' before
    // decoding; a value holding %26 then stays in one piece.
    if (path == ControlPath)
        return control(QString::fromUtf8(query));
    if (path != DirectoryPath)
        return HttpResponse::text(404, "no such page");
    // The inner array goes in as a value: braces around a lone QJsonArray copy it (clang) where they
    // were meant to nest it.
    if (decoded(query) == QStringLiteral("dt=server:") + m_options.installationId)
        return jsonAnswer(QJsonDocument(QJsonArray{QJsonValue(QJsonArray{m_options.homeAddress})}));
    qCWarning(lcHomesim) << "directory lookup for an unknown installation:" << decoded(query);
    return jsonAnswer(QJsonDocument(QJsonArray{QJsonValue(QJsonArray{})}));
}

HttpResponse Simulator::controllerRequest(const HttpRequest &request)
{
    const auto [path, query] = splitTarget(request.target);
    if (path != ControllerPath)
        return HttpResponse::text(404, "no such page");
    const bool poll = query.isEmpty();
    if (!poll) {
        QString command = decoded(query);
        // The prefix is optional: "dt=light:D1" and "light:D1" reach the house as the same
        // command.
        if (command.startsWith(u"dt="))
            command.remove(0, 3);
        // A refused command is only logged here; the request still gets the usual controller
        // answer.
        if (!m_house.applyCommand(command))
            qCWarning(lcHomesim) << "setting refused:" << command;
    }
    return controllerAnswer(poll);
}

// The command has been applied whatever the fault: only its answer is lost or spoilt.
HttpResponse Simulator::controllerAnswer(bool poll)
{
    HttpResponse r;
    // Set ahead of the early returns, so the latency goes with every kind of fault.
    r.delayMs = m_faults.latencyMs;
    if (m_faults.answer == AnswerFault::Drop) {
        r.drop = true;
        return r;
    }
    if (m_faults.answer == AnswerFault::RedirectLoop) {
        r.status = 302;
        // Points back at the controller page without a query, so a client that follows it arrives
        // as a poll and is redirected again for as long as the fault is set.
        r.location = ControllerPath;
        return r;
    }
    if (m_faults.answer == AnswerFault::NonJson) {
        r.status = 503;
        r.contentType = "text/html; charset=utf-8";
        r.body = ErrorPage;
        return r;
    }
    QJsonArray doc = statusDocument(m_house, m_faults.hiba);
    // Cuts from the end: a limit of 2 leaves groups 0 and 1, and 0 leaves an empty array.
    while (doc.size() > m_faults.groups)
        doc.removeLast();
    // Must come after statusDocument(), so that this answer still carries the failure it retires.
    // An answer to a command, or a shortened one, leaves the report standing.
    if (poll && doc.size() == DocumentGroups)
        m_house.failureReported();
    r.status = m_faults.answer == AnswerFault::HttpError ? 500 : 200;
    r.truncate = m_faults.answer == AnswerFault::Truncated;
    r.body = QJsonDocument(doc).toJson(QJsonDocument::Compact);
    return r;
}

// Reads one value of the control query; false when the text is not a valid value.
template <typename T>
static bool take(const std::optional<T> &parsed, T &into)
{
    // On a bad value the target keeps what it held.
    if (parsed)
        into = *parsed;
    return parsed.has_value();
}

HttpResponse Simulator::control(const QString &query)
{
    // Changes are collected in copies and stored only once every pair has passed:
    // "latency=50&rain=x" answers 400 and leaves the latency alone. With no pairs at all the
    // current settings are simply answered. When a key is repeated, the last value wins.
    Faults next = m_faults;
    bool raining = m_house.raining();
    bool alarmFault = m_house.alarmFault();
    QString address = m_options.homeAddress;
    for (const auto &[key, value] : QUrlQuery(query).queryItems(QUrl::FullyDecoded)) {
        bool ok = false;
        if (key == u"fault") {
            ok = take(answerFaultNamed(value), next.answer);
        } else if (key == u"latency") {
            ok = take(latencyFrom(value), next.latencyMs);
        } else if (key == u"short") {
            ok = take(groupCountFrom(value), next.groups);
        } else if (key == u"hiba") {
            next.hiba = value.isEmpty() ? QString() : cleanSettingName(value);
            ok = true;
        } else if (key == u"rain") {
            ok = take(onOffFrom(value), raining);
        } else if (key == u"alarmfault") {
            ok = take(onOffFrom(value), alarmFault);
        } else if (key == u"address") {
            // Any text at all: plays a directory server that hands out a hostile address.
            address = value;
            ok = true;
        }
        // An unknown key matches no branch above and so is refused just like a bad value.
        if (!ok) {
            qCWarning(lcHomesim) << "control refused:" << key << "=" << value;
            return HttpResponse::text(400, "bad control setting: " + key.toUtf8());
        }
    }
    m_faults = next;
    m_options.homeAddress = address;
    m_house.setRaining(raining);
    m_house.setAlarmFault(alarmFault);
    return controlState();
}

HttpResponse Simulator::controlState() const
{
    // Uses the same keys that control() reads, with the two switches as 1 or 0.
    return jsonAnswer(QJsonDocument(QJsonObject{
        {"fault", answerFaultName(m_faults.answer)},
        {"latency", m_faults.latencyMs},
        {"short", m_faults.groups},
        {"hiba", m_faults.hiba},
        {"rain", m_house.raining() ? 1 : 0},
        {"alarmfault", m_house.alarmFault() ? 1 : 0},
        {"address", m_options.homeAddress},
    }));
}

// Control requests belong to the test harness, not to the traffic under test.
static bool isControlLine(const QByteArray &line)
{
    // "GET /control?rain=1 HTTP/1.1" yields the second word. A line without a space yields an
    // empty target, so it does not count as control and is logged.
    const QByteArray target = line.split(' ').value(1);
    return splitTarget(target).first == ControlPath;
}

void Simulator::logRequestLine(const QByteArray &line)
{
    if (m_log.isOpen() && !isControlLine(line))
        m_log.write(line + '\n');
}

} // namespace homesim
