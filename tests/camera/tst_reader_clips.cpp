// The stream reader on small clips that ffmpeg makes at the start of the run.
#include "CameraTestSupport.h"
#include "Picture.h"
#include "ReaderTools.h"

#include "camera/FramePool.h"
#include "camera/audio/AudioPacketQueue.h"
#include "camera/RTSPPlayer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

#include <limits>

using camera::ReaderTools;
using camera::RTSPPlayer;

namespace {

// Each use adds one more generated input, and the string after it describes the source. A clip
// with two streams therefore puts these arguments in twice.
const QStringList kLavfi{"-f", "lavfi", "-i"};
// Pictures without B-frames: every video packet completes one picture, so pictures can be counted.
const QStringList kH264{"-c:v", "libx264", "-bf", "0", "-g", "25", "-pix_fmt", "yuv420p"};

// Copies a Matroska clip cut inside its first picture: the stream is declared, no whole picture follows.
bool writeCutInFirstPicture(const QString &clip, const QString &to)
{
    QFile whole(clip);
    QFile cut(to);
    // The source is opened first, so a missing clip leaves no empty target behind.
    if (!whole.open(QIODevice::ReadOnly) || !cut.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = whole.readAll();
    // The length 4 is given because these are raw bytes rather than text. What stands before the
    // first cluster includes the declaration of the stream, which the cut must keep.
    const qsizetype firstCluster = bytes.indexOf(QByteArray("\x1F\x43\xB6\x75", 4));
    const qsizetype length = firstCluster + 32; // the cluster's head, and the first bytes of its first block
    // Without a cluster indexOf gives -1 and length would be 31, so firstCluster > 0 keeps a stub
    // of the header from passing for a clip. The second test makes sure something is really cut
    // off. The write comes last in the chain, so it happens only when both hold.
    return firstCluster > 0 && length < bytes.size() && cut.write(bytes.left(length)) == length;
}

} // namespace

// Checks the reader from opening to end of file on clips that initTestCase makes once in dir_. Qt
// Test runs that slot first and goes no further if it fails, so the other methods can count on
// every clip being there. Each test opens readers of its own and shares only the folder and the
// HOME variable. A test that wants an audio player keeps a RecordingPlayers alive around the open,
// and one that checks messages keeps a LogCapture.
class ReaderClipsTest : public QObject
{
    Q_OBJECT

private:
    // Only builds the path and does not look for the file, which lets the "no such file" row use
    // it too.
    QString clip(const QString &name) const { return dir_.filePath(name); }
    // Gives null when the open fails. Tests that need the reason call initWithVideo themselves
    // with an OpenFailure.
    std::unique_ptr<RTSPPlayer> openClip(const QString &name) { return RTSPPlayer::initWithVideo(clip(name), true); }

