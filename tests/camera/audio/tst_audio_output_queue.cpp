// The audio output queue on a machine without a sound device: decoded sound reaches the capture hook
// at a device's pace, buffers come back on the queue's own thread, stops and pauses hold.
#include "AudioClips.h"
#include "AudioTestSupport.h"
#include "CameraTestSupport.h"

#include "camera/audio/AudioStreamer.h"
#include "camera/audio/PresentationClock.h"
#include "camera/audio/SoundMute.h"
#include "camera/audio/DecodingOutputQueue.h"

#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

#include <limits>
#include <thread>

extern "C" {
#include <libavcodec/avcodec.h>
}

using namespace camera;

namespace {

constexpr int kDeadlineMs = 20000; // a second of sound plays in a second; the machine may be busy
constexpr double kLoud = 0.02; // the clips' tone is at 1/8 of full scale, an RMS of about 0.09
constexpr std::uint32_t kBufferBytes = 3000;
constexpr std::uint32_t kBufferPackets = 64;

// Hands a clip's packets to a queue in three buffers, as whole packets, and refills each buffer that
// comes back (on the queue's thread) until the packets run out.
class Feeder
{
public:
    explicit Feeder(std::vector<QByteArray> packets)
        : packets_(std::move(packets))
        , testThread_(std::this_thread::get_id())
    {
    }

    static void returned(void *self, AudioOutputQueue *queue, AudioOutputBuffer *buffer)
    {
        auto *feeder = static_cast<Feeder *>(self);
        {
            const std::lock_guard guard(feeder->lock_);
            ++feeder->returned_;
            feeder->onTestThread_ = feeder->onTestThread_ || std::this_thread::get_id() == feeder->testThread_;
        }
        if (feeder->refill)
            feeder->send(*queue, buffer);
    }

    // Allocates the three buffers and sends them; false when a call fails.
    bool begin(AudioOutputQueue &queue)
    {
        for (AudioOutputBuffer *&buffer : buffers) {
            if (queue.allocateBufferWithPacketDescriptions(kBufferBytes, kBufferPackets, &buffer) != 0)
                return false;
        }
        for (AudioOutputBuffer *buffer : buffers)
            if (send(queue, buffer) != 0)
                return false;
        return true;
    }

    // Packs the next packets into `buffer` and enqueues it; 0 also when none are left (not enqueued).
    QueueStatus send(AudioOutputQueue &queue, AudioOutputBuffer *buffer)
    {
        {
            const std::lock_guard guard(lock_);
            buffer->audioDataByteSize = 0;
            buffer->packetDescriptionCount = 0;
            while (next_ < packets_.size() && buffer->packetDescriptionCount < buffer->packetDescriptionCapacity) {
                const QByteArray &packet = packets_[next_];
                if (buffer->audioDataBytesCapacity - buffer->audioDataByteSize < std::uint32_t(packet.size()))
                    break;
                std::memcpy(static_cast<char *>(buffer->audioData) + buffer->audioDataByteSize, packet.data(),
                            std::size_t(packet.size()));
                buffer->packetDescriptions[buffer->packetDescriptionCount++] = {
                    buffer->audioDataByteSize, 0, std::uint32_t(packet.size())};
                buffer->audioDataByteSize += std::uint32_t(packet.size());
                ++next_;
            }
            if (buffer->packetDescriptionCount == 0)
                return 0;
            buffer->playAt = sent_ == 0 ? firstPlayAt.load() : std::numeric_limits<double>::quiet_NaN();
            ++sent_;
        }
        return queue.enqueueBuffer(buffer);
    }

    int returnedCount() const
    {
        const std::lock_guard guard(lock_);
        return returned_;
    }
    // Every packet went out and every buffer that carried them came back.
    bool done() const
    {
        const std::lock_guard guard(lock_);
        return next_ == packets_.size() && returned_ == sent_;
    }
    bool onTestThread() const
    {
        const std::lock_guard guard(lock_);
        return onTestThread_;
    }

