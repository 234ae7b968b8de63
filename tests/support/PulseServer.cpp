/*
 * Runs a PulseAudio server of its own with a null sink in a temporary folder, and records what is
 * played into that sink. Starting it points this process's environment at the server's socket, so
 * clients and tools started later find it without being told. The recorder writes raw samples from
 * the sink's monitor to a file, which is read back as floats. The silent keeper stream and the
 * recorder both need a server that is already up.
 */
#include "PulseServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>

#include <sys/prctl.h>

#include <csignal>
#include <cstring>

namespace {

constexpr int kDeadlineMs = 15000; // a server comes up in well under a second when all is well
constexpr int kPollMs = 100;
const QString kSink = QStringLiteral("otthon_sink");
const QString kRaw = QStringLiteral("--raw");
// The read-back in recorded() relies on this layout: two bytes a sample, one channel.
const QString kFormat = QStringLiteral("--format=s16le");
const QString kChannels = QStringLiteral("--channels=1");

QString recordRate() { return QStringLiteral("--rate=%1").arg(PulseServer::kRecordRate); }

// A test that dies takes its server and tools with it.
void endWithTest(QProcess &process)
{
    // This runs in the child just before the program is loaded, and the setting survives the load.
    // Linux ties the signal to the thread that started the child, so that thread must outlive it.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

} // namespace

PulseServer::~PulseServer()
{
    // The clients go before the server they are connected to.
    end(recorder_);
    end(keeper_);
    end(server_);
}

void PulseServer::end(QProcess &process)
{
    // Also true of a process that was never started, so unused tools need no special case.
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    // A polite end first, then a forced one after 15 seconds. The last wait collects a killed
    // process and returns at once for one already finished.
    if (!process.waitForFinished(kDeadlineMs))
        process.kill();
    process.waitForFinished(kDeadlineMs);
}

void PulseServer::kill()
{
    // The server goes without a chance to say goodbye to its clients; the tools are ended only
    // afterwards.
    server_.kill();
    server_.waitForFinished(kDeadlineMs);
    end(recorder_);
    end(keeper_);
}

bool PulseServer::start()
{
    if (!dir_.isValid())
        return false;
    const QString socket = dir_.filePath(QStringLiteral("native"));
    // Set before the environment is copied for the server, and in this process so that the tools
    // inherit it.
    qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
    qputenv("XDG_RUNTIME_DIR", dir_.path().toUtf8());
    // The server keeps its state under its home; this one's is the temporary folder.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), dir_.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.filePath(QStringLiteral("config")));
    server_.setProcessEnvironment(environment);
    endWithTest(server_);
    server_.setStandardOutputFile(QProcess::nullDevice());
    server_.setStandardErrorFile(dir_.filePath(QStringLiteral("server.log")));
    // With -n the default startup script is skipped, so just the two modules named here are
    // loaded. The idle time of -1 keeps the server up while it has no clients.
    server_.start(QStringLiteral("pulseaudio"),
                  {"--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "-n",
                   "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket,
                   "--load=module-null-sink sink_name=" + kSink});
    if (!server_.waitForStarted(kDeadlineMs))
        return false;
    const QDeadlineTimer deadline(kDeadlineMs);
    // A started program may not be listening yet, so pactl asks every 100 ms until it gets an
    // answer.
    while (!deadline.hasExpired() && server_.state() == QProcess::Running) {
        if (run({"pactl", "info"}))
            return true;
        QThread::msleep(kPollMs);
    }
    return false;
}

bool PulseServer::run(const QStringList &arguments, QByteArray *output) const
{
    QProcess tool;
    tool.setStandardErrorFile(QProcess::nullDevice());
    tool.start(arguments.first(), arguments.mid(1));
    // A tool that is missing, crashes, hangs or exits with an error gives false; the output is
    // still filled in. The first argument is the program, so the list must not be empty.
    const bool ran = tool.waitForFinished(kDeadlineMs) && tool.exitStatus() == QProcess::NormalExit
                     && tool.exitCode() == 0;
    if (output)
        *output = tool.readAllStandardOutput();
    return ran;
}

bool PulseServer::keepSinkRunning()
{
    endWithTest(keeper_);
    // Zeros are silence in this format and the device never runs out, so the stream lasts until
    // the process is ended.
    keeper_.setStandardInputFile(QStringLiteral("/dev/zero"));
    keeper_.setStandardErrorFile(QProcess::nullDevice());
    keeper_.start(QStringLiteral("pacat"), {"--playback", "--device=" + kSink, kRaw, kFormat, kChannels, recordRate()});
    return keeper_.waitForStarted(kDeadlineMs);
}

bool PulseServer::startRecording()
{
    endWithTest(recorder_);
    // The file is truncated at each start, so an earlier recording is lost.
    recorder_.setStandardOutputFile(dir_.filePath(QStringLiteral("recording.raw")));
    recorder_.setStandardErrorFile(QProcess::nullDevice());
    // A short latency makes parec write as it goes rather than in seconds-long pieces.
    recorder_.start(QStringLiteral("parec"),
                    {"--latency-msec=20", "--device=" + kSink + ".monitor", kRaw, kFormat, kChannels, recordRate()});
    return recorder_.waitForStarted(kDeadlineMs);
}

std::vector<float> PulseServer::recorded() const
{
    QFile file(dir_.filePath(QStringLiteral("recording.raw")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // An odd byte at the end, half a sample, is dropped: 5 bytes make 2 samples.
    std::vector<float> samples(std::size_t(bytes.size() / 2));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        qint16 sample = 0;
        // Copied in the machine's own byte order, so this needs a little-endian machine to match
        // s16le.
        std::memcpy(&sample, bytes.constData() + 2 * i, sizeof sample);
        // Scales to the range from -1 to just below 1: -32768 becomes -1.0 and 16384 becomes 0.5.
        samples[i] = float(sample) / 32768.0f;
    }
    return samples;
}

int PulseServer::playingStreams() const
{
    QByteArray list;
    // -1 tells a failed query from a server with no streams.
    if (!run({"pactl", "list", "short", "sink-inputs"}, &list))
        return -1;
    // pactl prints one line a stream; the keeper's own stream counts too while it plays.
    return int(list.count('\n'));
}
