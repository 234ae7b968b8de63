// What a camera (whoever answers at the home address) cannot make the reader take: a session
// description larger than any camera's is refused, not allocated and read; a camera that asks for the
// password in the clear gets it only where the settings allow.
#include "HostileRtspPeer.h"

#include "camera/LoginCheck.h"
#include "camera/RTSPPlayer.h"

#include <QTest>

using camera::RTSPPlayer;

Q_DECLARE_METATYPE(RTSPPlayer::OpenFailure)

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

    void thePasswordGoesOnlyAsTheCameraAsks_data()
    {
        QTest::addColumn<QByteArray>("challenge");
        QTest::addColumn<bool>("allowBasic");
        QTest::addColumn<QByteArray>("sent"); // the login's Authorization sent, if any
        QTest::addColumn<RTSPPlayer::OpenFailure>("failure");
        const QByteArray basic = "Authorization: Basic " + QByteArray("nuvra:s3cret").toBase64();
        QTest::newRow("basic, not allowed") << QByteArray(R"(Basic realm="cam")") << false << QByteArray()
                                            << RTSPPlayer::OpenFailure::BasicRefused;
        QTest::newRow("basic, allowed") << QByteArray(R"(Basic realm="cam")") << true << basic
                                        << RTSPPlayer::OpenFailure::Refused;
        QTest::newRow("digest") << QByteArray(R"(Digest realm="cam", nonce="4a1f")") << false
                                << QByteArray("Authorization: Digest username=\"nuvra\"") << RTSPPlayer::OpenFailure::Refused;
    }
    void thePasswordGoesOnlyAsTheCameraAsks()
    {
        QFETCH(QByteArray, challenge);
        QFETCH(bool, allowBasic);
        QFETCH(QByteArray, sent);
        QFETCH(RTSPPlayer::OpenFailure, failure);
        HostileRtspPeer peer(challenge.toStdString());
        QVERIFY(peer.listening());
        camera::allowBasicLogin(allowBasic);
        RTSPPlayer::OpenFailure why = RTSPPlayer::OpenFailure::None;
        const auto reader = RTSPPlayer::initWithVideo(
            QStringLiteral("rtsp://nuvra:s3cret@127.0.0.1:%1/Streaming/Channels/2").arg(peer.port()), true, nullptr, &why);
        camera::allowBasicLogin(false);
        QVERIFY(!reader);
        QCOMPARE(why, failure);
        const QByteArray received = QByteArray::fromStdString(peer.received());
        QVERIFY(received.startsWith("DESCRIBE rtsp://127.0.0.1:")); // asked first, without the login
        QVERIFY2(!received.contains("s3cret"), received.constData());
        if (sent.isEmpty())
            QVERIFY2(!received.contains("Authorization"), received.constData());
        else
            QVERIFY2(received.contains(sent), received.constData());
        if (!sent.startsWith("Authorization: Basic"))
            QVERIFY(!received.contains(QByteArray("nuvra:s3cret").toBase64()));
    }

    // A picture larger than any taken, declared only in the stream (the description has no parameter
    // set), is said to be too large before the decoder meets it: not a stream that "cannot be shown".
    void aPictureTooLargeDeclaredInTheStream_isToldSo()
    {
        HostileRtspPeer peer(HostileRtspPeer::PictureSize{16000, 16000});
        QVERIFY(peer.listening());
        RTSPPlayer::OpenFailure why = RTSPPlayer::OpenFailure::None;
        const auto reader = RTSPPlayer::initWithVideo(QStringLiteral("rtsp://127.0.0.1:%1/Streaming/Channels/2").arg(peer.port()),
                                                      true, nullptr, &why);
        QVERIFY(!reader);
        QCOMPARE(why, RTSPPlayer::OpenFailure::TooLarge);
        QVERIFY(peer.describeAnswered());
    }
};

QTEST_GUILESS_MAIN(TestHostileCamera)
#include "tst_hostile_camera.moc"