    std::array<AudioOutputBuffer *, 3> buffers{};
    std::atomic<bool> refill = true;
    // When the first buffer's sound should be heard (PresentationClock::now's clock); NaN: at once.
    std::atomic<double> firstPlayAt = std::numeric_limits<double>::quiet_NaN();

private:
    mutable std::mutex lock_;
    const std::vector<QByteArray> packets_;
    std::size_t next_ = 0;
    int sent_ = 0;
    int returned_ = 0;
    const std::thread::id testThread_;
    bool onTestThread_ = false;
};

// What the is-running listener was told, with the frames recorded and buffers returned by then.
class RunningLog
{
public:
    RunningLog(const PcmRecorder &recorder, const Feeder &feeder)
        : recorder_(recorder)
        , feeder_(feeder)
    {
    }

    static void listener(void *self, AudioOutputQueue *queue, std::uint32_t propertyId)
    {
        auto *log = static_cast<RunningLog *>(self);
        std::uint32_t running = 99;
        std::uint32_t size = sizeof running;
        const QueueStatus status = queue->getProperty(propertyId, &running, &size);
        const std::lock_guard guard(log->lock_);
        log->values_.push_back(status == 0 ? running : 99);
        log->framesAtLast_ = log->recorder_.frames();
        log->returnedAtLast_ = log->feeder_.returnedCount();
    }

    std::vector<std::uint32_t> values() const
    {
        const std::lock_guard guard(lock_);
        return values_;
    }
    qint64 framesAtLast() const
    {
        const std::lock_guard guard(lock_);
        return framesAtLast_;
    }
    int returnedAtLast() const
    {
        const std::lock_guard guard(lock_);
        return returnedAtLast_;
    }

private:
    const PcmRecorder &recorder_;
    const Feeder &feeder_;
    mutable std::mutex lock_;
    std::vector<std::uint32_t> values_;
    qint64 framesAtLast_ = 0;
    int returnedAtLast_ = 0;
};

AudioStreamBasicDescription descriptionOf(const AudioTrack &track)
{
    return AudioStreamer::streamDescription(*makeContext(track));
}

std::uint32_t isRunning(AudioOutputQueue &queue)
{
    std::uint32_t running = 99;
    std::uint32_t size = sizeof running;
    return queue.getProperty(kAudioQueueProperty_IsRunning, &running, &size) == 0 ? running : 99;
}

} // namespace

class AudioOutputQueueTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void playsEachFormat_andGivesBuffersBackOnItsOwnThread_data();
    void playsEachFormat_andGivesBuffersBackOnItsOwnThread();
    void muted_playsSilenceForAsLong();
    void stopAfterPlayed_reportsStoppedOnceEveryBufferHasPlayed();
    void stopAtOnce_endsTheSoundWhenItReturns();
    void pause_holdsTheSound_andStartGoesOn();
    void reset_dropsTheEnqueuedBuffers();
    void stampedSound_waitsForItsTime_data();
    void stampedSound_waitsForItsTime();
    void lateSound_isDroppedUntilItIsOnTime_data();
    void lateSound_isDroppedUntilItIsOnTime();
    void undecodablePackets_areLoggedOnce_andTheirBuffersComeBack();
    void wrongCalls_giveTheirStatus();
    void descriptionsItCannotDecode_makeNoQueue_data();
    void descriptionsItCannotDecode_makeNoQueue();

private:
    QString clip(const QString &name) const { return dir_.filePath(name); }
    std::unique_ptr<AudioOutputQueue> newQueue(const AudioStreamBasicDescription &description, Feeder &feeder);
    // A queue that runs and plays what `feeder` sends, telling `running` when it starts and stops.
    std::unique_ptr<AudioOutputQueue> playingQueue(const AudioStreamBasicDescription &description, Feeder &feeder,
                                                   RunningLog *running);

    QTemporaryDir dir_;
    AudioTrack mulaw_; // two seconds
};

void AudioOutputQueueTest::initTestCase()
{
    QVERIFY(dir_.isValid());
    QVERIFY(makeToneClip(clip("mulaw.nut"), "pcm_mulaw", 8000, 2.0, 0.2, 160));
    mulaw_ = readAudioTrack(clip("mulaw.nut"));
    QCOMPARE(mulaw_.packets.size(), std::size_t(100));
}

