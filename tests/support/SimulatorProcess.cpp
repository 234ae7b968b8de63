#include "SimulatorProcess.h"

#include <QDeadlineTimer>

#include <sys/prctl.h>

#include <csignal>

namespace {
// Generous: the machine may be busy building; nothing here waits this long when all is well.
constexpr int kDeadlineMs = 15000;
} // namespace

SimulatorProcess::~SimulatorProcess()
{
    if (!running())
        return;
    process_.terminate();
    if (!process_.waitForFinished(kDeadlineMs))
        process_.kill();
}

std::optional<QString> SimulatorProcess::start(const QString &program, const QStringList &arguments,
                                               const QRegularExpression &ready)
{
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A test that dies (a crash, a sanitizer) takes the simulator with it instead of leaving it running.
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process_.start(QStringLiteral(OTTHON_BUILD_DIR "/") + program, arguments);
    const QDeadlineTimer deadline(kDeadlineMs);
    QString out;
    while (!deadline.hasExpired() && running()) {
        process_.waitForReadyRead(int(deadline.remainingTime()));
        out += QString::fromUtf8(process_.readAllStandardOutput());
        if (ready.match(out).hasMatch()) {
            output_ = out;
            return out;
        }
    }
    return std::nullopt;
}

QString SimulatorProcess::output()
{
    output_ += QString::fromUtf8(process_.readAllStandardOutput());
    return output_;
}
