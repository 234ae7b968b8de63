#pragma once
/** @brief The reader's picture stage: a decoded picture scaled, in one pass, into the picture a screen
 *  draws, at the size the screen asks for. */

#include "ffmpeg/FFmpeg.h"

#include <QImage>

namespace camera {

class PictureOutput
{
public:
    // `frame` scaled to `target`'s size into it (QImage::Format_RGB32, from a FramePool: the scaler writes
    // a little past each line's end). The scaler is kept for the next call and rebuilt only when a size
    // or format changes (a stream may change its picture size mid-stream). False without a picture or a
    // scaler for it.
    bool draw(const AVFrame &frame, QImage &target);

private:
    ff::ScalerPtr img_convert_ctx;
};

} // namespace camera
