/*
 * Copies bytes both ways between each accepted client and a fresh connection to the target port,
 * all on the thread the loopback server owns. The loop polls the sockets, forwards what is
 * readable, drops pairs that ended and then accepts. A stall is just an atomic deadline:
 * stallFor() sets it from the caller's thread and each round compares it with the clock.
 */
#include "StallingRelay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace {

std::int64_t nowNs()
{
    // The steady clock cannot jump, so a change of the system time neither shortens nor prolongs a
    // stall.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

sockaddr_in loopback(std::uint16_t port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

int connectTo(std::uint16_t port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = loopback(port);
    if (fd >= 0 && connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
        return fd;
    if (fd >= 0)
        close(fd);
    return -1;
}

// Passes what `from` has on to `to`; false when either side has gone.
bool pass(int from, int to)
{
    char buffer[65536];
    const ssize_t got = read(from, buffer, sizeof buffer);
    if (got <= 0)
        return false;
    // A stream socket may take fewer bytes than offered, so the rest is offered again until all of
    // it has gone.
    for (ssize_t sent = 0; sent < got;) {
        const ssize_t n = write(to, buffer + sent, size_t(got - sent));
        if (n <= 0)
            return false;
        sent += n;
    }
    return true;
}

struct Pair
{
    int client;
    int camera;
};

} // namespace

StallingRelay::StallingRelay(std::uint16_t targetPort)
    : targetPort_(targetPort)
{
    server_.start([this] { run(); });
}

void StallingRelay::stallFor(std::chrono::milliseconds duration)
{
    stalledUntilNs_ = nowNs() + std::chrono::duration_cast<std::chrono::nanoseconds>(duration).count();
}

bool StallingRelay::stalled() const { return nowNs() < stalledUntilNs_.load(); }

void StallingRelay::run()
{
    constexpr int kStallPollMs = 5; // how soon a stall's end is noticed
    std::vector<Pair> pairs;
    for (;;) {
        // Read once a round, so that all pairs polled together get the same event mask and
        // timeout.
        const bool holding = stalled();
        std::vector<pollfd> fds{{server_.wakeFd(), POLLIN, 0}, {server_.listener(), POLLIN, 0}};
        for (const Pair &p : pairs) {
            // While stalled, nothing is read, so data piles up in the sockets' buffers.
            fds.push_back({p.client, short(holding ? 0 : POLLIN), 0});
            fds.push_back({p.camera, short(holding ? 0 : POLLIN), 0});
        }
        if (poll(fds.data(), fds.size(), holding ? kStallPollMs : 50) < 0)
            break;
        if (fds[0].revents)
            break;
        // The pairs polled this time come first; a connection accepted now is polled next time.
        for (std::size_t i = 0, polled = 0; polled < fds.size() / 2 - 1; ++polled) {
            // Two fixed entries precede the pairs: with 2 pairs there are 6 entries, 6 / 2 - 1 = 2
            // rounds, and pair 1 sits at entries 4 and 5.
            const pollfd &c = fds[2 + 2 * polled];
            const pollfd &k = fds[3 + 2 * polled];
            bool open = true;
            if (c.revents & (POLLIN | POLLHUP | POLLERR))
                open = pass(pairs[i].client, pairs[i].camera);
            if (open && (k.revents & (POLLIN | POLLHUP | POLLERR)))
                open = pass(pairs[i].camera, pairs[i].client);
            if (open) {
                ++i;
                continue;
            }
            close(pairs[i].client);
            close(pairs[i].camera);
            // i stays put because the next pair moves into this slot, while polled still advances
            // through the poll results.
            pairs.erase(pairs.begin() + std::ptrdiff_t(i));
        }
        if (fds[1].revents & POLLIN) {
            const int client = accept4(server_.listener(), nullptr, nullptr, SOCK_CLOEXEC);
            const int camera = client >= 0 ? connectTo(targetPort_) : -1;
            if (camera >= 0)
                pairs.push_back({client, camera});
            else if (client >= 0)
                close(client);
        }
    }
    // The loop alone owns the pairs, so its end closes those still open.
    for (const Pair &p : pairs) {
        close(p.client);
        close(p.camera);
    }
}
