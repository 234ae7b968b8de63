#pragma once
/** @brief A camera's picture kept as a JPEG file at the camera's own size, written on a thread of its own. */

#include "ffmpeg/FFmpeg.h"

#include <QString>

#include <functional>

namespace camera {

struct SnapshotOutcome
{
    bool saved = false;
    QString path;
    QString error; // why not, in the system's words (for the log and the message)
};

// JPEG quality: the picture as the camera sent it, at a fifth or so of its raw size.
constexpr int snapshotQuality = 90;

// Writes `frame` (a decoded picture, referred to, not copied) to `path` (its folder made as needed;
// the file appears whole or not at all), then calls `done` with the outcome on the writing thread: it
// must only hand the news to its own thread.
void writeSnapshot(ff::FramePtr frame, const QString &path, std::function<void(SnapshotOutcome)> done);

} // namespace camera
