#pragma once
/** @brief A decoded picture scaled into a picture of the screen's own pixel format. */

#include "ffmpeg/FFmpeg.h"

#include <QImage>

namespace camera {

// `frame` scaled to `target`'s size into it (QImage::Format_RGB32, from a FramePool: the scaler writes
// a little past each line's end). `scaler` is kept for the next call and rebuilt only when a size or
// format changes. False without a picture or a scaler for it.
bool drawFrame(const AVFrame &frame, QImage &target, ff::ScalerPtr &scaler);

} // namespace camera