    // Deleted with all its clips when the test object goes. It also serves as HOME, so saved
    // pictures land in it.
    QTemporaryDir dir_;

private slots:
    void initTestCase();
    void open_data();
    void open();
    void open_refusesPicturesLargerThanTheLimit();
    void openNoAudioPlayer_releasesAudio();
    void stepFrame_givesEveryPictureOnce_thenFalse();
    void drawPicture_scalesIntoTheScreensPicture();
    void drawPicture_followsAPictureSizeChangeMidStream();
    void savePPMPicture_writesHeaderAndRows();
    void savePPMPicture_skipsAFolderThatCannotBeWritten();
    void duration_ofAnInputWithoutOne_isTheUnsetValue();
    void seekTime_repositionsTheInput();
    void audio_firstPacketsStartThePlayerOnce();
    void audio_closeAudioStopsAndTheNextPacketRestarts();
    void audioQueue_keepsAboutTwoSecondsOfAFile_andSaysSoOnce();
};

void ReaderClipsTest::initTestCase()
{
    QVERIFY(dir_.isValid());
    // Documents go to a folder of the test's own.
    qputenv("HOME", dir_.path().toUtf8());
    // A user-dirs.dirs file in that folder could name a Documents folder outside the test's own
    // HOME.
    qunsetenv("XDG_CONFIG_HOME");
    QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("Documents")));
    const QString testsrc = QStringLiteral("testsrc=size=64x48:rate=25");
    // Five seconds at 25 a second make the 125 pictures that the stepping test counts, and leave
    // room for the seeks to 3 s and 1 s.
    QVERIFY(makeClip(clip("video.mp4"), kLavfi + QStringList{"testsrc2=size=160x120:rate=25", "-t", "5"} + kH264));
    // One flat colour, so a pixel can be checked at any place and after any scaling.
    QVERIFY(makeClip(clip("red.mp4"), kLavfi + QStringList{"color=c=red:size=64x48:rate=25", "-t", "1"} + kH264));
    // Without the two -map options ffmpeg would keep only one of the video streams. The sizes
    // differ so that the test can tell which one the reader took.
    QVERIFY(makeClip(clip("two-video.mkv"),
                     kLavfi + QStringList{testsrc} + kLavfi + QStringList{"testsrc=size=96x64:rate=25"}
                         + QStringList{"-map", "0", "-map", "1", "-t", "1"} + kH264));
    // Made from video.mp4, so it has to come after it. The output is a text file of metadata that
    // the library can open but that holds no stream.
    QVERIFY(makeClip(clip("no-streams.txt"), QStringList{"-i", clip("video.mp4"), "-f", "ffmetadata"}));
    QVERIFY(makeClip(clip("audio.wav"), kLavfi + QStringList{"sine=sample_rate=8000", "-t", "1"}));
    // A codec tag that names no codec: the stream is there, no decoder is.
    QVERIFY(makeClip(clip("video-no-decoder.nut"),
                     kLavfi + QStringList{testsrc, "-t", "1", "-c:v", "mpeg4", "-tag:v", "XXXX", "-strict", "-2"}));
    QVERIFY(makeClip(clip("audio-no-decoder.nut"),
                     kLavfi + QStringList{testsrc} + kLavfi + QStringList{"sine=sample_rate=8000", "-t", "1", "-c:v",
                                                                          "mpeg4", "-c:a", "pcm_s16le", "-tag:a",
                                                                          "XXXX", "-strict", "-2"}));
    // Five seconds of sound are more than the queue keeps of a file, so the queue test is sure to
    // see packets dropped.
    QVERIFY(makeClip(clip("video-audio.mkv"),
                     kLavfi + QStringList{testsrc} + kLavfi
                         + QStringList{"sine=sample_rate=44100", "-t", "5", "-c:a", "aac", "-ac", "1"} + kH264));
    // This clip and the next are MPEG transport streams because those can be joined by appending
    // their bytes, as the size change test does.
    QVERIFY(makeClip(clip("small.ts"), kLavfi + QStringList{testsrc, "-t", "1"} + kH264));
    QVERIFY(makeClip(clip("large.ts"), kLavfi + QStringList{"testsrc=size=96x64:rate=25", "-t", "1"} + kH264));
    // A bare H.264 stream has no container to state a duration, which the duration test needs.
    QVERIFY(makeClip(clip("raw.h264"), kLavfi + QStringList{testsrc, "-t", "1"} + kH264));
    QVERIFY(makeClip(clip("video.mkv"), kLavfi + QStringList{testsrc, "-t", "1"} + kH264));
    QVERIFY(writeCutInFirstPicture(clip("video.mkv"), clip("cut-in-first-picture.mkv")));
    // Just over the limit in pixels (17.6 and 17 million), each side within it: one whose container
    // declares the size, and a bare H.264 stream that tells it only in its coded pictures (as RTSP does).
    QVERIFY(makeClip(clip("huge.mkv"), kLavfi + QStringList{"color=c=red:size=4200x4200:rate=25", "-frames:v", "2",
                                                            "-c:v", "mjpeg", "-q:v", "31"}));
    QVERIFY(makeClip(clip("huge.h264"), kLavfi + QStringList{"color=c=red:size=5000x3400:rate=25", "-frames:v", "2",
                                                             "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"}));
    // Closed, and so flushed, when this method returns, before open() reads it.
    QFile srt(clip("subtitles.srt"));
    QVERIFY(srt.open(QIODevice::WriteOnly));
    srt.write("1\n00:00:00,000 --> 00:00:01,000\nhello\n\n");
}

