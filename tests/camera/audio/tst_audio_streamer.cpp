// The audio player against a recording output queue, fed by the stream reader from clips.
#include "AudioClips.h"
#include "AudioTestSupport.h"
#include "CameraTestSupport.h"

#include "camera/audio/AudioPacketQueue.h"
#include "camera/RTSPPlayer.h"
#include "camera/audio/AudioStreamer.h"

#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <cstring>

using namespace camera;

// Drives an AudioStreamer against a scripted output queue that writes down the calls it gets, so
// the tests can compare exact call lists, buffer contents, states and log lines without a sound
// device. Packets arrive in one of two ways: a reader steps through a generated clip and passes
// its audio packets on, or a test pushes packets by hand into a player that has no reader. The
// recording object outlives the player in every test, because tearing a queue down is recorded
// too. Tests act as the output themselves by giving buffers back or reporting that the queue runs
// or has stopped, and they see the player's reaction as soon as that call returns.
Q_DECLARE_METATYPE(RecordingQueue::Script)

namespace {

constexpr int kMaxSteps = 50; // more pictures than any clip here has

// Readers opened while it lives get an AudioStreamer whose queues `queues` makes.
class RecordedPlayers
{
public:
    // The lambda keeps a reference to `queues`, so `queues` must be declared before this object
    // and before any reader opened under it. Locals are destroyed in reverse order, so the reader
    // goes first, then the factory, then the recorder.
    explicit RecordedPlayers(RecordingQueues &queues)
    {
        RTSPPlayer::setAudioPlayerFactory(
            [&queues](const AVCodecContext &codec, AudioPacketQueue &packets) -> std::unique_ptr<AudioPlayer> {
                return AudioStreamer::initWithStreamer(codec, packets, queues.factory());
            });
    }
    // The factory is set on the class and not on one reader, so leaving it in place would give
    // later tests a factory that refers to a destroyed recorder.
    ~RecordedPlayers() { RTSPPlayer::setAudioPlayerFactory(nullptr); }
};

// The cast is unchecked: it holds only for readers opened while RecordedPlayers is alive. A null
// controller stays null, so callers can test the result.
AudioStreamer *playerOf(const RTSPPlayer &reader) { return static_cast<AudioStreamer *>(reader.audioController()); }

// A player of mu-law sound whose packet queue no reader fills.
struct LonePlayer
{
    // The initialiser uses `codec` and `packets`, which are ready only because they are declared
    // above `player`. Members are built in declaration order and destroyed in reverse, so the
    // player also goes before the packet queue and codec context it was given. Moving `player` up
    // would break both.
    explicit LonePlayer(RecordingQueues &queues)
        : player(AudioStreamer::initWithStreamer(*codec, packets, queues.factory()))
    {
    }
    // Lets a test write player->_startAudio() for the AudioStreamer while player.packets still
    // reaches the packet queue. Being const, it also works on a const LonePlayer, whose streamer
    // can still be changed.
    AudioStreamer *operator->() const { return player.get(); }

    const ff::CodecContextPtr codec = makeContext(AV_CODEC_ID_PCM_MULAW, 8000, 1, 0);
    AudioPacketQueue packets{1.0 / 8000, 1.0};
    const std::unique_ptr<AudioStreamer> player;
};

// Steps until `done` holds; false when the stream ends first.
template<typename Done>
bool stepUntil(RTSPPlayer &reader, Done done)
{
    // The condition is tested before each step, so no picture is read once it holds. That matters
    // to tests that wait for an exact packet count, which one more step could change. The limit
    // ends the loop if the condition never comes true.
    for (int i = 0; i < kMaxSteps && !done(); ++i)
        if (!reader.stepFrame())
            return done();
    // Tests once more, because the last permitted step may be the one that fulfilled the
    // condition.
    return done();
}

// A packet holding `bytes`, without a time stamp.
ff::PacketPtr packetOf(const QByteArray &bytes)
{
    // av_new_packet allocates the payload and sets its size, leaving only the bytes to copy. If an
    // allocation fails, the result is null or a packet without payload, and the callers'
    // comparisons of the bytes sent then fail.
    ff::PacketPtr packet = ff::makePacket();
    if (packet && av_new_packet(packet.get(), int(bytes.size())) == 0)
        std::memcpy(packet->data, bytes.constData(), std::size_t(bytes.size()));
    return packet;
}

// Drops the three set-up lines by exact match, so that what remains can be compared with the lines
// expected from the player. Any other line stays in and makes an exact comparison fail.
QStringList playerLines(const LogCapture &log)
{
    QStringList lines = log.cameraLines();
    lines.removeIf([](const QString &line) {
        return line == "found video stream" || line == "found audio stream" || line == "set up audiodecoder";
    });
    return lines;
}

QStringList allocations(const QString &sizes, int count)
{
    QStringList calls;
    for (int i = 0; i < count; ++i)
        calls << "allocate " + sizes;
    return calls;
}

// What a mu-law player's new queue receives before it is started. The sizes are bytes and packet
// descriptions per buffer: 8000 * 0.375 = 3000 and 8000 * 3 = 24000, the same values as in the
// 8000 Hz mu-law row of codecTable.
const QStringList kCreated = QStringList{"create", "listener aqrn"} + allocations("3000/24000", 3);

} // namespace

class AudioStreamerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void codecTable_data();
    void codecTable();
    void firstStart_fillsBufferZero_andParksTheOthers_thenBuffersPackEveryQueuedPacket();
    void oversizedPacket_isNeverTaken_andStopsTheOutput();
    void bufferWithTheOutput_isNotFilledAgain();
    void stopAudio_onANeverStartedPlayer_doesNothing();
    void stateFollowsStartsStopsPausesAndTheQueue();
    void queueFailures_areLogged_andLeaveThePlayerQuiet_data();
    void queueFailures_areLogged_andLeaveThePlayerQuiet();
    void startThatFailed_isRetriedWithANewQueue();
    void refusedBuffer_isLogged();
    void droppingTheReader_stopsAndDisposesTheQueue();

private:
    QString clip(const QString &name) const { return dir_.filePath(name); }

    // Filled once in initTestCase and only read afterwards, so the tests do not depend on their
    // order. The directory is deleted with the test object.
    QTemporaryDir dir_;
};

void AudioStreamerTest::initTestCase()
{
    // Mu-law takes one byte per sample, so 0.0875 s at 8000 Hz is 700 bytes, or seven packets of
    // 100. One second in packets of 4000 gives two, each above the 3000 bytes a buffer holds.
    QVERIFY(dir_.isValid());
    // Seven packets of 100 bytes; two of 4000, larger than a buffer.
    QVERIFY(makeToneClip(clip("mulaw7.nut"), "pcm_mulaw", 8000, 0.0875, 1.0, 100));
    QVERIFY(makeToneClip(clip("mulawBig.nut"), "pcm_mulaw", 8000, 1.0, 1.0, 4000));
}

