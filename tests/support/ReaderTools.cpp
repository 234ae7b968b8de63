/*
 * Turns a reader's latest decoded frame into packed RGB24 and writes such pictures out as PPM.
 * rgbPicture scales the frame into a buffer that its caller must free; rgbImage wraps that call,
 * copies the pixels and frees the buffer itself. savePPMPicture picks the path and leaves the file
 * to writePPM.
 */
#include "ReaderTools.h"

#include "Picture.h"
#include "camera/Log.h"
#include "camera/RTSPPlayer.h"
#include "net/Utilities.h"

#include <QFile>

#include <cmath>
#include <cstdint>
#include <cstdio>

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace camera {

void ReaderTools::seekTime(RTSPPlayer &reader, double seconds)
{
    reader.seekTo(seconds);
}

bool ReaderTools::rgbPicture(const RTSPPlayer &reader, QSize size, Picture &picture)
{
    const AVFrame &frame = *reader.latestFrame();
    if (!frame.data[0])
        return false;
    if (size.isEmpty())
        size = QSize(frame.width, frame.height);
    // Made before the buffer is allocated, so a scaler that cannot be had leaves `picture`
    // unallocated.
    ff::ScalerPtr scaler(sws_getContext(frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                        size.width(), size.height(), AV_PIX_FMT_RGB24, SWS_FAST_BILINEAR, nullptr,
                                        nullptr, nullptr));
    if (!scaler || !allocRGBPicture(picture, size.width(), size.height()))
        return false;
    sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, picture.data, picture.linesize);
    return true;
}

QImage ReaderTools::rgbImage(const RTSPPlayer &reader, QSize size)
{
    Picture picture;
    QImage image;
    if (rgbPicture(reader, size, picture)) {
        const QSize made = size.isEmpty() ? QSize(reader.latestFrame()->width, reader.latestFrame()->height) : size;
        // The line size is passed because QImage otherwise expects rows padded to 4 bytes: at
        // width 5 a row here is 15 bytes, not 16. copy() is needed as this QImage only borrows the
        // buffer freed below.
        image = QImage(picture.data[0], made.width(), made.height(), picture.linesize[0], QImage::Format_RGB888)
                    .copy();
    }
    freePicture(picture);
    return image;
}

void ReaderTools::savePPMPicture(const Picture &picture, int width, int height, int index)
{
    const QString path = net::Utilities::documentsPath(QString::asprintf("image%04d.ppm", index));
    qCInfo(lcCamera, "write image file: %s", qUtf8Printable(path));
    if (!picture.data[0] || width < 1 || height < 1) {
        qCWarning(lcCamera, "no picture to write");
        return;
    }
    writePPM(picture, width, height, path); // a file that cannot be opened is skipped silently
}

bool ReaderTools::writePPM(const Picture &picture, int width, int height, const QString &path)
{
    std::FILE *file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return false;
    bool written = std::fprintf(file, "P6\n%d %d\n255\n", width, height) > 0;
    const std::size_t row = 3 * static_cast<std::size_t>(width);
    // Stops at the first short write; the offset is widened before multiplying so that a large
    // picture cannot overflow int.
    for (int y = 0; written && y < height; ++y)
        written = std::fwrite(picture.data[0] + static_cast<std::ptrdiff_t>(y) * picture.linesize[0], 1, row, file)
                  == row;
    // Closes first, so the file is closed after a failed write too, and an error in flushing the
    // last bytes counts as failure.
    return std::fclose(file) == 0 && written;
}

} // namespace camera