std::unique_ptr<AudioOutputQueue> AudioOutputQueueTest::newQueue(const AudioStreamBasicDescription &description,
                                                                Feeder &feeder)
{
    std::unique_ptr<AudioOutputQueue> queue;
    const QueueStatus status = DecodingOutputQueue::newOutput(description, &Feeder::returned, &feeder, queue);
    return status == 0 ? std::move(queue) : nullptr;
}

std::unique_ptr<AudioOutputQueue> AudioOutputQueueTest::playingQueue(const AudioStreamBasicDescription &description,
                                                                    Feeder &feeder, RunningLog *running)
{
    auto queue = newQueue(description, feeder);
    const bool ready =
        queue
        && (!running || queue->addPropertyListener(kAudioQueueProperty_IsRunning, &RunningLog::listener, running) == 0)
        && queue->start() == 0 && isRunning(*queue) == 1 && feeder.begin(*queue);
    return ready ? std::move(queue) : nullptr;
}

void AudioOutputQueueTest::playsEachFormat_andGivesBuffersBackOnItsOwnThread_data()
{
    QTest::addColumn<QString>("encoder");
    QTest::addColumn<int>("sampleRate");
    QTest::newRow("mu-law") << "pcm_mulaw" << 8000;
    QTest::newRow("AAC") << "aac" << 16000;
    QTest::newRow("MP3") << "libmp3lame" << 16000;
    QTest::newRow("AC-3") << "ac3" << 48000;
}

// A second of tone comes out as a second of tone.
void AudioOutputQueueTest::playsEachFormat_andGivesBuffersBackOnItsOwnThread()
{
    QFETCH(QString, encoder);
    QFETCH(int, sampleRate);
    const QString path = clip(encoder + ".nut");
    QVERIFY(makeToneClip(path, encoder, sampleRate, 1.0, 0.2));
    const AudioTrack track = readAudioTrack(path);
    QVERIFY(!track.packets.empty());

    PcmRecorder recorder;
    Feeder feeder(track.packets);
    RunningLog running(recorder, feeder);
    auto queue = playingQueue(descriptionOf(track), feeder, &running);
    QVERIFY(queue);
    QTRY_VERIFY_WITH_TIMEOUT(feeder.done(), kDeadlineMs);
    QCOMPARE(queue->dispose(), 0);

    const std::vector<float> sound = recorder.samples();
    QVERIFY2(std::abs(loudSeconds(sound, recorder.sampleRate(), kLoud) - 1.0) <= 0.1,
             qPrintable(QString::number(loudSeconds(sound, recorder.sampleRate(), kLoud))));
    QVERIFY2(toneShare(sound, recorder.sampleRate(), kToneHz, kLoud) > 0.9,
             qPrintable(QString::number(toneShare(sound, recorder.sampleRate(), kToneHz, kLoud))));
    QVERIFY(!feeder.onTestThread());
    QVERIFY(!recorder.onTestThread());
    QCOMPARE(running.values(), std::vector<std::uint32_t>{1});
}

// Muted, the three buffers of tone come out as as much silence: the sound keeps its time.
void AudioOutputQueueTest::muted_playsSilenceForAsLong()
{
    camera::soundMuted().store(true);
    const auto unmute = qScopeGuard([] { camera::soundMuted().store(false); });
    PcmRecorder recorder;
    Feeder feeder(mulaw_.packets);
    feeder.refill = false;
    RunningLog running(recorder, feeder);
    auto queue = playingQueue(descriptionOf(mulaw_), feeder, &running);
    QVERIFY(queue);
    QCOMPARE(queue->stop(false), 0);
    QTRY_COMPARE_WITH_TIMEOUT(running.values(), (std::vector<std::uint32_t>{1, 0}), kDeadlineMs);

    const std::vector<float> sound = recorder.samples();
    QVERIFY(!sound.empty());
    QCOMPARE(loudSeconds(sound, recorder.sampleRate(), kLoud), 0.0);
    const qint64 threeBuffers = 3 * (kBufferBytes / 160) * 160; // whole packets of 160 samples
    QVERIFY2(std::abs(running.framesAtLast() / double(recorder.sampleRate()) - threeBuffers / 8000.0) < 0.05,
             qPrintable(QString::number(running.framesAtLast())));
}

