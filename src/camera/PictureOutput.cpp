/*
 * Turns a decoded frame of whatever pixel format into 32-bit RGB pixels in the caller's own image,
 * with no picture in between.
 */
#include "PictureOutput.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include <cstdint>

namespace camera {

bool PictureOutput::draw(const AVFrame &frame, QImage &target)
{
    // The scaler writes four bytes per pixel, so a 16-bit target would be overrun.
    if (!frame.data[0] || target.isNull() || target.format() != QImage::Format_RGB32)
        return false;
    // FFmpeg's RGB32 is Qt's: 0xAARRGGBB in native byte order, alpha 0xff.
    img_convert_ctx.reset(sws_getCachedContext(img_convert_ctx.release(), frame.width, frame.height,
                                               static_cast<AVPixelFormat>(frame.format), target.width(),
                                               target.height(), AV_PIX_FMT_RGB32, SWS_FAST_BILINEAR, nullptr,
                                               nullptr, nullptr));
    // On failure the old scaler is already freed and the member is null, so the next call starts
    // afresh.
    if (!img_convert_ctx)
        return false;
    // bits() detaches an image that shares its pixels, so other copies keep theirs.
    uint8_t *const planes[4] = {target.bits(), nullptr, nullptr, nullptr};
    const int lineSizes[4] = {int(target.bytesPerLine()), 0, 0, 0};
    sws_scale(img_convert_ctx.get(), frame.data, frame.linesize, 0, frame.height, planes, lineSizes);
    return true;
}

} // namespace camera
