#pragma once
/** @brief What the camera benchmark measures: CPU of a process, the window thread's longest pause, the
 *  capture-to-display lag of drawn pictures, and when flashes are drawn and beeps are heard. */

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QTimer>

#include <mutex>
#include <optional>

// Seconds of CPU time (user and system, all threads) a process has used; none when it is gone.
std::optional<double> cpuSecondsOf(qint64 pid);
// This process's resident memory in megabytes; none when it cannot be read.
std::optional<double> residentMegabytes();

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
// camera's `source` size) to now.
std::optional<double> captureLagMs(const QImage &picture, QSize source);

double percentile(QList<double> values, double fraction);

// Flashes drawn and beeps heard, in milliseconds of one steady clock, on any thread.
class FlashesAndBeeps
{
public:
    FlashesAndBeeps();
    ~FlashesAndBeeps();
    // A picture drawn now: a flash when it is bright where the last was not.
    void pictureDrawn(const QImage &picture);
    // Each beep with the flash nearest to it: beep minus flash, in milliseconds.
    QList<double> offsetsMs() const;

private:
    mutable std::mutex lock_;
    QList<double> flashes_;
    QList<double> beeps_;
    bool bright_ = false;
    double quietSince_ = 0;
    bool loud_ = false;
};