void ReaderClipsTest::open_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QStringList>("libraryErrors");
    // The complete list in order, not a selection: an extra line fails the row as surely as a
    // missing one.
    QTest::addColumn<QStringList>("cameraLines");
    // Rows that do not open carry -1 here and an empty size. open() returns before it compares
    // either.
    QTest::addColumn<int>("videoStream");
    QTest::addColumn<QSize>("sourceSize");

    const QString video = QStringLiteral("found video stream");
    const QString audio = QStringLiteral("found audio stream");
    // Said once a kind: a description listing a thousand streams once logged a thousand lines.
    QTest::newRow("the later of two video streams is used")
        << "two-video.mkv" << true << QStringList{} << QStringList{video} << 1 << QSize(96, 64);
    QTest::newRow("video and audio")
        << "video-audio.mkv" << true << QStringList{} << QStringList{video, audio, "set up audiodecoder"} << 0
        << QSize(64, 48);
    QTest::newRow("audio without decoder: video plays on")
        << "audio-no-decoder.nut" << true << QStringList{}
        << QStringList{video, audio, "set up audiodecoder", "Not found audio codec."} << 0 << QSize(64, 48);
    QTest::newRow("no such file") << "missing.mp4" << false << QStringList{"Couldn't open file\n"} << QStringList{}
                                  << -1 << QSize();
    QTest::newRow("no streams") << "no-streams.txt" << false << QStringList{} << QStringList{} << -1 << QSize();
    QTest::newRow("neither video nor audio")
        << "subtitles.srt" << false << QStringList{} << QStringList{} << -1 << QSize();
    QTest::newRow("audio only") << "audio.wav" << false << QStringList{} << QStringList{audio, "no video stream"}
                                << -1 << QSize();
    QTest::newRow("video without decoder")
        << "video-no-decoder.nut" << false << QStringList{"Unsupported codec!\n"} << QStringList{video} << -1
        << QSize();
    // As a stream dropped while it opens is left: its probe ends before a picture tells the format.
    QTest::newRow("video whose picture format is never learnt")
        << "cut-in-first-picture.mkv" << false << QStringList{"Unknown picture format\n"} << QStringList{video} << -1
        << QSize();
}

void ReaderClipsTest::open()
{
    QFETCH(QString, clip);
    QFETCH(bool, opens);
    QFETCH(QStringList, libraryErrors);
    QFETCH(QStringList, cameraLines);
    QFETCH(int, videoStream);
    QFETCH(QSize, sourceSize);

    // Has to exist before the open, since a reader opened without it gets no audio player.
    RecordingPlayers players;
    LogCapture log;
    const auto reader = openClip(clip);
    QCOMPARE(reader != nullptr, opens);
    QCOMPARE(log.libraryErrors(), libraryErrors);
    QCOMPARE(log.cameraLines(), cameraLines);
    // The messages were compared above, so a refused clip has had its full check by now.
    if (!reader)
        return;
    QCOMPARE(reader->videoStream(), videoStream);
    QCOMPARE(QSize(reader->sourceWidth(), reader->sourceHeight()), sourceSize);
    // A player exists exactly when the audio decoder opened.
    QCOMPARE(reader->audioController() != nullptr, cameraLines.contains("set up audiodecoder")
                                                       && !cameraLines.contains("Not found audio codec."));
    // Opening is not enough: this step shows that video still plays when the sound has no decoder.
    QVERIFY(reader->stepFrame());
}