// The expected byte capacity is 0.375 times the description's rate, rounded down: 22050 gives
// 8268. The expected packet capacity is three seconds of packets at the context's rate, also
// rounded down: 16000 * 3 / 1024 gives 46. With a frame size of 0 a packet counts as one sample,
// so 8000 gives 24000.
void AudioStreamerTest::codecTable_data()
{
    QTest::addColumn<int>("codec");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("frameSize");
    QTest::addColumn<AudioStreamBasicDescription>("description");
    QTest::addColumn<uint>("bytes");
    QTest::addColumn<uint>("packets");
    QTest::addColumn<QStringList>("log");

    const auto row = [](double rate, std::uint32_t format, std::uint32_t flags = 0, std::uint32_t bytesPerPacket = 0,
                        std::uint32_t framesPerPacket = 0, std::uint32_t bytesPerFrame = 0,
                        std::uint32_t channels = 0, std::uint32_t bits = 0) {
        return AudioStreamBasicDescription{rate, format, flags, bytesPerPacket, framesPerPacket,
                                           bytesPerFrame, channels, bits, 0};
    };
    // The description is fixed for mu-law, but the packet capacity still comes from the context.
    // In the first row the bytes therefore follow 8000 Hz (3000), while the packets follow 44100
    // Hz (132300).
    const AudioStreamBasicDescription mulaw = row(8000, kFormatULaw, 0, 1, 1, 1, 1, 8);
    QTest::newRow("mu-law ignores the context's rate and channels")
        << int(AV_CODEC_ID_PCM_MULAW) << 44100 << 2 << 0 << mulaw << 3000u << 132300u
        << QStringList{"found audio codec mulaw"};
    QTest::newRow("mu-law 8000/0") << int(AV_CODEC_ID_PCM_MULAW) << 8000 << 1 << 0 << mulaw << 3000u << 24000u
                                   << QStringList{"found audio codec mulaw"};
    QTest::newRow("AAC 16000/1024") << int(AV_CODEC_ID_AAC) << 16000 << 1 << 1024
                                    << row(16000, kFormatAAC, 2, 0, 1024, 0, 1, 0) << 6000u << 46u
                                    << QStringList{"audio format aac (86018) is  supported"};
    QTest::newRow("AAC without a rate has no fallback")
        << int(AV_CODEC_ID_AAC) << 0 << 2 << 1024 << row(0, kFormatAAC, 2, 0, 1024, 0, 2, 0) << 0u << 0u
        << QStringList{"audio format aac (86018) is  supported"};
    // The fallback rate of 32000 reaches only the description, and through it the byte capacity of
    // 12000. The packet capacity reads the context's own rate of 0 and stays 0.
    QTest::newRow("MP3 without a rate falls back") << int(AV_CODEC_ID_MP3) << 0 << 1 << 1152
                                                   << row(32000, kFormatMP3) << 12000u << 0u << QStringList{};
    QTest::newRow("MP3 22050") << int(AV_CODEC_ID_MP3) << 22050 << 1 << 1152 << row(22050, kFormatMP3) << 8268u
                               << 57u << QStringList{};
    QTest::newRow("AC-3") << int(AV_CODEC_ID_AC3) << 48000 << 2 << 1536 << row(48000, kFormatAC3) << 18000u << 93u
                          << QStringList{};
    QTest::newRow("MP2 is logged and set up as AC-3")
        << int(AV_CODEC_ID_MP2) << 16000 << 1 << 1152 << row(16000, kFormatAC3) << 6000u << 41u
        << QStringList{"Error: audio format 'mp2' (86016) is not supported"};
}

void AudioStreamerTest::codecTable()
{
    QFETCH(int, codec);
    QFETCH(int, sampleRate);
    QFETCH(int, channels);
    QFETCH(int, frameSize);
    QFETCH(AudioStreamBasicDescription, description);
    QFETCH(uint, bytes);
    QFETCH(uint, packets);
    QFETCH(QStringList, log);

    const ff::CodecContextPtr context = makeContext(codec, sampleRate, channels, frameSize);
    QVERIFY(context);

    // Opened after the context is made, so that only the calls under test are captured. It stays
    // open over both capacity calls, which must therefore add no lines of their own.
    LogCapture capture;
    const AudioStreamBasicDescription made = AudioStreamer::streamDescription(*context);
    QCOMPARE(made, description);
    QCOMPARE(AudioStreamer::bufferByteCapacity(made), bytes);
    QCOMPARE(AudioStreamer::packetDescriptionCapacity(*context), packets);
    QCOMPARE(capture.cameraLines(), log);
}

