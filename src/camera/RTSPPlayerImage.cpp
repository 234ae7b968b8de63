// Pictures out of the reader: output size, scaling to RGB24, images over the RGB buffer, PPM dumps, seeking.
#include "RTSPPlayer.h"

#include "Log.h"
#include "net/Utilities.h"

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
    if (!pFrame->data[0] || target.isNull() || target.format() != QImage::Format_RGB32)
        return false;
    // FFmpeg's RGB32 is Qt's: 0xAARRGGBB in native byte order, alpha 0xff.
    drawScaler_.reset(sws_getCachedContext(drawScaler_.release(), pFrame->width, pFrame->height,
                                           static_cast<AVPixelFormat>(pFrame->format), target.width(),
                                           target.height(), AV_PIX_FMT_RGB32, SWS_FAST_BILINEAR, nullptr, nullptr,
                                           nullptr));
    if (!drawScaler_)
        return false;
    uint8_t *const planes[4] = {target.bits(), nullptr, nullptr, nullptr};
    const int lineSizes[4] = {int(target.bytesPerLine()), 0, 0, 0};
    sws_scale(drawScaler_.get(), pFrame->data, pFrame->linesize, 0, pFrame->height, planes, lineSizes);
    return true;
}

// Read-only over the reader's memory: a painter on the image would copy it first, never write into it.
QImage RTSPPlayer::imageFromAVPicture(const Picture &picture, int width, int height)
{
    return QImage(static_cast<const uchar *>(picture.data[0]), width, height, picture.linesize[0],
                  QImage::Format_RGB888);
}

void RTSPPlayer::savePPMPicture(const Picture &picture, int width, int height, int index)
{
    const QString path = net::Utilities::documentsPath(QString::asprintf("image%04d.ppm", index));
    qCInfo(lcCamera, "write image file: %s", qUtf8Printable(path));
    if (!picture.data[0] || width < 1 || height < 1) {
        qCWarning(lcCamera, "no picture to write");
        return;
    }
    writePPM(picture, width, height, path); // a file that cannot be opened is skipped silently
}

void RTSPPlayer::seekTime(double seconds)
{
    const AVRational base = pFormatCtx->streams[videoStream_]->time_base;
    const double target = seconds * (static_cast<double>(base.den) / static_cast<double>(base.num));
    // Out of this range the conversion to a time stamp has no meaning.
    constexpr double kLimit = 9.2e18;
    if (!std::isfinite(target) || std::fabs(target) > kLimit) {
        qCWarning(lcCamera, "cannot seek to %g s", seconds);
        return;
    }
    const auto stamp = static_cast<std::int64_t>(target);
    deadline_.arm(ioTimeLimit);
    avformat_seek_file(pFormatCtx.get(), videoStream_, stamp, stamp, stamp, AVSEEK_FLAG_FRAME);
    avcodec_flush_buffers(pCodecCtx.get());
    lag_.reset();
}

} // namespace camera
