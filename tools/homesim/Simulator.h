#pragma once
/** @brief The two endpoints, directory server and home controller, serving one simulated house. */

#include "Faults.h"
#include "House.h"
#include "HttpServer.h"

#include <QFile>
#include <QObject>
#include <QTimer>

namespace homesim {

struct SimulatorOptions
{
    quint16 directoryPort = 8670;
    quint16 controllerPort = 670;
    QString homeAddress = QStringLiteral("127.0.0.1");
    QString installationId = QStringLiteral("demo");
    quint32 seed = 0;
    bool drift = true;
    int driftIntervalMs = 3000;
    bool raining = false;
    bool sampleSchedule = false;
    QString logFile; // empty: no request log
    Faults faults;
};

class Simulator : public QObject
{
    Q_OBJECT
public:
    explicit Simulator(const SimulatorOptions &options, QObject *parent = nullptr);

    // Opens the request log and both ports; on failure tells why in error.
    bool start(QString *error);
    quint16 directoryPort() const { return m_directory.port(); }
    quint16 controllerPort() const { return m_controller.port(); }

private:
    HttpResponse directoryRequest(const HttpRequest &request);
    HttpResponse controllerRequest(const HttpRequest &request);
    HttpResponse controllerAnswer(bool poll);
    HttpResponse control(const QString &query);
    HttpResponse controlState() const;
    void logRequestLine(const QByteArray &line);

    SimulatorOptions m_options;
    House m_house;
    Faults m_faults;
    HttpServer m_directory;
    HttpServer m_controller;
    QFile m_log;
    QTimer m_driftTimer;
};

} // namespace homesim
