// End to end: camsim's cameras send a tone in mu-law, AAC, MP3 and AC-3; the client reads each stream and
// plays its sound into a PulseAudio null sink started here, whose recording must hold that tone, and
// nothing once the reader is dropped (as the camera screens drop it when they are left). Where no
// server can start, the output queue's capture hook hears the sound instead.
#include "AudioTestSupport.h"
#include "CameraTestSupport.h"
#include "CamsimProcess.h"
#include "PulseServer.h"

#include "camera/RTSPPlayer.h"
#include "camera/SoundOutput.h"
#include "camera/audio/AudioStreamer.h"

#include <QSignalSpy>
#include <QTest>

using namespace camera;

namespace {

constexpr double kCamsimToneHz = 440; // audiotestsrc's tone, which camsim sends unchanged
constexpr int kDeadlineMs = 60000; // a null sink starts with a latency of seconds; the machine may be busy
constexpr double kLoud = 0.05; // camsim's tone is at 0.8 of full scale
constexpr double kQuiet = 0.005;
constexpr double kHeardSeconds = 3.0;
constexpr double kSettleSeconds = 0.5; // what the sink and the recorder still held when the reader went
constexpr double kSilentSeconds = 1.0;
// Gaps a listener notices: none as long as those a lost buffer made (0.1 to 0.2 s, several a second);
// one short one is what a machine busy with other tests may cause now and then.
constexpr double kLongestGapSeconds = 0.08;
constexpr int kMostGapsOver40ms = 1;

// The recording from `from` on, as seconds of it.
double secondsAfter(const std::vector<float> &samples, std::size_t from, int rate)
{
    return samples.size() > from ? double(samples.size() - from) / rate : 0.0;
}

} // namespace

class AudioCamsimTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cameraTone_isHeard_untilTheReaderIsDropped_data();
    void cameraTone_isHeard_untilTheReaderIsDropped();
    void soundServerEnds_soundKeepsTimeWithoutIt(); // last: it ends the server

private:
    std::vector<float> heard() const;
    int heardRate() const;

    PulseServer pulse_;
    bool pulseRuns_ = false;
    std::unique_ptr<PcmRecorder> hook_; // only where no server runs
    CamsimProcess camsim_;
};

void AudioCamsimTest::initTestCase()
{
    pulseRuns_ = pulse_.start() && pulse_.keepSinkRunning() && pulse_.startRecording();
    if (!pulseRuns_) {
        qWarning("no PulseAudio server could start here: listening through the output queue's capture hook");
        hook_ = std::make_unique<PcmRecorder>();
    }
    QVERIFY(camsim_.start({"--size", "320x240", "--audio", "mulaw,aac,mp3,ac3"}));
    installAudioPlayer();
}

void AudioCamsimTest::cleanupTestCase() { RTSPPlayer::setAudioPlayerFactory(nullptr); }

std::vector<float> AudioCamsimTest::heard() const { return pulseRuns_ ? pulse_.recorded() : hook_->samples(); }
int AudioCamsimTest::heardRate() const { return pulseRuns_ ? PulseServer::kRecordRate : hook_->sampleRate(); }

void AudioCamsimTest::cameraTone_isHeard_untilTheReaderIsDropped_data()
{
    QTest::addColumn<int>("camera");
    QTest::newRow("1: mu-law") << 1;
    QTest::newRow("2: AAC") << 2;
    QTest::newRow("3: MP3") << 3;
    QTest::newRow("4: AC-3") << 4;
}

void AudioCamsimTest::cameraTone_isHeard_untilTheReaderIsDropped()
{
    QFETCH(int, camera);
    LogCapture log;
    const int streamsBefore = pulseRuns_ ? pulse_.playingStreams() : 0;
    const std::size_t from = heard().size();
    auto reader = RTSPPlayer::initWithVideo(CamsimProcess::url(camera), true);
    QVERIFY(reader);

    // The screens step the reader from their frame timers; here the test does, until the tone is heard.
    const QDeadlineTimer deadline(kDeadlineMs);
    std::vector<float> sound;
    while (loudSeconds(sound, heardRate(), kLoud) < kHeardSeconds) {
        QVERIFY2(!deadline.hasExpired(), qPrintable(QString::number(loudSeconds(sound, heardRate(), kLoud))));
        QVERIFY(reader->stepFrame());
        const std::vector<float> all = heard();
        sound.assign(all.begin() + long(std::min(from, all.size())), all.end());
    }
    QVERIFY(reader->audioController());
    QVERIFY2(toneShare(sound, heardRate(), kCamsimToneHz, kLoud) > 0.8,
             qPrintable(QString::number(toneShare(sound, heardRate(), kCamsimToneHz, kLoud))));
    // Whole: the tone does not stop once it has begun.
    const Gap gap = longestGap(sound, heardRate(), kLoud, kQuiet);
    QVERIFY2(gap.seconds <= kLongestGapSeconds && gap.longerThan40ms <= kMostGapsOver40ms,
             qPrintable(QStringLiteral("%1 gaps over 40 ms, the longest %2 s, %3 s after the tone began")
                            .arg(gap.longerThan40ms)
                            .arg(gap.seconds)
                            .arg(gap.at)));
    QCOMPARE(log.cameraLines().filter(pulseRuns_ ? "no sound device" : "audio output:"), QStringList{});

    // Leaving the page drops the reader: its sound stops at once.
    reader.reset();
    if (!pulseRuns_) {
        QVERIFY(!hook_->soundThreadRuns()); // the output queue has gone with the reader
        return;
    }
    const std::size_t droppedAt = heard().size();
    QTRY_COMPARE_WITH_TIMEOUT(pulse_.playingStreams(), streamsBefore, kDeadlineMs);
    QTRY_VERIFY_WITH_TIMEOUT(secondsAfter(heard(), droppedAt, heardRate()) >= kSettleSeconds + kSilentSeconds,
                             kDeadlineMs);
    const std::vector<float> after = heard();
    const auto settled = droppedAt + std::size_t(kSettleSeconds * heardRate());
    QVERIFY2(rms(after, settled, settled + std::size_t(kSilentSeconds * heardRate())) < kQuiet,
             qPrintable(QString::number(rms(after, settled, settled + std::size_t(kSilentSeconds * heardRate())))));
}

// The buffers keep coming back, so the player keeps taking the camera's packets as it would with sound.
void AudioCamsimTest::soundServerEnds_soundKeepsTimeWithoutIt()
{
    if (!pulseRuns_)
        QSKIP("no PulseAudio server runs here to end");
    PcmRecorder handed;
    LogCapture log;
    auto reader = RTSPPlayer::initWithVideo(CamsimProcess::url(1), true);
    QVERIFY(reader && reader->audioController());
    const QDeadlineTimer deadline(kDeadlineMs);
    while (handed.frames() == 0 && !deadline.hasExpired())
        QVERIFY(reader->stepFrame());
    QVERIFY(log.cameraLines().contains("audio output: Null Output"));

    pulse_.kill();
    while (!log.cameraLines().contains("sound device lost: audio keeps time without playing"))
        QVERIFY2(!deadline.hasExpired() && reader->stepFrame(), "the lost device went unnoticed");
    const double lostAt = handed.seconds();
    while (handed.seconds() < lostAt + kHeardSeconds)
        QVERIFY2(!deadline.hasExpired() && reader->stepFrame(), qPrintable(QString::number(handed.seconds())));
    QCOMPARE(static_cast<AudioStreamer *>(reader->audioController())->state(), AudioStreamer::kPlaying);
}

QTEST_GUILESS_MAIN(AudioCamsimTest)
#include "tst_audio_camsim.moc"
