#pragma once
/** @brief Sound against picture as a person meets them: one ffmpeg grabs a region of the screen and the
 *  sound server's monitor together, both stamped by the wall clock; flashes come from the region's
 *  brightness, beeps and silences from the sound's envelope. */

#include <QList>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

struct HeardAndSeen
{
    QList<double> flashes; // onsets, seconds of the wall clock
    QList<double> beeps;
    std::vector<float> sound; // mono, -1 to 1
    int rate = 0;
    double soundStart = 0; // seconds of the wall clock

    // Each beep minus the flash nearest to it (within half a second), in milliseconds.
    QList<double> offsetsMs() const;
    // In a steady tone: every span of at least 40 ms where it fell silent, in milliseconds.
    QList<double> silentSpansMs() const;
    double soundSeconds() const { return rate > 0 ? double(sound.size()) / rate : 0; }
};

// Records `region` of the X display and the sound server's `monitor` source for `seconds`, the event loop
// running meanwhile (the window goes on drawing); none on failure, with the reason on standard error.
std::optional<HeardAndSeen> recordHeardAndSeen(QRect region, const QString &monitor, int seconds);
