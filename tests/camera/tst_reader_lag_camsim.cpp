// The stream reader against a camsim camera sending faster than it is stepped, or stalled on the way: the
// picture shown stays near the present (over loopback, in a network namespace of the test's own).
#include "CameraTestSupport.h"
#include "CamsimProcess.h"
#include "ReaderTools.h"
#include "StallingRelay.h"

#include "camera/RTSPPlayer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QSignalSpy>
#include <QTest>

using camera::ReaderTools;
using camera::RTSPPlayer;

class ReaderLagTest : public QObject
{
    Q_OBJECT

private slots:
    void fastCamera_shownPictureStaysNearThePresent_data();
    void fastCamera_shownPictureStaysNearThePresent();
};

void ReaderLagTest::fastCamera_shownPictureStaysNearThePresent_data()
{
    QTest::addColumn<int>("camera");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("timerMs");
    QTest::addColumn<int>("stallMs"); // the network stops carrying data this long, 3 s in
    QTest::newRow("30 pictures a second on the full-screen view's 25 ticks") << 4 << 30 << 40 << 0;
    QTest::newRow("25 pictures a second on 10 ticks, with sound") << 1 << 25 << 100 << 0;
    QTest::newRow("a network stall of 2 s, then all that piled up at once") << 4 << 25 << 40 << 2000;
}

// Stepped slower than the camera sends, a reader that showed every picture would fall ever further
// behind (a second for every 5 s in the first row, 3 s in the second). After a stall the pictures that
// piled up are dropped, not shown at the camera's pace for ever after.
void ReaderLagTest::fastCamera_shownPictureStaysNearThePresent()
{
    QFETCH(int, camera);
    QFETCH(int, rate);
    QFETCH(int, timerMs);
    QFETCH(int, stallMs);
    constexpr double kStallAt = 3.0;
    // The first pictures may be as old as the connection; after a stall the reader catches up.
    const double settledAt = stallMs ? kStallAt + stallMs / 1000.0 + 1.5 : 3.0;
    const double runSeconds = settledAt + 5.0;
    // The reader's limit plus what encoding, sending and decoding add on a busy machine.
    const qint64 maxAgeMs = qint64(RTSPPlayer::maxLagSeconds * 1000) + 300;

    CamsimProcess camsim;
    QVERIFY(camsim.start({"--size", "320x240", "--rate", QString::number(rate)}));
    const QUrl direct(CamsimProcess::url(camera));
    StallingRelay relay(std::uint16_t(direct.port()));
    QVERIFY(relay.listening());
    QUrl relayed = direct;
    relayed.setPort(relay.port());
    const auto reader = RTSPPlayer::initWithVideo(relayed.toString(), true);
    QVERIFY(reader);
    QElapsedTimer run;
    run.start();
    qint64 oldestSettled = 0;
    int settledPictures = 0;
    bool ended = false;
    bool stalled = false;
    QTimer frameTimer;
    QEventLoop loop;
    connect(&frameTimer, &QTimer::timeout, [&] {
        if (stallMs && !stalled && secondsSince(run) > kStallAt) {
            relay.stallFor(std::chrono::milliseconds(stallMs));
            stalled = true;
        }
        if (!reader->stepFrame()) {
            ended = true;
            loop.quit();
            return;
        }
        const auto captured = captureTime(ReaderTools::rgbImage(*reader));
        if (captured && secondsSince(run) > settledAt) {
            oldestSettled = std::max(oldestSettled, ageMs(*captured));
            ++settledPictures;
        }
        if (secondsSince(run) > runSeconds)
            loop.quit();
    });
    frameTimer.start(timerMs);
    loop.exec();
    QVERIFY(!ended);
    QVERIFY(settledPictures > 10);
    qInfo("the oldest of %d pictures shown was taken %lld ms before", settledPictures, oldestSettled);
    QVERIFY2(oldestSettled <= maxAgeMs, qPrintable(QString("%1 ms behind").arg(oldestSettled)));
}

QTEST_GUILESS_MAIN(ReaderLagTest)
#include "tst_reader_lag_camsim.moc"
