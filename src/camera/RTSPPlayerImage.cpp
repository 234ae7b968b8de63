// Pictures out of the reader: output size, scaling to RGB24 (currentImage) or to a picture of the screen's
// own (drawPicture), images over the RGB buffer.
#include "RTSPPlayer.h"

#include "FrameDraw.h"
#include "Log.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <cmath>
#include <limits>

namespace camera {

void RTSPPlayer::setOutputWidth(int width)
{
    if (width == outputWidth_)
        return;
    outputWidth_ = width;
    setupScaler();
}

void RTSPPlayer::setOutputHeight(int height)
{
    if (height == outputHeight_)
        return;
    outputHeight_ = height;
    setupScaler();
}

void RTSPPlayer::setupScaler()
{
    ++scalerBuilds_;
    freePicture(picture_);
    img_convert_ctx.reset();
    scalerSource_ = {pCodecCtx->width, pCodecCtx->height, pCodecCtx->pix_fmt};
    if (!allocRGBPicture(picture_, outputWidth_, outputHeight_)) {
        qCWarning(lcCamera, "cannot make a %dx%d picture", outputWidth_, outputHeight_);
        return;
    }
    img_convert_ctx.reset(sws_getContext(scalerSource_.width, scalerSource_.height,
                                         static_cast<AVPixelFormat>(scalerSource_.format), outputWidth_,
                                         outputHeight_, AV_PIX_FMT_RGB24, SWS_FAST_BILINEAR, nullptr, nullptr,
                                         nullptr));
    if (!img_convert_ctx)
        qCWarning(lcCamera, "cannot scale %dx%d pictures to %dx%d", scalerSource_.width, scalerSource_.height,
                  outputWidth_, outputHeight_);
}

// A stream may change its picture size or format after opening; scaling the new pictures with the old
// geometry would read outside them, so the scaler follows the decoder then.
bool RTSPPlayer::convertFrameToRGB()
{
    const ScalerSource frame{pFrame->width, pFrame->height, pFrame->format};
    if (frame != scalerSource_)
        setupScaler();
    if (!img_convert_ctx || frame != scalerSource_)
        return false;
    sws_scale(img_convert_ctx.get(), pFrame->data, pFrame->linesize, 0, scalerSource_.height, picture_.data,
              picture_.linesize);
    return true;
}

QImage RTSPPlayer::currentImage()
{
    if (!pFrame->data[0] || !convertFrameToRGB())
        return {};
    return imageFromAVPicture(picture_, outputWidth_, outputHeight_);
}

bool RTSPPlayer::drawPicture(QImage &target)
{
    return drawFrame(*pFrame, target, drawScaler_);
}

// Read-only over the reader's memory: a painter on the image would copy it first, never write into it.
QImage RTSPPlayer::imageFromAVPicture(const Picture &picture, int width, int height)
{
    return QImage(static_cast<const uchar *>(picture.data[0]), width, height, picture.linesize[0],
                  QImage::Format_RGB888);
}

} // namespace camera
