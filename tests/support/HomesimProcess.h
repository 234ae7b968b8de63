#pragma once
/** @brief Runs build/homesim as a child process on free loopback ports and talks raw HTTP to it. */

#include "SimulatorProcess.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

struct HttpAnswer
{
    bool answered = false; // false: the connection closed without a byte
    int status = 0;
    QByteArray body;

    QJsonDocument json() const { return QJsonDocument::fromJson(body); }
};

// One request, written byte for byte as given, on a connection of its own.
HttpAnswer sendRaw(quint16 port, const QByteArray &request);
HttpAnswer httpGet(quint16 port, const QByteArray &target);

// The value at a path of indices, or undefined past an array's end.
QJsonValue at(const QJsonDocument &doc, const QList<int> &path);

class HomesimProcess
{
public:
    // Starts the simulator with these options and a request log; unless the options name the
    // ports, both endpoints take free ports. True once the ready line has been read.
    bool start(const QStringList &options);

    quint16 directoryPort() const { return m_directoryPort; }
    quint16 controllerPort() const { return m_controllerPort; }
    QStringList logLines() const;

    HttpAnswer lookup(const QByteArray &query) { return httpGet(m_directoryPort, "/Nuvra/nuvra.php" + query); }
    HttpAnswer poll() { return httpGet(m_controllerPort, "/nuvra/nuvra.php"); }
    HttpAnswer command(const QByteArray &command) { return httpGet(m_controllerPort, "/nuvra/nuvra.php?dt=" + command); }
    HttpAnswer control(const QByteArray &query) { return httpGet(m_directoryPort, "/control?" + query); }

private:
    QTemporaryDir m_dir;
    SimulatorProcess m_process;
    quint16 m_directoryPort = 0;
    quint16 m_controllerPort = 0;
};
