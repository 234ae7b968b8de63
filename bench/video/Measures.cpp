#include "Measures.h"

#include "camsim/TimeStrip.h"

#include <QDateTime>
#include <QFile>

#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTickMs = 5;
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

std::optional<qint64> contextSwitchesOf(qint64 pid, qint64 tid)
{
    QFile status(QString("/proc/%1/task/%2/status").arg(pid).arg(tid));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    qint64 switches = 0;
    int found = 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:")) {
            switches += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
            ++found;
        }
    if (found != 2)
        return std::nullopt;
    return switches;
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

std::optional<double> captureLagMs(const QImage &picture, QSize source, bool turned)
{
    if (picture.isNull() || source.isEmpty())
        return std::nullopt;
    // A scaled picture is read at the scaled places of the strip; in a turned one, the upright
    // picture's point (x, y) lies at (height - 1 - y, x).
    const QSize upright = turned ? picture.size().transposed() : picture.size();
    const auto captured = camsim::strip::read(source.width(), source.height(), [&](int x, int y) {
        const int ux = x * upright.width() / source.width();
        const int uy = y * upright.height() / source.height();
        return qGray(turned ? picture.pixel(upright.height() - 1 - uy, ux) : picture.pixel(ux, uy));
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
