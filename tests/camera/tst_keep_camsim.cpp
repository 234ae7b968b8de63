// What a household keeps of a camera, against camsim: the snapshot at the camera's own size, and the
// clip of the seconds before the tap and after it (streams and length read back by FFmpeg's probe),
// also on a disk that fills up.
#include "CamsimProcess.h"

#include "camera/LiveStream.h"
#include "camera/Recording.h"
#include "camera/Snapshot.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <memory>

using camera::LiveStream;
using camera::Recording;
using camera::StreamState;

namespace {
constexpr int kDeadlineMs = 20000;

struct Probe
{
    QStringList codecs; // by stream, in order
    double duration = 0;
    int videoPackets = 0;
};

Probe probe(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-count_packets", "-show_entries",
                              "stream=codec_name,codec_type,nb_read_packets:format=duration", "-of", "json", path});
    ffprobe.waitForFinished(30000);
    const QJsonObject root = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
    Probe found;
    for (const QJsonValue &stream : root["streams"].toArray()) {
        found.codecs << stream["codec_name"].toString();
        if (stream["codec_type"].toString() == "video")
            found.videoPackets = stream["nb_read_packets"].toString().toInt();
    }
    found.duration = root["format"].toObject()["duration"].toString().toDouble();
    return found;
}

bool waitLive(LiveStream &stream)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < kDeadlineMs) {
        if (stream.status().state == StreamState::Live && stream.fullPicture().frame)
            return true;
        QTest::qWait(20);
    }
    return false;
}

bool waitEnded(const Recording &recording)
{
    QElapsedTimer timer;
    timer.start();
    while (recording.status().state == Recording::State::Writing && timer.elapsed() < kDeadlineMs)
        QTest::qWait(20);
    return recording.status().state != Recording::State::Writing;
}
} // namespace

class KeepCamsimTest : public QObject
{
    Q_OBJECT

    CamsimProcess camsim;
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        QVERIFY(camsim.start({"--audio", "mulaw,aac,mp3,none"}));
    }

    // Written at the camera's 640 x 480 while the screen's pictures are a tile's; a frozen camera's last
    // picture (the camera stopped) is still there to keep.
    void snapshot_isTheCamerasOwnSize_alsoWhenFrozen()
    {
        LiveStream stream(CamsimProcess::url(1), true, QSize(206, 180));
        QVERIFY(waitLive(stream));
        QVERIFY(QTest::qWaitFor([&] { return !stream.takePicture().isNull(); }, kDeadlineMs));
        camsim.pause();
        QTRY_VERIFY_WITH_TIMEOUT(stream.status().frozenSeconds >= 1, kDeadlineMs);
        LiveStream::FullPicture full = stream.fullPicture();
        QVERIFY(full.frame);
        const QString path = dir.filePath("pictures/otthon/Kapu.jpg");
        auto outcome = std::make_shared<camera::SnapshotOutcome>();
        auto done = std::make_shared<std::atomic<bool>>(false);
        camera::writeSnapshot(std::move(full.frame), path, [outcome, done](camera::SnapshotOutcome result) {
            *outcome = result;
            done->store(true);
        });
        QTRY_VERIFY_WITH_TIMEOUT(done->load(), kDeadlineMs);
        camsim.resume();
        QVERIFY2(outcome->saved, qPrintable(outcome->error));
        const QImage saved(path);
        QCOMPARE(saved.size(), QSize(640, 480));
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files), QStringList{"Kapu.jpg"}); // no leftovers
    }

    // Every sound the cameras send goes into the file as it came, beside the pictures; the file begins
    // with what came before the tap and ends where it was stopped.
    void clip_keepsTheSecondsBefore_andEachSound_data()
    {
        QTest::addColumn<int>("camera");
        QTest::addColumn<QStringList>("codecs");
        QTest::newRow("mu-law") << 1 << QStringList{"h264", "pcm_mulaw"};
        QTest::newRow("AAC") << 2 << QStringList{"h264", "aac"};
        QTest::newRow("MP3") << 3 << QStringList{"h264", "mp3"};
        QTest::newRow("no sound") << 4 << QStringList{"h264"};
    }

    void clip_keepsTheSecondsBefore_andEachSound()
    {
        QFETCH(int, camera);
        QFETCH(QStringList, codecs);
        LiveStream stream(CamsimProcess::url(camera), true, QSize(414, 362));
        QVERIFY(waitLive(stream));
        QTest::qWait(4000); // the seconds before the tap
        const QString path = dir.filePath(QString("clip-%1.mkv").arg(camera));
        std::shared_ptr<Recording> recording = stream.record(path);
        QVERIFY(recording);
        QElapsedTimer after;
        after.start();
        QTest::qWait(2000); // and after it
        recording->stop();
        const double afterSeconds = after.nsecsElapsed() / 1e9;
        QVERIFY(waitEnded(*recording));
        const Recording::Status status = recording->status();
        QCOMPARE(status.state, Recording::State::Finished);
        QVERIFY2(status.preRollSeconds >= 3.0, qPrintable(QString::number(status.preRollSeconds)));
        const Probe file = probe(path);
        QCOMPARE(file.codecs, codecs);
        QVERIFY2(std::abs(file.duration - (status.preRollSeconds + afterSeconds)) <= 0.5,
                 qPrintable(QString("file %1 s, asked %2 + %3 s").arg(file.duration).arg(status.preRollSeconds).arg(afterSeconds)));
    }

    // A full disk ends the clip with a message; what was written before plays.
    void clip_onAFullDisk_stopsAndPlays()
    {
        const QString mount = dir.filePath("small");
        QVERIFY(QDir().mkpath(mount));
        if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=256k", "tmpfs", mount}) != 0)
            QSKIP("cannot mount a small tmpfs here (run by ctest in a namespace of its own)");
        LiveStream stream(CamsimProcess::url(2), true, QSize(414, 362));
        QVERIFY(waitLive(stream));
        QTest::qWait(1000);
        const QString path = mount + "/clip.mkv";
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("recording ended early: No space left on device"));
        std::shared_ptr<Recording> recording = stream.record(path);
        QVERIFY(recording);
        QVERIFY(waitEnded(*recording));
        QCOMPARE(recording->status().state, Recording::State::DiskFull);
        const Probe file = probe(path);
        QCOMPARE(file.codecs, (QStringList{"h264", "aac"}));
        QVERIFY2(file.videoPackets >= 10, qPrintable(QString::number(file.videoPackets)));
        QProcess::execute("umount", {mount});
    }
};

QTEST_GUILESS_MAIN(KeepCamsimTest)
#include "tst_keep_camsim.moc"
