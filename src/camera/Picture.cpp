#include "Picture.h"

#include <QFile>

#include <cstdio>

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/mem.h>
}

namespace camera {

bool allocRGBPicture(Picture &picture, int width, int height)
{
    constexpr int kRowAlignment = 1; // rows exactly 3 x width bytes, as the images expect
    if (av_image_alloc(picture.data, picture.linesize, width, height, AV_PIX_FMT_RGB24, kRowAlignment) < 0) {
        picture = Picture{};
        return false;
    }
    return true;
}

void freePicture(Picture &picture)
{
    av_freep(&picture.data[0]); // av_image_alloc makes one block for all planes
    picture = Picture{};
}

bool writePPM(const Picture &picture, int width, int height, const QString &path)
{
    std::FILE *file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return false;
    bool written = std::fprintf(file, "P6\n%d %d\n255\n", width, height) > 0;
    const std::size_t row = 3 * static_cast<std::size_t>(width);
    for (int y = 0; written && y < height; ++y)
        written = std::fwrite(picture.data[0] + static_cast<std::ptrdiff_t>(y) * picture.linesize[0], 1, row, file)
                  == row;
    return std::fclose(file) == 0 && written;
}

} // namespace camera
