#pragma once
/** @brief Shared pieces of the camera tests: log capture, clips made by ffmpeg, a recording audio player, the
 *  capture clock camsim draws into its pictures. */

#include "camera/audio/AudioPlayer.h"

#include <QElapsedTimer>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <mutex>
#include <optional>

// Collects the camera's log lines and FFmpeg's log while it lives (one at a time).
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList cameraLines() const; // lines of the "home.camera" and "home.camera.audio" categories
    QStringList libraryErrors() const; // FFmpeg lines at error level or worse logged without a context
    QString everything() const; // all text of both logs, to look for what must never be logged

private:
    static void onQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message);
    static void onLibraryMessage(void *context, int level, const char *format, va_list args);

    mutable std::mutex lock_;
    QStringList camera_;
    QStringList libraryErrors_;
    QString everything_;
    QtMessageHandler previous_ = nullptr;
};

// Runs `ffmpeg` with `arguments` writing `path`; false (with ffmpeg's messages on stderr) when it fails.
bool makeClip(const QString &path, const QStringList &arguments);

// An audio player that counts what the reader tells it; it takes no packets.
class RecordingAudioPlayer : public camera::AudioPlayer
{
public:
    void _startAudio() override { ++starts; }
    void _stopAudio() override { ++stops; }
    void packetQueued() override { ++queued; }

    int starts = 0;
    int stops = 0;
    int queued = 0;
};

// Installs a factory of recording players for the readers opened while it lives; `last` is the newest.
class RecordingPlayers
{
public:
    RecordingPlayers();
    ~RecordingPlayers();
    RecordingAudioPlayer *last = nullptr;
};

// When the picture was taken, by the strip camsim draws into it (milliseconds, low 32 bits).
std::optional<std::uint32_t> captureTime(const QImage &image);
// How long ago a picture with this capture time was taken.
qint64 ageMs(std::uint32_t captured);
// Seconds on `timer` so far.
inline double secondsSince(const QElapsedTimer &timer) { return timer.nsecsElapsed() / 1e9; }
