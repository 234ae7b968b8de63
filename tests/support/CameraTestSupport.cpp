/*
 * Gathers what the camera code and FFmpeg log, makes clips, and reads the age of pictures. Qt and
 * FFmpeg call plain static functions, so these find the living LogCapture through one file-wide
 * pointer, append under its lock and pass the message on to the handler that would otherwise get
 * it. The getters return copies taken under the same lock.
 */
#include "CameraTestSupport.h"

#include "camera/LibraryLog.h"
#include "camera/RTSPPlayer.h"
#include "camsim/TimeStrip.h"

#include <QDateTime>
#include <QProcess>

#include <cstdarg>
#include <cstdio>

extern "C" {
#include <libavutil/log.h>
}

namespace {
LogCapture *activeCapture = nullptr;
constexpr int kClipDeadlineMs = 60000; // ffmpeg makes a clip in well under a second when all is well
} // namespace

LogCapture::LogCapture()
{
    activeCapture = this;
    previous_ = qInstallMessageHandler(onQtMessage);
    camera::setLibraryLogSink(onLibraryMessage);
}

LogCapture::~LogCapture()
{
    camera::setLibraryLogSink(nullptr);
    qInstallMessageHandler(previous_);
    activeCapture = nullptr;
}

void LogCapture::onQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        const std::lock_guard guard(activeCapture->lock_);
        if (context.category && (qstrcmp(context.category, "home.camera") == 0 || qstrcmp(context.category, "home.camera.audio") == 0))
            activeCapture->camera_ << message;
        activeCapture->everything_ += message + u'\n';
    }
    // Called after the lock is released: the mutex is not recursive, so a handler that logs again
    // would otherwise deadlock.
    if (activeCapture->previous_)
        activeCapture->previous_(type, context, message);
}

void LogCapture::onLibraryMessage(void *context, int level, const char *format, va_list args)
{
    // Formatting uses up a va_list, and args is needed again for the default callback below.
    va_list copy;
    va_copy(copy, args);
    char text[1024];
    std::vsnprintf(text, sizeof text, format, copy);
    va_end(copy);
    {
        const std::lock_guard guard(activeCapture->lock_);
        // Lower levels are more severe in FFmpeg, so fatal (8) passes as well as error (16).
        if (!context && level <= AV_LOG_ERROR)
            activeCapture->libraryErrors_ << QString::fromUtf8(text);
        activeCapture->everything_ += QString::fromUtf8(text);
    }
    av_log_default_callback(context, level, format, args);
}

QStringList LogCapture::cameraLines() const
{
    const std::lock_guard guard(lock_);
    return camera_;
}

QStringList LogCapture::libraryErrors() const
{
    const std::lock_guard guard(lock_);
    return libraryErrors_;
}

QString LogCapture::everything() const
{
    const std::lock_guard guard(lock_);
    return everything_;
}

bool makeClip(const QString &path, const QStringList &arguments)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedChannels);
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 QStringList{"-v", "error", "-nostdin", "-y"} + arguments + QStringList{path});
    // A program that cannot be started also ends up here as false, since the wait fails.
    return ffmpeg.waitForFinished(kClipDeadlineMs) && ffmpeg.exitStatus() == QProcess::NormalExit
           && ffmpeg.exitCode() == 0;
}

RecordingPlayers::RecordingPlayers()
{
    camera::RTSPPlayer::setAudioPlayerFactory([this](const AVCodecContext &, camera::AudioPacketQueue &) {
        auto player = std::make_unique<RecordingAudioPlayer>();
        // Ownership leaves with the return, so this pointer is valid only while the receiver keeps
        // the player.
        last = player.get();
        return player;
    });
}

RecordingPlayers::~RecordingPlayers() { camera::RTSPPlayer::setAudioPlayerFactory(nullptr); }

std::optional<std::uint32_t> captureTime(const QImage &image)
{
    return camsim::strip::read(image.width(), image.height(),
                               [&image](int x, int y) { return qGray(image.pixel(x, y)); });
}

qint64 ageMs(std::uint32_t captured)
{
    // Unsigned subtraction survives the 32-bit wrap: now 5, captured 4294967290 gives 11. The
    // signed cast makes a capture time 10 ms ahead read as -10.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()) - captured);
}
