#include "CamsimProcess.h"

#include <QDeadlineTimer>
#include <QFile>

#include <sys/prctl.h>

#include <csignal>

namespace {
// Generous: the machine may be busy building; nothing here waits this long when all is well.
constexpr int kDeadlineMs = 15000;
constexpr int kBasePort = 671; // the tests run in a network namespace of their own
} // namespace

CamsimProcess::~CamsimProcess()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    resume();
    process_.terminate();
    if (!process_.waitForFinished(kDeadlineMs))
        process_.kill();
}

bool CamsimProcess::start(const QStringList &options)
{
    QFile passwordFile(dir_.filePath(QStringLiteral("password")));
    if (!passwordFile.open(QIODevice::WriteOnly) || passwordFile.write(password.toUtf8() + '\n') < 0)
        return false;
    passwordFile.close();
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A test that dies (a crash, a sanitizer) takes the simulator with it instead of leaving it running.
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process_.start(QStringLiteral(OTTHON_BUILD_DIR "/camsim"),
                   QStringList{"--user", user, "--password-file", passwordFile.fileName()} + options);
    const QDeadlineTimer deadline(kDeadlineMs);
    QByteArray out;
    while (!deadline.hasExpired() && process_.state() != QProcess::NotRunning) {
        process_.waitForReadyRead(int(deadline.remainingTime()));
        out += process_.readAllStandardOutput();
        if (out.contains("camsim: listening on"))
            return !out.contains(password.toUtf8());
    }
    return false;
}

QString CamsimProcess::url(int camera, const QString &withPassword)
{
    return QStringLiteral("rtsp://%1:%2@127.0.0.1:%3/Streaming/Channels/2")
        .arg(user, withPassword)
        .arg(kBasePort + camera - 1);
}

void CamsimProcess::pause()
{
    ::kill(static_cast<pid_t>(process_.processId()), SIGSTOP);
    paused_ = true;
}

void CamsimProcess::resume()
{
    if (paused_)
        ::kill(static_cast<pid_t>(process_.processId()), SIGCONT);
    paused_ = false;
}