void AudioOutputQueueTest::stopAfterPlayed_reportsStoppedOnceEveryBufferHasPlayed()
{
    PcmRecorder recorder;
    Feeder feeder(mulaw_.packets);
    feeder.refill = false;
    RunningLog running(recorder, feeder);
    auto queue = playingQueue(descriptionOf(mulaw_), feeder, &running);
    QVERIFY(queue);
    QCOMPARE(queue->stop(false), 0); // returns at once, with three buffers to play

    QTRY_COMPARE_WITH_TIMEOUT(running.values(), (std::vector<std::uint32_t>{1, 0}), kDeadlineMs);
    QCOMPARE(running.returnedAtLast(), 3);
    const qint64 threeBuffers = 3 * (kBufferBytes / 160) * 160; // whole packets of 160 samples
    const qint64 frames = running.framesAtLast();
    QVERIFY2(std::abs(frames / double(recorder.sampleRate()) - threeBuffers / 8000.0) < 0.05,
             qPrintable(QString::number(frames)));
    QCOMPARE(isRunning(*queue), 0u);
}

void AudioOutputQueueTest::stopAtOnce_endsTheSoundWhenItReturns()
{
    PcmRecorder recorder;
    Feeder feeder(mulaw_.packets);
    RunningLog running(recorder, feeder);
    auto queue = playingQueue(descriptionOf(mulaw_), feeder, &running);
    QVERIFY(queue);
    QTRY_VERIFY_WITH_TIMEOUT(recorder.seconds() > 0.3, kDeadlineMs);

    QCOMPARE(queue->stop(true), 0);
    const qint64 framesAtStop = recorder.frames();
    const int returnedAtStop = feeder.returnedCount();
    QCOMPARE(running.values(), (std::vector<std::uint32_t>{1, 0}));
    QCOMPARE(queue->dispose(), 0); // the thread has ended: nothing can come after this
    QCOMPARE(recorder.frames(), framesAtStop);
    QCOMPARE(feeder.returnedCount(), returnedAtStop); // the dropped buffers did not come back
    QVERIFY(!feeder.done());
}