// At the first start one packet is queued: buffer 0 takes it, buffer 1 is parked and buffer 2 waits
// behind it; the next two packets go out in 1 and 2, one each (none of the three is
// forgotten while it waits). Four more wait until buffer 0 comes back and takes them all.
void AudioStreamerTest::firstStart_fillsBufferZero_andParksTheOthers_thenBuffersPackEveryQueuedPacket()
{
    const AudioTrack track = readAudioTrack(clip("mulaw7.nut"));
    QCOMPARE(track.packets.size(), std::size_t(7));
    RecordingQueues queues;
    RecordedPlayers players(queues);
    const auto reader = RTSPPlayer::initWithVideo(clip("mulaw7.nut"), true);
    QVERIFY(reader && playerOf(*reader));
    // Seven packets less the three already sent leaves four, so this point comes when the whole
    // clip has been read and all three buffers are with the output.
    QVERIFY(stepUntil(*reader, [&] { return reader->audioPacketQueueCount() == 4; }));

    QCOMPARE(queues.calls, kCreated + QStringList({"start", "enqueue 0", "enqueue 1", "enqueue 2"}));
    QCOMPARE(queues.sent.size(), std::size_t(3));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(queues.sent[i].packets, (std::vector<AudioStreamPacketDescription>{{0, 0, 100}}));
        QCOMPARE(queues.sent[i].data, track.packets[i]);
    }
    QVERIFY(!playerOf(*reader)->emptyAudioBuffer());
    QCOMPARE(playerOf(*reader)->state(), AudioStreamer::kPlaying);

    // Giving a buffer back refills it within the same call. Four packets of 100 bytes fit easily
    // into 3000, so they leave together, at offsets 0, 100, 200 and 300.
    queues.last->giveBack(0);
    QCOMPARE(queues.calls.last(), "enqueue 0");
    const RecordingQueue::Sent &four = queues.sent.at(3);
    QCOMPARE(four.packets, (std::vector<AudioStreamPacketDescription>{{0, 0, 100}, {100, 0, 100}, {200, 0, 100},
                                                                       {300, 0, 100}}));
    QCOMPARE(four.data, track.packets[3] + track.packets[4] + track.packets[5] + track.packets[6]);
    QCOMPARE(reader->audioPacketQueueCount(), 0);

    // Nothing left: the buffers coming back wait in the order they came.
    for (int buffer : {1, 2, 0})
        queues.last->giveBack(buffer);
    // Buffer 1 came back first, so it heads the line of waiting buffers. The count of sent buffers
    // stays at four because an empty packet queue puts nothing into them.
    QCOMPARE(playerOf(*reader)->emptyAudioBuffer(), queues.last->buffer(1));
    QCOMPARE(queues.sent.size(), std::size_t(4));
}

void AudioStreamerTest::oversizedPacket_isNeverTaken_andStopsTheOutput()
{
    RecordingQueues queues;
    RecordedPlayers players(queues);
    const auto reader = RTSPPlayer::initWithVideo(clip("mulawBig.nut"), true);
    QVERIFY(reader && playerOf(*reader));
    // One packet waiting means that both have been read: the first has left the queue for
    // consumption, and the second cannot move until the first is taken.
    QVERIFY(stepUntil(*reader, [&] { return reader->audioPacketQueueCount() == 1; }));

    // The first packet went into consumption at the start and stays there: each of the three buffers tried
    // it. The second waits behind it.
    QCOMPARE(queues.calls,
             kCreated + QStringList({"start", "stop after played", "stop after played", "stop after played"}));
    QVERIFY(queues.sent.empty());
    QCOMPARE(reader->audioPacketQueueCount(), 1);

    // Once the output reports that it stopped, returned buffers stay idle.
    queues.last->reportRunning(0);
    QCOMPARE(playerOf(*reader)->state(), AudioStreamer::kStopped);
    const qsizetype callsBefore = queues.calls.size();
    queues.last->giveBack(0);
    QCOMPARE(queues.calls.size(), callsBefore);
}

// The output reads a buffer's bytes in place until it gives the buffer back: until then a fill leaves
// the buffer as it is, and the packet waits for a buffer that is free.
void AudioStreamerTest::bufferWithTheOutput_isNotFilledAgain()
{
    const AudioTrack track = readAudioTrack(clip("mulaw7.nut"));
    QCOMPARE(track.packets.size(), std::size_t(7));
    RecordingQueues queues;
    LonePlayer player(queues);
    // Pushed before the start, so the first fill finds it and buffer 0 goes out. The other two
    // buffers find nothing and are parked.
    player.packets.push(packetOf(track.packets[0]), 0);
    player->_startAudio();
    AudioOutputBuffer *sent = queues.last->buffer(0);
    QCOMPARE(queues.calls.last(), "enqueue 0");

    // Pushing into the queue does not by itself wake the player, so this packet stays there
    // although buffers are parked. The direct enqueueBuffer call must then refuse the buffer
    // before touching its bytes or taking the packet.
    player.packets.push(packetOf(track.packets[1]), 0);
    QCOMPARE(player->enqueueBuffer(sent), queue_error::kBufferEnqueuedTwice);
    QCOMPARE(sent->audioDataByteSize, 100u);
    QCOMPARE(QByteArray(static_cast<const char *>(sent->audioData), 100), track.packets[0]);
    QCOMPARE(player.packets.count(), 1);

    queues.last->giveBack(0); // back from the output: it takes the waiting packet
    QCOMPARE(queues.sent.back().data, track.packets[1]);
    QCOMPARE(player.packets.count(), 0);
}

