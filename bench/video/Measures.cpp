#include "Measures.h"

#include "camera/audio/OutputDevice.h"
#include "camsim/TimeStrip.h"

#include <QAudioFormat>
#include <QDateTime>
#include <QFile>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

constexpr int kTickMs = 5;
// A picture is a flash when its middle is this bright (camsim's flash is near white; its ball is small).
constexpr int kFlashLuma = 200;
// A beep starts where the sound grows this loud (of full scale) after at least this long quiet.
constexpr double kBeepLevel = 0.2;
constexpr double kQuietMs = 300;
// A beep and a flash further apart than this are not a pair.
constexpr double kPairMs = 500;

double steadyMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// The mean brightness of a block in the middle of the picture, clear of the ball's path at the centre.
int middleLuma(const QImage &picture)
{
    const int x0 = picture.width() / 8;
    const int y0 = picture.height() / 4;
    int sum = 0;
    int count = 0;
    for (int y = y0; y < y0 + picture.height() / 8; y += 4)
        for (int x = x0; x < x0 + picture.width() / 8; x += 4, ++count)
            sum += qGray(picture.pixel(x, y));
    return count > 0 ? sum / count : 0;
}

} // namespace

std::optional<double> cpuSecondsOf(qint64 pid)
{
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = stat.readAll();
    // Fields after the command (which may hold blanks) start after its closing parenthesis.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return std::nullopt;
    // utime and stime are fields 14 and 15 of the line, 12 and 13 after the command.
    return (fields[11].toDouble() + fields[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

std::optional<double> residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) // "VmRSS:   123456 kB"
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return std::nullopt;
}

TickGaps::TickGaps()
{
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        longestMs_ = std::max(longestMs_, since_.nsecsElapsed() / 1e6);
        since_.start();
    });
    restart();
    timer_.start(kTickMs);
}

void TickGaps::restart()
{
    longestMs_ = 0;
    since_.start();
}

double TickGaps::longestMs() const { return std::max(longestMs_, since_.nsecsElapsed() / 1e6); }

std::optional<double> captureLagMs(const QImage &picture, QSize source)
{
    if (picture.isNull() || source.isEmpty())
        return std::nullopt;
    // A scaled picture is read at the scaled places of the strip.
    const auto captured = camsim::strip::read(source.width(), source.height(), [&](int x, int y) {
        return qGray(picture.pixel(x * picture.width() / source.width(), y * picture.height() / source.height()));
    });
    if (!captured)
        return std::nullopt;
    const auto now = static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch());
    return double(static_cast<std::int32_t>(now - *captured));
}

double percentile(QList<double> values, double fraction)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min<qsizetype>(values.size() - 1, qsizetype(fraction * double(values.size())))];
}

FlashesAndBeeps::FlashesAndBeeps()
{
    quietSince_ = steadyMs();
    camera::OutputDevice::setPcmCapture([this](const QAudioFormat &format, QByteArrayView pcm, qint64 heardInUs) {
        const double handedAt = steadyMs() + heardInUs / 1000.0;
        const int frameBytes = format.bytesPerFrame();
        const std::lock_guard guard(lock_);
        for (qsizetype at = 0; at + frameBytes <= pcm.size(); at += frameBytes) {
            const double level = std::fabs(format.normalizedSampleValue(pcm.data() + at));
            const double when = handedAt + format.durationForBytes(qint32(at)) / 1000.0;
            if (level >= kBeepLevel) {
                if (!loud_ && when - quietSince_ >= kQuietMs)
                    beeps_ << when;
                loud_ = true;
                quietSince_ = when;
            } else {
                loud_ = false;
            }
        }
    });
}

FlashesAndBeeps::~FlashesAndBeeps() { camera::OutputDevice::setPcmCapture(nullptr); }

void FlashesAndBeeps::pictureDrawn(const QImage &picture)
{
    const bool bright = middleLuma(picture) >= kFlashLuma;
    const std::lock_guard guard(lock_);
    if (bright && !bright_)
        flashes_ << steadyMs();
    bright_ = bright;
}

QList<double> FlashesAndBeeps::offsetsMs() const
{
    const std::lock_guard guard(lock_);
    QList<double> offsets;
    for (double beep : beeps_) {
        const auto nearest = std::min_element(flashes_.begin(), flashes_.end(), [beep](double a, double b) {
            return std::fabs(a - beep) < std::fabs(b - beep);
        });
        if (nearest != flashes_.end() && std::fabs(*nearest - beep) <= kPairMs)
            offsets << beep - *nearest;
    }
    return offsets;
}