void AudioOutputQueueTest::pause_holdsTheSound_andStartGoesOn()
{
    PcmRecorder recorder;
    Feeder feeder(mulaw_.packets);
    auto queue = playingQueue(descriptionOf(mulaw_), feeder, nullptr);
    QVERIFY(queue);
    QTRY_VERIFY_WITH_TIMEOUT(recorder.seconds() > 0.3, kDeadlineMs);

    QCOMPARE(queue->pause(), 0);
    const qint64 framesAtPause = recorder.frames();
    // A buffer enqueued while paused makes the queue's thread look at its work; the second pause runs
    // after that on the same thread.
    AudioOutputBuffer *extra = nullptr;
    QCOMPARE(queue->allocateBufferWithPacketDescriptions(kBufferBytes, kBufferPackets, &extra), 0);
    QCOMPARE(feeder.send(*queue, extra), 0);
    QCOMPARE(queue->pause(), 0);
    QCOMPARE(recorder.frames(), framesAtPause);
    QCOMPARE(isRunning(*queue), 1u);

    QCOMPARE(queue->start(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(recorder.frames() > framesAtPause, kDeadlineMs);
    QTRY_VERIFY_WITH_TIMEOUT(feeder.done(), kDeadlineMs);
}

void AudioOutputQueueTest::stampedSound_waitsForItsTime_data()
{
    QTest::addColumn<double>("inSeconds");
    QTest::addColumn<bool>("waits");
    QTest::newRow("half a second on") << 0.5 << true;
    // Stamps that far apart do not compare (a track restamped): the sound plays rather than not at all.
    QTest::newRow("ten seconds on") << 10.0 << false;
}

// Sound stamped to be heard later (with its picture) waits for its time, the device playing silence
// meanwhile; what follows it keeps its place behind it.
void AudioOutputQueueTest::stampedSound_waitsForItsTime()
{
    QFETCH(double, inSeconds);
    QFETCH(bool, waits);
    PcmRecorder recorder;
    Feeder feeder(mulaw_.packets);
    const double due = PresentationClock::now() + inSeconds;
    feeder.firstPlayAt = due;
    auto queue = playingQueue(descriptionOf(mulaw_), feeder, nullptr);
    QVERIFY(queue);
    if (waits) {
        constexpr double kSlack = 0.1;
        QVERIFY(QTest::qWaitFor([&] { return PresentationClock::now() >= due - 2 * kSlack; }, kDeadlineMs));
        const qint64 early = recorder.frames();
        if (PresentationClock::now() < due - kSlack) // a stalled test thread cannot judge
            QCOMPARE(early, 0);
    }
    QTRY_VERIFY_WITH_TIMEOUT(recorder.frames() > 0, kDeadlineMs);
    if (!waits)
        QVERIFY(PresentationClock::now() < due - 1.0);
    QTRY_VERIFY_WITH_TIMEOUT(feeder.done(), kDeadlineMs);
}

void AudioOutputQueueTest::lateSound_isDroppedUntilItIsOnTime_data()
{
    QTest::addColumn<double>("lateSeconds");
    QTest::addColumn<double>("leastDropped");
    QTest::newRow("a quarter of a second") << 0.25 << 0.2;
    // A second and more behind its picture: a backlog of the player's own (a device slow to start), which
    // must not trail the picture for as long as the sound plays.
    QTest::newRow("a second and a half") << 1.5 << 0.36;
}

// Sound stamped for a picture shown a while ago would be heard late: the late part of it is dropped (at
// most its buffer, 0.375 s here), once, and the rest plays on time.
void AudioOutputQueueTest::lateSound_isDroppedUntilItIsOnTime()
{
    QFETCH(double, lateSeconds);
    QFETCH(double, leastDropped);
    PcmRecorder recorder;
    Feeder feeder(mulaw_.packets);
    feeder.firstPlayAt = PresentationClock::now() - lateSeconds;
    auto queue = playingQueue(descriptionOf(mulaw_), feeder, nullptr);
    QVERIFY(queue);
    QTRY_VERIFY_WITH_TIMEOUT(feeder.done(), kDeadlineMs);
    const double dropped = 2.0 - recorder.seconds(); // the clip holds two seconds
    QVERIFY2(dropped >= leastDropped && dropped <= 0.385, qPrintable(QString::number(dropped)));
}

// Dropped buffers are the caller's again: they do not come back, and may be enqueued anew.
void AudioOutputQueueTest::reset_dropsTheEnqueuedBuffers()
{
    PcmRecorder recorder;
    Feeder feeder(mulaw_.packets);
    auto queue = newQueue(descriptionOf(mulaw_), feeder);
    QVERIFY(queue);
    QVERIFY(feeder.begin(*queue)); // not started: the buffers wait
    QCOMPARE(queue->enqueueBuffer(feeder.buffers[0]), queue_error::kBufferEnqueuedTwice);
    QCOMPARE(queue->reset(), 0);
    QCOMPARE(queue->start(), 0);
    QCOMPARE(queue->pause(), 0); // after the start's own look at the work
    QCOMPARE(recorder.frames(), 0);
    QCOMPARE(feeder.returnedCount(), 0);

    QCOMPARE(queue->start(), 0);
    QCOMPARE(feeder.send(*queue, feeder.buffers[0]), 0);
    QTRY_COMPARE_WITH_TIMEOUT(feeder.returnedCount(), 1, kDeadlineMs);
}

void AudioOutputQueueTest::undecodablePackets_areLoggedOnce_andTheirBuffersComeBack()
{
    const std::vector<QByteArray> noise(20, QByteArray(200, char(0x5A)));
    Feeder feeder(noise);
    LogCapture log;
    auto queue =
        playingQueue(AudioStreamer::streamDescription(*makeContext(AV_CODEC_ID_AAC, 16000, 1, 1024)), feeder, nullptr);
    QVERIFY(queue);
    QTRY_VERIFY_WITH_TIMEOUT(feeder.done(), kDeadlineMs);
    const QStringList failures = log.cameraLines().filter("audio packet does not decode");
    QCOMPARE(failures.size(), 1);
}

void AudioOutputQueueTest::wrongCalls_giveTheirStatus()
{
    Feeder feeder(mulaw_.packets);
    auto queue = newQueue(descriptionOf(mulaw_), feeder);
    QVERIFY(queue);
    AudioOutputBuffer *buffer = nullptr;
    QCOMPARE(queue->allocateBufferWithPacketDescriptions(100, 2, &buffer), 0);
    AudioBufferStorage foreign(100, 2);
    foreign.audioDataByteSize = 10;
    foreign.packetDescriptionCount = 1;
    foreign.packetDescriptions[0] = {0, 0, 10};
    std::uint32_t value = 0;
    std::uint32_t small = 2;
    std::uint32_t enough = sizeof value;

    QCOMPARE(queue->enqueueBuffer(&foreign), queue_error::kInvalidBuffer);
    QCOMPARE(queue->freeBuffer(&foreign), queue_error::kInvalidBuffer);
    QCOMPARE(queue->enqueueBuffer(buffer), queue_error::kBufferEmpty); // no packet
    buffer->audioDataByteSize = 10;
    buffer->packetDescriptionCount = 1;
    buffer->packetDescriptions[0] = {5, 0, 10}; // past the used bytes
    QCOMPARE(queue->enqueueBuffer(buffer), queue_error::kBufferEmpty);
    buffer->packetDescriptionCount = 3; // more than its capacity
    QCOMPARE(queue->enqueueBuffer(buffer), queue_error::kInvalidParameter);
    QCOMPARE(queue->getProperty(fourCharCode("xxxx"), &value, &enough), queue_error::kInvalidProperty);
    QCOMPARE(queue->getProperty(kAudioQueueProperty_IsRunning, &value, &small), queue_error::kInvalidParameter);
    QCOMPARE(queue->addPropertyListener(fourCharCode("xxxx"), &RunningLog::listener, nullptr),
             queue_error::kInvalidProperty);
    QCOMPARE(queue->freeBuffer(buffer), 0);
    QCOMPARE(queue->enqueueBuffer(buffer), queue_error::kInvalidBuffer); // freed

    QCOMPARE(queue->dispose(), 0);
    QCOMPARE(queue->dispose(), queue_error::kDisposed);
    QCOMPARE(queue->start(), queue_error::kDisposed);
    QCOMPARE(queue->stop(false), queue_error::kDisposed);
    QCOMPARE(queue->allocateBufferWithPacketDescriptions(100, 2, &buffer), queue_error::kDisposed);
}

void AudioOutputQueueTest::descriptionsItCannotDecode_makeNoQueue_data()
{
    QTest::addColumn<AudioStreamBasicDescription>("description");
    QTest::addColumn<bool>("callback");
    QTest::addColumn<int>("status");
    QTest::newRow("unknown format") << AudioStreamBasicDescription{8000, fourCharCode("abcd")} << true
                                    << int(queue_error::kUnsupportedFormat);
    QTest::newRow("AAC without a rate") << AudioStreamBasicDescription{0, kFormatAAC, 2, 0, 1024, 0, 1}
                                        << true << int(queue_error::kUnsupportedFormat);
    QTest::newRow("AAC of 9 channels") << AudioStreamBasicDescription{16000, kFormatAAC, 2, 0, 1024, 0, 9}
                                       << true << int(queue_error::kUnsupportedFormat);
    QTest::newRow("no callback") << AudioStreamBasicDescription{8000, kFormatULaw, 0, 1, 1, 1, 1, 8} << false
                                 << int(queue_error::kInvalidParameter);
}

void AudioOutputQueueTest::descriptionsItCannotDecode_makeNoQueue()
{
    QFETCH(AudioStreamBasicDescription, description);
    QFETCH(bool, callback);
    QFETCH(int, status);
    std::unique_ptr<AudioOutputQueue> queue;
    QCOMPARE(DecodingOutputQueue::newOutput(description, callback ? &Feeder::returned : nullptr, nullptr, queue),
             status);
    QVERIFY(!queue);
}

QTEST_GUILESS_MAIN(AudioOutputQueueTest)
#include "tst_audio_output_queue.moc"