// The empty call list also shows that building a player creates no output queue; that waits for
// the first start.
void AudioStreamerTest::stopAudio_onANeverStartedPlayer_doesNothing()
{
    RecordingQueues queues;
    const LonePlayer player(queues);
    player->_stopAudio();
    QCOMPARE(player->state(), AudioStreamer::kSetUp);
    QVERIFY(queues.calls.isEmpty());
}

// No packet comes here, so every fill parks its buffer.
void AudioStreamerTest::stateFollowsStartsStopsPausesAndTheQueue()
{
    RecordingQueues queues;
    const LonePlayer player(queues);
    struct Step
    {
        const char *what;
        std::function<void()> action;
        std::int64_t state;
        QStringList calls;
    };
    // The steps form one sequence, each beginning in the state the previous one left, so their
    // order matters. The actions are lambdas because `queues.last` must be read when a step runs,
    // after the first start has made a queue. Restart and play reach the same queue again with a
    // bare "start"; only createAudioQueue replaces it, freeing the old buffers first.
    const std::vector<Step> steps{
        {"first start", [&] { player->_startAudio(); }, AudioStreamer::kPlaying, kCreated + QStringList{"start"}},
        {"queue runs", [&] { queues.last->reportRunning(1); }, AudioStreamer::kPlaying, {}},
        {"queue stops by itself", [&] { queues.last->reportRunning(0); }, AudioStreamer::kStopped, {}},
        {"buffer back while stopped", [&] { queues.last->giveBack(1); }, AudioStreamer::kStopped, {}},
        {"restart", [&] { player->_startAudio(); }, AudioStreamer::kPlaying, {"start"}},
        {"pause", [&] { player->pauseAudio(nullptr); }, AudioStreamer::kPaused, {"pause", "reset"}},
        {"queue stops while paused", [&] { queues.last->reportRunning(0); }, AudioStreamer::kPaused, {}},
        {"play", [&] { player->playAudio(nullptr); }, AudioStreamer::kPlaying, {"start"}},
        {"stop", [&] { player->_stopAudio(); }, AudioStreamer::kStopped, {"stop now"}},
        {"new queue", [&] { player->createAudioQueue(); }, AudioStreamer::kSetUp,
         QStringList{"free 0", "free 1", "free 2", "dispose"} + kCreated},
    };
    qsizetype seen = 0;
    for (const Step &step : steps) {
        step.action();
        QVERIFY2(player->state() == step.state, step.what);
        // Compares only the calls added since the previous step, so a step with an empty list
        // proves that the player left the queue alone.
        QCOMPARE(queues.calls.mid(seen), step.calls);
        seen = queues.calls.size();
    }
    // Creating a new queue puts the state back to kSetUp but does not clear this flag, so the two
    // must not be taken as one.
    QVERIFY(player->started());
    QCOMPARE(player->emptyAudioBuffer(), nullptr); // the parked buffers went with their queue
}

