// What a camera (whoever answers at the home address) cannot make the reader take: a session
// description larger than any camera's is refused, not allocated and read.
#include "HostileRtspPeer.h"

#include "camera/RTSPPlayer.h"

#include <QTest>

using camera::RTSPPlayer;

class TestHostileCamera : public QObject
{
    Q_OBJECT

private slots:
    void aHugeSessionDescriptionIsRefusedUnread()
    {
        constexpr std::int64_t declared = 100 * 1024 * 1024;
        HostileRtspPeer peer(declared);
        QVERIFY(peer.listening());
        RTSPPlayer::OpenFailure why = RTSPPlayer::OpenFailure::None;
        const auto reader = RTSPPlayer::initWithVideo(QStringLiteral("rtsp://127.0.0.1:%1/Streaming/Channels/2").arg(peer.port()),
                                                      true, nullptr, &why);
        QVERIFY(!reader);
        QCOMPARE(why, RTSPPlayer::OpenFailure::Unreachable);
        QVERIFY(peer.describeAnswered());
        // What the peer wrote before the reader closed: at most what the sockets buffer, not the 100 MB.
        QVERIFY2(peer.descriptionBytesSent() < 16 * 1024 * 1024, qPrintable(QString::number(peer.descriptionBytesSent())));
    }
};

QTEST_GUILESS_MAIN(TestHostileCamera)
#include "tst_hostile_camera.moc"
