#pragma once
/** @brief What the camera benchmark measures: CPU of a process, the window thread's longest pause and the
 *  capture-to-display lag of drawn pictures. */

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QTimer>

#include <optional>

// Seconds of CPU time (user and system, all threads) a process has used; none when it is gone.
std::optional<double> cpuSecondsOf(qint64 pid);

// Context switches (voluntary and not) of thread `tid` of process `pid` so far: each is a wake-up or a
// preemption of that thread; none when it is gone.
std::optional<qint64> contextSwitchesOf(qint64 pid, qint64 tid);

// The longest gap between the ticks of a fast timer on the calling (window) thread while it counts.
class TickGaps
{
public:
    TickGaps();
    void restart();
    double longestMs() const;

private:
    QTimer timer_;
    QElapsedTimer since_;
    double longestMs_ = 0;
};

// Milliseconds from the capture clock camsim draws into `picture` (its time strip, laid out on the
// camera's `source` size) to now. A `turned` picture is the camera's turned a quarter turn clockwise, as
// the full view shows it; it is read in place, not turned back (that would cost more than the drawing).
std::optional<double> captureLagMs(const QImage &picture, QSize source, bool turned = false);

double percentile(QList<double> values, double fraction);
