/*
 * Turns SIGTERM and SIGINT into an ordinary quit: the handler writes a byte to one end of a socket
 * pair, and a notifier on the other end quits from the event loop.
 */
#include "QuitOnSignal.h"

#include "Log.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace shell {
namespace {

int writeEnd = -1;

void onSignal(int)
{
    const char byte = 1;
    // Only what a signal handler may do: one write, whose outcome changes nothing here.
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
}

} // namespace

void quitOnTerminationSignals()
{
    int ends[2];
    // Non-blocking, so the handler cannot hang on a full buffer and the read loop below ends once
    // it is empty.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends) != 0) {
        qCWarning(lcShell, "a stop signal will end the program at once: no pipe for it");
        return;
    }
    // Set before the handlers are installed, since they write to it.
    writeEnd = ends[1];
    auto *notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [fd = ends[0]] {
        char bytes[16];
        while (::read(fd, bytes, sizeof bytes) > 0) {
        }
        qCInfo(lcShell, "stop asked: quitting");
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

} // namespace shell
