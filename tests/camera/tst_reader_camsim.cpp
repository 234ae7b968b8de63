// The stream reader against camsim's cameras over loopback (in a network namespace of the test's own).
#include "CameraTestSupport.h"
#include "CamsimProcess.h"
#include "ReaderTools.h"

#include "camera/LiveStream.h"
#include "camera/RTSPPlayer.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QSignalSpy>
#include <QTest>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <limits>
#include <optional>

using camera::ReaderTools;
using camera::RTSPPlayer;

namespace {

// The bars in the upper two thirds of camsim's smpte pattern, left to right.
const QList<QColor> kBars{{255, 255, 255}, {255, 255, 0}, {0, 255, 255}, {0, 255, 0},
                          {255, 0, 255},   {255, 0, 0},   {0, 0, 255}};
constexpr int kColourTolerance = 40; // chroma subsampling and the encoder blur the bars a little
// Beyond the reader's own limit: what a slow machine adds to a step that gives up.
constexpr double kSlackSeconds = 3.0;

bool near(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) <= kColourTolerance && std::abs(a.green() - b.green()) <= kColourTolerance
           && std::abs(a.blue() - b.blue()) <= kColourTolerance;
}


const double kIoLimitSeconds = std::chrono::duration<double>(RTSPPlayer::ioTimeLimit).count();

} // namespace

class ReaderCamsimTest : public QObject
{
    Q_OBJECT

private slots:
    void cameras_data();
    void cameras();
    void wrongPassword_givesNoReader();
    void refusedLogin_isNotGuessedAgainByTheNextStream();
    void silentServer_openGivesUpWithinTheTimeLimit();
    void stoppedCamera_stepsEndWithinTheTimeLimit_andKeepTheLastPicture();
    void background_givesKeyPicturesOnly_andNoSound();
};

void ReaderCamsimTest::cameras_data()
{
    QTest::addColumn<int>("camera");
    QTest::addColumn<QString>("audio"); // camsim's audio of the four cameras
    QTest::addColumn<QString>("audioCodec");
    QTest::newRow("1: mu-law") << 1 << "mulaw,aac,mp3,none" << "pcm_mulaw";
    QTest::newRow("2: AAC") << 2 << "mulaw,aac,mp3,none" << "aac";
    QTest::newRow("3: MP3") << 3 << "mulaw,aac,mp3,none" << "mp3";
    QTest::newRow("4: AC-3") << 4 << "mulaw,aac,mp3,ac3" << "ac3";
    QTest::newRow("4: no audio") << 4 << "mulaw,aac,mp3,none" << "";
}

// Right size, the pattern's colours where they belong, a fresh capture clock, audio packets queued.
void ReaderCamsimTest::cameras()
{
    QFETCH(int, camera);
    QFETCH(QString, audio);
    QFETCH(QString, audioCodec);
    CamsimProcess camsim;
    QVERIFY(camsim.start({"--pattern", "smpte", "--size", "320x240", "--audio", audio}));
    RecordingPlayers players;
    LogCapture log;
    const auto reader = RTSPPlayer::initWithVideo(CamsimProcess::url(camera), true);
    QVERIFY(reader);
    QCOMPARE(QSize(reader->sourceWidth(), reader->sourceHeight()), QSize(320, 240));
    QCOMPARE(reader->duration(), double(std::numeric_limits<qint64>::min()) / 1000000.0); // live
    QCOMPARE(reader->audioStream() >= 0, !audioCodec.isEmpty());

    QVERIFY(reader->stepFrame());
    const QImage image = ReaderTools::rgbImage(*reader);
    QCOMPARE(image.size(), QSize(320, 240));
    for (int i = 0; i < kBars.size(); ++i) {
        const QColor seen = image.pixelColor((2 * i + 1) * 320 / 14, 240 / 3);
        QVERIFY2(near(seen, kBars[i]), qPrintable(QString("bar %1: %2").arg(i).arg(seen.name())));
    }
    const auto captured = captureTime(image);
    QVERIFY(captured);
    QVERIFY2(ageMs(*captured) >= 0 && ageMs(*captured) < 10000, qPrintable(QString::number(ageMs(*captured))));

    // A second of pictures brings audio with it; the player was started once. The stream was not analysed
    // at the open: the codec comes from the session description, MPEG audio's layer from its first frame.
    for (int i = 0; i < 25; ++i)
        QVERIFY(reader->stepFrame());
    if (!audioCodec.isEmpty()) {
        QVERIFY(reader->audioCodecContext());
        QCOMPARE(QString::fromUtf8(avcodec_get_name(reader->audioCodecContext()->codec_id)), audioCodec);
    }
    QCOMPARE(reader->audioPacketQueueCount() > 0, !audioCodec.isEmpty());
    QCOMPARE(players.last ? players.last->starts : 0, audioCodec.isEmpty() ? 0 : 1);
    QVERIFY(!log.everything().contains(CamsimProcess::password));
}

