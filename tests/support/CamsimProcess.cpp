/*
 * Starts the camsim simulator with a password file, builds its camera URLs and follows its
 * sessions by parsing what it prints. Nothing is cached: each question about sessions reads the
 * process output again. A pause stops the process with a signal, and the destructor lifts it
 * before the members are destroyed.
 */
#include "CamsimProcess.h"

#include <QFile>

#include <QRegularExpression>

#include <algorithm>
#include <csignal>

namespace {
constexpr int kBasePort = 671; // the tests run in a network namespace of their own
} // namespace

// The simulator goes with its member, once it may run on.
CamsimProcess::~CamsimProcess()
{
    // A stopped process acts on SIGTERM only once it is continued.
    resume();
}

bool CamsimProcess::start(const QStringList &options)
{
    QFile passwordFile(dir_.filePath(QStringLiteral("password")));
    if (!passwordFile.open(QIODevice::WriteOnly) || passwordFile.write(password.toUtf8() + '\n') < 0)
        return false;
    // Closing flushes the buffered password to disk before the simulator reads the file.
    passwordFile.close();
    static const QRegularExpression ready(QStringLiteral("camsim: listening on"));
    const auto out = process_.start(QStringLiteral("camsim"),
                                    QStringList{"--user", user, "--password-file", passwordFile.fileName()} + options,
                                    ready);
    // Output that shows the password fails the start as well.
    return out && !out->contains(password);
}

QString CamsimProcess::url(int camera, const QString &withPassword)
{
    // Each camera has its own port, counted from the base: camera 1 is on 671, camera 4 on 674.
    return QStringLiteral("rtsp://%1:%2@127.0.0.1:%3/Streaming/Channels/2")
        .arg(user, withPassword)
        .arg(kBasePort + camera - 1);
}

QList<int> CamsimProcess::sessionCounts(int camera)
{
    const QRegularExpression told(QStringLiteral("camsim: camera %1: (\\d+) session").arg(camera));
    // The leading 0 keeps last() and max_element valid before anything is reported. Reports of 1,
    // 2, 1 give {0, 1, 2, 1}: one session now, two at most.
    QList<int> counts{0};
    for (auto it = told.globalMatch(process_.output()); it.hasNext();)
        counts.append(it.next().captured(1).toInt());
    return counts;
}

int CamsimProcess::sessions(int camera)
{
    return sessionCounts(camera).last();
}

int CamsimProcess::mostSessions(int camera)
{
    const QList<int> counts = sessionCounts(camera);
    return *std::max_element(counts.begin(), counts.end());
}

void CamsimProcess::pause()
{
    // kill() with process id 0 would stop the caller's own process group, so nothing is sent
    // without a running simulator.
    if (!process_.running())
        return;
    ::kill(static_cast<pid_t>(process_.processId()), SIGSTOP);
    paused_ = true;
}

void CamsimProcess::resume()
{
    if (paused_)
        ::kill(static_cast<pid_t>(process_.processId()), SIGCONT);
    paused_ = false;
}