// Refused by the size the stream declares, with its own reason, before a picture is decoded.
void ReaderClipsTest::open_refusesPicturesLargerThanTheLimit()
{
    // 4200 x 4200 is 17,640,000 pixels and refused, while 4096 x 4096 and 8192 x 2048 are both
    // 16,777,216 and taken. 8193 x 100 has only 819,300 pixels, so it is the side that refuses it.
    QVERIFY(!camera::isPictureSizeTaken(4200, 4200));
    QVERIFY(!camera::isPictureSizeTaken(16000, 16000));
    QVERIFY(!camera::isPictureSizeTaken(8193, 100));
    QVERIFY(camera::isPictureSizeTaken(4096, 4096));
    QVERIFY(camera::isPictureSizeTaken(8192, 2048));

    for (const auto &[name, size] : {std::pair{"huge.mkv", "4200 x 4200"}, std::pair{"huge.h264", "5000 x 3400"}}) {
        LogCapture log;
        // Starts as None, so TooLarge below can only have come from the open.
        RTSPPlayer::OpenFailure why = RTSPPlayer::OpenFailure::None;
        QVERIFY(!RTSPPlayer::initWithVideo(clip(name), true, nullptr, &why));
        QCOMPARE(why, RTSPPlayer::OpenFailure::TooLarge);
        const QString said = QStringLiteral("Picture too large: %1\n").arg(size);
        // Looks for the line among the others, because further library errors may stand beside it.
        QVERIFY2(log.libraryErrors().contains(said), qPrintable(log.libraryErrors().join('|')));
    }
}

void ReaderClipsTest::openNoAudioPlayer_releasesAudio()
{
    // No RecordingPlayers here, so the reader finds sound in the clip but gets no player for it.
    const auto reader = openClip("video-audio.mkv");
    QVERIFY(reader);
    QVERIFY(!reader->audioController());
    // A second of pictures has sound packets between them. With nobody to take them, they must not
    // pile up in the queue.
    for (int i = 0; i < 25; ++i)
        QVERIFY(reader->stepFrame());
    QCOMPARE(reader->audioPacketQueueCount(), 0);
}

void ReaderClipsTest::stepFrame_givesEveryPictureOnce_thenFalse()
{
    const auto reader = openClip("video.mp4");
    QVERIFY(reader);
    int pictures = 0;
    while (reader->stepFrame())
        ++pictures;
    QCOMPARE(pictures, 5 * 25);
    // Asking again after the end must give false again, not start over or fail.
    QVERIFY(!reader->stepFrame());
    QVERIFY(!ReaderTools::rgbImage(*reader).isNull()); // the last picture stays
}

void ReaderClipsTest::drawPicture_scalesIntoTheScreensPicture()
{
    const auto reader = openClip("red.mp4");
    QVERIFY(reader);
    camera::FramePool pool;
    QImage picture = pool.take(QSize(7, 48)); // an odd width
    QVERIFY(!reader->drawPicture(picture)); // nothing decoded yet
    QVERIFY(reader->stepFrame());
    QVERIFY(reader->drawPicture(picture));
    // The first pixel, a middle one and the last. Column 6 is the one left unpainted if the scaler
    // rounds the odd width 7 down to 6.
    for (const QPoint at : {QPoint(0, 0), QPoint(3, 24), QPoint(6, 47)}) {
        const QColor pixel = picture.pixelColor(at);
        // Red goes through YUV and back, so it comes out near 255, 0, 0 rather than exactly there.
        QVERIFY2(pixel.red() > 230 && pixel.green() < 25 && pixel.blue() < 25, qPrintable(pixel.name()));
    }
}