void ReaderCamsimTest::wrongPassword_givesNoReader()
{
    CamsimProcess camsim;
    QVERIFY(camsim.start({}));
    const QString wrong = QStringLiteral("not-the-pw-77");
    LogCapture log;
    QVERIFY(!RTSPPlayer::initWithVideo(CamsimProcess::url(1, wrong), true));
    QCOMPARE(log.libraryErrors(), QStringList{"Couldn't open file\n"});
    QVERIFY(!log.everything().contains(wrong));
}

// A peer that takes the connection and never answers must not hold the caller past the limit.
// A refused login is remembered for its camera: the next stream with it (a switch, a screen opened
// again) waits out the pause after the refusal instead of guessing again; new settings go at once.
void ReaderCamsimTest::refusedLogin_isNotGuessedAgainByTheNextStream()
{
    CamsimProcess camsim;
    QVERIFY(camsim.start({}));
    const QString wrong = CamsimProcess::url(2, QStringLiteral("not-the-pw-78"));
    {
        camera::LiveStream first(wrong, true, {});
        QTRY_COMPARE_WITH_TIMEOUT(first.status().state, camera::StreamState::Refused, 20000);
        QCOMPARE(first.opens(), 1);
    }
    camera::LiveStream again(wrong, true, {});
    QTRY_COMPARE_WITH_TIMEOUT(again.status().state, camera::StreamState::Refused, 20000);
    QCOMPARE(again.opens(), 0);
    QVERIFY(again.status().retryInSeconds > 0);

    camera::LiveStream fixed(CamsimProcess::url(2), true, {});
    QTRY_COMPARE_WITH_TIMEOUT(fixed.status().state, camera::StreamState::Live, 20000);
}

void ReaderCamsimTest::silentServer_openGivesUpWithinTheTimeLimit()
{
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    const QString url = QStringLiteral("rtsp://u:p@127.0.0.1:%1/Streaming/Channels/2").arg(silent.serverPort());
    LogCapture log;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!RTSPPlayer::initWithVideo(url, true));
    QVERIFY2(secondsSince(timer) < kIoLimitSeconds + kSlackSeconds, qPrintable(QString::number(secondsSince(timer))));
    QCOMPARE(log.libraryErrors(), QStringList{"Couldn't open file\n"});
}

void ReaderCamsimTest::stoppedCamera_stepsEndWithinTheTimeLimit_andKeepTheLastPicture()
{
    CamsimProcess camsim;
    QVERIFY(camsim.start({"--size", "320x240"}));
    const auto reader = RTSPPlayer::initWithVideo(CamsimProcess::url(4), true);
    QVERIFY(reader);
    for (int i = 0; i < 10; ++i)
        QVERIFY(reader->stepFrame());
    camsim.pause();
    QElapsedTimer sinceStop;
    sinceStop.start();
    double longestStep = 0;
    QImage last = ReaderTools::rgbImage(*reader);
    for (;;) {
        QElapsedTimer step;
        step.start();
        const bool stepped = reader->stepFrame();
        longestStep = std::max(longestStep, secondsSince(step));
        if (!stepped)
            break;
        last = ReaderTools::rgbImage(*reader);
        QVERIFY2(secondsSince(sinceStop) < 2 * kIoLimitSeconds, "pictures keep coming from a stopped camera");
    }
    QVERIFY2(longestStep < kIoLimitSeconds + kSlackSeconds, qPrintable(QString::number(longestStep)));
    QCOMPARE(ReaderTools::rgbImage(*reader), last);
}

// Covered, a reader gives key pictures only (camsim sends one a second) and queues no sound; back in
// front it gives the next key picture, then every picture and the sound again.
void ReaderCamsimTest::background_givesKeyPicturesOnly_andNoSound()
{
    CamsimProcess camsim;
    QVERIFY(camsim.start({"--size", "320x240"}));
    RecordingPlayers players; // takes no packets: the queue only grows
    const auto reader = RTSPPlayer::initWithVideo(CamsimProcess::url(1), true);
    QVERIFY(reader);
    QVERIFY(reader->stepFrame());
    constexpr double kKeyApart = 0.96; // a second, less a picture's worth of the clock's wobble

    reader->setInBackground(true);
    QVERIFY(reader->stepFrame()); // the next key picture
    double last = reader->pictureTime();
    const int queued = reader->audioPacketQueueCount();
    for (int i = 0; i < 2; ++i) {
        QVERIFY(reader->stepFrame());
        QVERIFY2(reader->pictureTime() - last >= kKeyApart, qPrintable(QString::number(reader->pictureTime() - last)));
        last = reader->pictureTime();
    }
    QCOMPARE(reader->audioPacketQueueCount(), queued);

    reader->setInBackground(false);
    QVERIFY(reader->stepFrame());
    QVERIFY2(reader->pictureTime() - last >= kKeyApart, qPrintable(QString::number(reader->pictureTime() - last)));
    last = reader->pictureTime();
    QVERIFY(reader->stepFrame());
    QVERIFY2(reader->pictureTime() - last < 0.1, qPrintable(QString::number(reader->pictureTime() - last)));
    QTRY_VERIFY_WITH_TIMEOUT((reader->stepFrame(), reader->audioPacketQueueCount() > queued), 10000);
}

QTEST_GUILESS_MAIN(ReaderCamsimTest)
#include "tst_reader_camsim.moc"
