#pragma once
/** @brief One of the build's simulators (homesim, camsim) as a child process of a test: started until it
 *  says it is ready, stopped with the test, and killed with it should the test die. */

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>

class SimulatorProcess
{
public:
    SimulatorProcess() = default;
    ~SimulatorProcess();
    SimulatorProcess(const SimulatorProcess &) = delete;
    SimulatorProcess &operator=(const SimulatorProcess &) = delete;

    // Starts build/`program` with `arguments` (its errors go to the test's); the output it wrote up to and
    // including the first text matching `ready`, or none when it ended or said nothing of the kind in time.
    std::optional<QString> start(const QString &program, const QStringList &arguments, const QRegularExpression &ready);
    qint64 processId() const { return process_.processId(); }
    // All the simulator has written on its standard output so far.
    QString output();
    bool running() const { return process_.state() != QProcess::NotRunning; }

private:
    QProcess process_;
    QString output_;
};
