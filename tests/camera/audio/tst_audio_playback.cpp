// A stream with sound, read by the stream reader and played by the audio player through the output
// queue (without a sound device here, so the queue keeps time and the capture hook hears it).
#include "AudioClips.h"
#include "AudioTestSupport.h"
#include "CameraTestSupport.h"

#include "camera/RTSPPlayer.h"
#include "camera/SoundOutput.h"
#include "camera/audio/AudioStreamer.h"

#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

using namespace camera;

namespace {

constexpr int kDeadlineMs = 30000; // the sound plays in real time; the machine may be busy
constexpr double kLoud = 0.02; // the clips' tone is at 1/8 of full scale, an RMS of about 0.09
constexpr double kClipSeconds = 1.5;
constexpr double kHeardSeconds = 1.2; // most of the clip, whatever the codec's start and end add

} // namespace

class AudioPlaybackTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void streamWithSound_isHeard_untilItsAudioIsClosed_data();
    void streamWithSound_isHeard_untilItsAudioIsClosed();
    void closedAudio_startsAgainWithTheNextPacket();

private:
    QTemporaryDir dir_;
};

void AudioPlaybackTest::initTestCase()
{
    QVERIFY(dir_.isValid());
    installAudioPlayer();
}

void AudioPlaybackTest::cleanupTestCase() { RTSPPlayer::setAudioPlayerFactory(nullptr); }

void AudioPlaybackTest::streamWithSound_isHeard_untilItsAudioIsClosed_data()
{
    QTest::addColumn<QString>("encoder");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("samplesPerPacket");
    QTest::newRow("mu-law") << "pcm_mulaw" << 8000 << 160;
    QTest::newRow("AAC") << "aac" << 16000 << 0;
    QTest::newRow("MP3") << "libmp3lame" << 16000 << 0;
}

void AudioPlaybackTest::streamWithSound_isHeard_untilItsAudioIsClosed()
{
    QFETCH(QString, encoder);
    QFETCH(int, sampleRate);
    QFETCH(int, samplesPerPacket);
    const QString path = dir_.filePath(encoder + ".nut");
    QVERIFY(makeToneClip(path, encoder, sampleRate, kClipSeconds, kClipSeconds, samplesPerPacket));

    PcmRecorder recorder;
    LogCapture log;
    auto reader = RTSPPlayer::initWithVideo(path, true);
    QVERIFY(reader && reader->audioController());
    while (reader->stepFrame()) {
    }
    QTRY_VERIFY_WITH_TIMEOUT(loudSeconds(recorder.samples(), recorder.sampleRate(), kLoud) >= kHeardSeconds,
                             kDeadlineMs);
    const std::vector<float> sound = recorder.samples();
    QVERIFY2(toneShare(sound, recorder.sampleRate(), kToneHz, kLoud) > 0.9,
             qPrintable(QString::number(toneShare(sound, recorder.sampleRate(), kToneHz, kLoud))));

    // The stream has ended: the screens close its audio, then drop the reader.
    reader->closeAudio();
    const qint64 framesAtClose = recorder.frames();
    QVERIFY(recorder.soundThreadRuns());
    reader.reset();
    QVERIFY(!recorder.soundThreadRuns()); // the output queue has gone with the reader
    QCOMPARE(recorder.frames(), framesAtClose);
    QCOMPARE(log.cameraLines().filter("Could not"), QStringList{});
}

// After closeAudio the next audio packet read starts the same player and queue again.
void AudioPlaybackTest::closedAudio_startsAgainWithTheNextPacket()
{
    const QString path = dir_.filePath("again.nut");
    QVERIFY(makeToneClip(path, "pcm_mulaw", 8000, 2.0, 2.0, 160));
    PcmRecorder recorder;
    auto reader = RTSPPlayer::initWithVideo(path, true);
    QVERIFY(reader && reader->audioController());
    auto *player = static_cast<AudioStreamer *>(reader->audioController());
    QVERIFY(reader->stepFrame() && reader->stepFrame());
    QTRY_VERIFY_WITH_TIMEOUT(recorder.frames() > 0, kDeadlineMs);

    reader->closeAudio();
    QCOMPARE(player->state(), AudioStreamer::kStopped);
    const qint64 framesAtClose = recorder.frames();
    while (reader->stepFrame()) {
    }
    QCOMPARE(player->state(), AudioStreamer::kPlaying);
    QTRY_VERIFY_WITH_TIMEOUT(recorder.frames() > framesAtClose, kDeadlineMs);
}

QTEST_GUILESS_MAIN(AudioPlaybackTest)
#include "tst_audio_playback.moc"
