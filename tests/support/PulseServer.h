#pragma once
/** @brief A PulseAudio server of the test's own with one null sink, and a recording of what it plays. */

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <vector>

// Lives in a temporary folder; this process and the tools it runs reach it through PULSE_SERVER,
// which start() sets, so it must run before anything in the process opens a sound device.
class PulseServer
{
public:
    static constexpr int kRecordRate = 8000;

    PulseServer() = default;
    ~PulseServer();
    PulseServer(const PulseServer &) = delete;
    PulseServer &operator=(const PulseServer &) = delete;

    // Starts the server with the null sink "otthon_sink"; false when it does not come up.
    bool start();
    // The source that hears what the sink plays.
    static QString monitor() { return QStringLiteral("otthon_sink.monitor"); }
    // Keeps the sink running with silence of its own, so that its recording never pauses.
    bool keepSinkRunning();
    // Records the sink's output (mono, 16 bits, kRecordRate) into a file of its own.
    bool startRecording();
    // The recording so far, as floats from -1 to 1.
    std::vector<float> recorded() const;
    // How many streams are playing into the sink.
    int playingStreams() const;
    // Ends the server (and with it the silence and the recording) as a crash would.
    void kill();

private:
    bool run(const QStringList &arguments, QByteArray *output = nullptr) const;
    void end(QProcess &process);

    QTemporaryDir dir_;
    QProcess server_;
    QProcess keeper_;
    QProcess recorder_;
};