void ReaderClipsTest::drawPicture_followsAPictureSizeChangeMidStream()
{
    QFile joined(clip("size-change.ts"));
    QVERIFY(joined.open(QIODevice::WriteOnly));
    for (const char *part : {"small.ts", "large.ts"}) {
        QFile in(clip(part));
        QVERIFY(in.open(QIODevice::ReadOnly));
        joined.write(in.readAll());
    }
    // Flushes the joined bytes before the reader opens the file by its path.
    joined.close();
    const auto reader = openClip("size-change.ts");
    QVERIFY(reader);
    QCOMPARE(reader->sourceWidth(), 64);
    camera::FramePool pool;
    QImage picture = pool.take(QSize(64, 48)); // the screen's size stays
    int pictures = 0;
    while (reader->stepFrame()) {
        ++pictures;
        // The target stays 64 x 48 while the source grows to 96 x 64, so the scaling has to be set
        // up anew on the way.
        QVERIFY(reader->drawPicture(picture));
    }
    // The two parts hold 25 pictures each. Forty of the 50 are enough, which leaves room for some
    // lost at the join.
    QVERIFY(pictures >= 40);
    QCOMPARE(reader->sourceWidth(), 96);
}

void ReaderClipsTest::savePPMPicture_writesHeaderAndRows()
{
    const auto reader = openClip("red.mp4");
    QVERIFY(reader);
    QVERIFY(reader->stepFrame());
    camera::Picture picture;
    QVERIFY(ReaderTools::rgbPicture(*reader, QSize(2, 1), picture));
    ReaderTools::savePPMPicture(picture, 2, 1, 7);
    // The pixels that rgbPicture filled in belong to the caller and are not released by the save.
    camera::freePicture(picture);

    QFile file(QDir(dir_.path()).filePath("Documents/image0007.ppm"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("P6\n2 1\n255\n"));
    // The header is 3 + 4 + 4 = 11 bytes long. After it come two pixels of three bytes, 6 in all,
    // so a row is written without padding.
    const QByteArray pixels = bytes.mid(11);
    QCOMPARE(pixels.size(), 6);
    for (int x = 0; x < 2; ++x) {
        QVERIFY(quint8(pixels[3 * x]) > 230);
        QVERIFY(quint8(pixels[3 * x + 1]) < 25 && quint8(pixels[3 * x + 2]) < 25);
    }
}

void ReaderClipsTest::savePPMPicture_skipsAFolderThatCannotBeWritten()
{
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", dir_.filePath("no-such-home").toUtf8());
    // Two pixels in six bytes, then two bytes of padding to match the linesize of 8. The array is
    // on the stack, so this picture must not go to freePicture.
    std::uint8_t row[8] = {1, 2, 3, 4, 5, 6, 0, 0};
    camera::Picture picture;
    picture.data[0] = row;
    picture.linesize[0] = 8;
    LogCapture log;
    ReaderTools::savePPMPicture(picture, 2, 1, 3);
    // Put back before the checks, because a failing QVERIFY leaves the method at once and later
    // tests would run with the wrong HOME.
    qputenv("HOME", home);
    QVERIFY(!QFile::exists(dir_.filePath("no-such-home/Documents/image0003.ppm")));
    QCOMPARE(log.cameraLines().size(), 1); // the path, and nothing more
    QVERIFY(log.cameraLines().first().startsWith("write image file: "));
}

void ReaderClipsTest::duration_ofAnInputWithoutOne_isTheUnsetValue()
{
    const auto reader = openClip("raw.h264");
    QVERIFY(reader);
    // FFmpeg marks an unknown duration with the smallest 64-bit integer. Divided from microseconds
    // into seconds it is about -9.2e12, so a caller can't take every duration for a length.
    QCOMPARE(reader->duration(), double(std::numeric_limits<qint64>::min()) / 1000000.0);
    // This local hides the method clip() for the rest of the test. openClip is a member of its own
    // and still reaches it.
    const auto clip = openClip("video.mp4");
    QVERIFY(clip);
    QCOMPARE(clip->duration(), 5.0);
}

void ReaderClipsTest::seekTime_repositionsTheInput()
{
    const auto reader = openClip("video.mp4");
    QVERIFY(reader);
    QVERIFY(reader->stepFrame());
    QCOMPARE(reader->currentTime(), 0.0);
    // At 25 pictures a second 3.0 s is picture 75 and 1.0 s picture 25, which fall on the key
    // pictures that -g 25 sets. The second seek goes backwards, so pictures decoded after the
    // first must not show up again.
    ReaderTools::seekTime(*reader, 3.0);
    QVERIFY(reader->stepFrame());
    QCOMPARE(reader->currentTime(), 3.0);
    ReaderTools::seekTime(*reader, 1.0);
    QVERIFY(reader->stepFrame());
    QCOMPARE(reader->currentTime(), 1.0);
}

void ReaderClipsTest::audio_firstPacketsStartThePlayerOnce()
{
    RecordingPlayers players;
    const auto reader = openClip("video-audio.mkv");
    QVERIFY(reader && players.last);
    int steps = 0;
    // Ends at the first queued packet or after 25 steps, a second of video. The check after the
    // loop tells which it was.
    while (reader->audioPacketQueueCount() == 0 && steps < 25) {
        QVERIFY(reader->stepFrame());
        ++steps;
        // The start has to come in the same step as the first packet, neither earlier nor later.
        QCOMPARE(players.last->starts, reader->audioPacketQueueCount() > 0 ? 1 : 0);
    }
    QVERIFY(reader->audioPacketQueueCount() > 0);
    for (int i = 0; i < 25; ++i)
        QVERIFY(reader->stepFrame());
    QCOMPARE(players.last->starts, 1);
    // Each queued packet was told to the player, which takes none here (a file's queue drops none so soon).
    QCOMPARE(players.last->queued, reader->audioPacketQueueCount());
}

void ReaderClipsTest::audio_closeAudioStopsAndTheNextPacketRestarts()
{
    RecordingPlayers players;
    const auto reader = openClip("video-audio.mkv");
    QVERIFY(reader && players.last);
    // This loop cannot run forever: at the end of the clip stepFrame gives false and the test
    // fails.
    while (players.last->starts == 0)
        QVERIFY(reader->stepFrame());
    reader->closeAudio();
    QCOMPARE(players.last->stops, 1);
    // Read after closeAudio, so that whatever closing does to the queue is not taken for a new
    // packet.
    const int queued = reader->audioPacketQueueCount();
    while (reader->audioPacketQueueCount() == queued)
        QVERIFY(reader->stepFrame());
    QCOMPARE(players.last->starts, 2);
}

void ReaderClipsTest::audioQueue_keepsAboutTwoSecondsOfAFile_andSaysSoOnce()
{
    RecordingPlayers players;
    LogCapture log;
    const auto reader = openClip("video-audio.mkv");
    QVERIFY(reader && players.last);
    // Reads all five seconds. The recording player takes nothing, so the queue fills to its limit
    // and the rest is turned away.
    while (reader->stepFrame()) {
    }
    // AAC packets carry 1024 samples at 44.1 kHz.
    const double seconds = reader->audioPacketQueueCount() * 1024 / 44100.0;
    // A packet lasts 1024 / 44100 = 0.0232 s, so the queue cannot hit its limit exactly: for two
    // seconds, 86 packets make 1.997 s and an 87th would make 2.020 s. The 0.2 s below the limit
    // is room for about eight packets.
    QVERIFY2(seconds > camera::AudioPacketQueue::fileSeconds - 0.2 && seconds <= camera::AudioPacketQueue::fileSeconds,
             qPrintable(QString::number(seconds)));
    const QStringList drops = log.cameraLines().filter("audio packets are not taken");
    // Well over a hundred packets are turned away in this clip, and they must share one line in
    // the log.
    QCOMPARE(drops.size(), 1);
}

// Runs without a GUI application, so no display is needed. QImage works without one.
QTEST_GUILESS_MAIN(ReaderClipsTest)
#include "tst_reader_clips.moc"