void AudioStreamerTest::queueFailures_areLogged_andLeaveThePlayerQuiet_data()
{
    // A column of this type needs the metatype declaration at the top of the file, as QFETCH does
    // when it reads the value back.
    QTest::addColumn<RecordingQueue::Script>("script");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("buffers");
    QTest::addColumn<bool>("started");

    QTest::newRow("output not created") << RecordingQueue::Script{.create = queue_error::kNoThread}
                                        << QStringList{"create"} << "Could not create new output." << 0 << false;
    // A failed listener ends the set-up before any buffer is allocated, yet the queue is still
    // started and the player counts as started.
    QTest::newRow("listener not added") << RecordingQueue::Script{.listener = queue_error::kInvalidProperty}
                                        << QStringList{"create", "listener aqrn", "start"}
                                        << "Could not add propery listener. (kAudioQueueProperty_IsRunning)" << 0
                                        << true;
    // The index counts from 0, so 1 fails the second allocation. Buffer 0 is kept, the third is
    // not attempted, and the start still follows.
    QTest::newRow("second buffer not allocated")
        << RecordingQueue::Script{.failAllocation = 1}
        << QStringList{"create", "listener aqrn", "allocate 3000/24000", "allocate 3000/24000", "start"}
        << "Could not allocate buffer." << 1 << true;
    QTest::newRow("queue not started") << RecordingQueue::Script{.start = queue_error::kDisposed}
                                       << kCreated + QStringList{"start"} << "" << 3 << false;
}

void AudioStreamerTest::queueFailures_areLogged_andLeaveThePlayerQuiet()
{
    QFETCH(RecordingQueue::Script, script);
    QFETCH(QStringList, calls);
    QFETCH(QString, failure);
    QFETCH(int, buffers);
    QFETCH(bool, started);

    RecordingQueues queues;
    queues.script = script;
    const LonePlayer player(queues);
    // Opened after the player is built, yet the codec line is expected in it: the stream
    // description is made at the start, not at construction.
    LogCapture log;
    player->_startAudio();

    QCOMPARE(queues.calls, calls);
    QStringList lines{"ready to start audio", "found audio codec mulaw"};
    if (!failure.isEmpty())
        lines << failure;
    if (!started)
        lines << "Could not start audio queue.";
    QCOMPARE(playerLines(log), lines);
    for (int i = 0; i < AudioStreamer::kBufferCount; ++i)
        QCOMPARE(player->audioQueueBuffer(i) != nullptr, i < buffers);
    QCOMPARE(player->started(), started);
}

// The failed queue is disposed of before its replacement is made.
void AudioStreamerTest::startThatFailed_isRetriedWithANewQueue()
{
    RecordingQueues queues;
    queues.script.start = queue_error::kDisposed;
    const LonePlayer player(queues);
    player->_startAudio();
    // Forgets the failed attempt, so the comparison below covers the second start alone. Unlike a
    // restart after a successful start, which reuses its queue, this one has to replace it.
    queues.calls.clear();
    queues.script.start = 0;
    player->_startAudio();
    QCOMPARE(queues.calls, QStringList({"free 0", "free 1", "free 2", "dispose"}) + kCreated + QStringList{"start"});
    QVERIFY(player->started());
}

void AudioStreamerTest::refusedBuffer_isLogged()
{
    RecordingQueues queues;
    queues.script.enqueue = queue_error::kBufferEnqueuedTwice;
    RecordedPlayers players(queues);
    const auto reader = RTSPPlayer::initWithVideo(clip("mulaw7.nut"), true);
    QVERIFY(reader);
    LogCapture log;
    // The recorder notes the call even when the script refuses it, so "enqueue 0" appears in the
    // calls while `sent` stays empty.
    QVERIFY(stepUntil(*reader, [&] { return queues.calls.contains("enqueue 0"); }));
    QVERIFY(playerLines(log).contains("Could not enqueue buffer."));
    QVERIFY(queues.sent.empty());
}

void AudioStreamerTest::droppingTheReader_stopsAndDisposesTheQueue()
{
    RecordingQueues queues;
    RecordedPlayers players(queues);
    auto reader = RTSPPlayer::initWithVideo(clip("mulaw7.nut"), true);
    QVERIFY(reader);
    QVERIFY(stepUntil(*reader, [&] { return queues.calls.contains("start"); }));
    queues.calls.clear();
    reader.reset();
    QCOMPARE(queues.calls.last(), "dispose");
    QCOMPARE(queues.calls.first(), "stop now");
    // Also fails if buffer 0 was never freed, since indexOf then returns -1. Stopping has to come
    // first because the output reads the buffers in place until it is done with them.
    QVERIFY(queues.calls.indexOf("stop now") < queues.calls.indexOf("free 0"));
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(AudioStreamerTest)
#include "tst_audio_streamer.moc"
