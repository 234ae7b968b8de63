// A camera named by host name, against a name server of the test's own: in its namespaces the test
// points the system's resolver at 127.0.0.1, where it answers as a script says (or not at all).
#include "CamsimProcess.h"

#include "camera/LiveStream.h"
#include "camera/RTSPPlayer.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

using camera::RTSPPlayer;

namespace {

constexpr double kSlackSeconds = 3.0; // what a busy machine adds to a limit
const QString kHost = QStringLiteral("kapu-kamera.otthon.test");

// A name server on 127.0.0.1:53 (UDP) that never answers, says no such name, or gives 127.0.0.1.
class NameServer
{
public:
    enum class Mode { Silent, NoSuchName, Loopback };

    explicit NameServer(Mode mode)
        : mode_(mode)
    {
        socket_ = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(53);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        timeval wake{0, 100000};
        ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wake, sizeof wake);
        if (::bind(socket_, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
            ::close(socket_);
            socket_ = -1;
            return;
        }
        thread_ = std::thread([this] { serve(); });
    }
    ~NameServer()
    {
        stopping_ = true;
        if (thread_.joinable())
            thread_.join();
        if (socket_ >= 0)
            ::close(socket_);
    }
    bool listening() const { return socket_ >= 0; }
    int questions() const { return questions_; }

private:
    void serve()
    {
        while (!stopping_) {
            unsigned char query[512];
            sockaddr_in from{};
            socklen_t fromSize = sizeof from;
            const ssize_t size = ::recvfrom(socket_, query, sizeof query, 0, reinterpret_cast<sockaddr *>(&from), &fromSize);
            if (size < 12)
                continue;
            ++questions_;
            if (mode_ == Mode::Silent)
                continue;
            const QByteArray reply = answer(QByteArray(reinterpret_cast<const char *>(query), int(size)));
            ::sendto(socket_, reply.constData(), size_t(reply.size()), 0, reinterpret_cast<sockaddr *>(&from), fromSize);
        }
    }

    // The query with its header made an answer: no such name, or (for an A question) 127.0.0.1.
    QByteArray answer(QByteArray query) const
    {
        const bool askedA = query.size() >= 4 && query.at(query.size() - 3) == 1; // QTYPE A before QCLASS
        const bool give = mode_ == Mode::Loopback && askedA;
        query[2] = char(0x81); // a response, recursion desired
        query[3] = char(mode_ == Mode::NoSuchName ? 0x83 : 0x80); // recursion available; NXDOMAIN or none
        query[6] = 0;
        query[7] = give ? 1 : 0; // answers
        query[8] = query[9] = query[10] = query[11] = 0;
        if (give)
            query += QByteArray::fromHex("c00c" "0001" "0001" "0000003c" "0004" "7f000001");
        return query;
    }

    const Mode mode_;
    int socket_ = -1;
    std::atomic<bool> stopping_ = false;
    std::atomic<int> questions_ = 0;
    std::thread thread_;
};

QString cameraUrlByName()
{
    return CamsimProcess::url(1).replace(QStringLiteral("127.0.0.1"), kHost);
}

double seconds(const QElapsedTimer &timer) { return double(timer.nsecsElapsed()) / 1e9; }

} // namespace

class NameLookupTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    // The test runs as root of its own user, network and mount namespaces (see its CMake entry).
    void initTestCase()
    {
        QFile resolver(dir_.filePath("resolv.conf"));
        QVERIFY(resolver.open(QIODevice::WriteOnly));
        QVERIFY(resolver.write("nameserver 127.0.0.1\noptions timeout:5 attempts:2\n") > 0);
        resolver.close();
        QVERIFY2(::mount(qPrintable(resolver.fileName()), "/etc/resolv.conf", nullptr, MS_BIND, nullptr) == 0,
                 strerror(errno));
    }

    // No answer: the open says so within its own time limit, not the resolver's 10 s.
    void aSilentNameServer_givesItsStatusWithinTheOpenLimit()
    {
        NameServer server(NameServer::Mode::Silent);
        QVERIFY(server.listening());
        QElapsedTimer timer;
        timer.start();
        RTSPPlayer::OpenFailure why = RTSPPlayer::OpenFailure::None;
        QVERIFY(!RTSPPlayer::initWithVideo(cameraUrlByName(), true, nullptr, &why));
        QCOMPARE(why, RTSPPlayer::OpenFailure::NoNameAnswer);
        QVERIFY(server.questions() > 0);
        const double limit = std::chrono::duration<double>(RTSPPlayer::ioTimeLimit).count();
        QVERIFY2(seconds(timer) < limit + kSlackSeconds, qPrintable(QString::number(seconds(timer))));
    }

    // A stream dropped while its name is being looked up ends at once: no thread is left waiting.
    void aStreamWaitingForItsName_endsAtOnce()
    {
        NameServer server(NameServer::Mode::Silent);
        QVERIFY(server.listening());
        for (int i = 0; i < 8; ++i) {
            camera::LiveStream stream(cameraUrlByName(), true, {});
            QTRY_VERIFY_WITH_TIMEOUT(server.questions() > i, 10000);
        }
        // Left to the C library, each would wait for the resolver's 10 s.
        QTRY_COMPARE_WITH_TIMEOUT(camera::LiveStream::endingThreads(), 0, int(kSlackSeconds * 1000));
    }

    void anUnknownName_saysSo()
    {
        NameServer server(NameServer::Mode::NoSuchName);
        QVERIFY(server.listening());
        RTSPPlayer::OpenFailure why = RTSPPlayer::OpenFailure::None;
        QVERIFY(!RTSPPlayer::initWithVideo(cameraUrlByName(), true, nullptr, &why));
        QCOMPARE(why, RTSPPlayer::OpenFailure::NameNotFound);
    }

    // Found: the camera opens at the address the name server gave.
    void aKnownName_opensTheCamera()
    {
        NameServer server(NameServer::Mode::Loopback);
        QVERIFY(server.listening());
        CamsimProcess camsim;
        QVERIFY(camsim.start({"--size", "320x240", "--audio", "none,none,none,none"}));
        const auto reader = RTSPPlayer::initWithVideo(cameraUrlByName(), true);
        QVERIFY(reader);
        QVERIFY(reader->stepFrame());
        QCOMPARE(QSize(reader->sourceWidth(), reader->sourceHeight()), QSize(320, 240));
    }
};

QTEST_GUILESS_MAIN(NameLookupTest)
#include "tst_name_lookup.moc"
