#include "Picture.h"

#include <QFile>

#include <cstdio>
#include <new>

extern "C" {
#include <libavutil/imgutils.h>
}

namespace camera {

// Our own block, not FFmpeg's: FFmpeg's allocations are capped at the size its own pictures need,
// and a picture made at the window's size may be larger.
bool allocRGBPicture(Picture &picture, int width, int height)
{
    picture = Picture{};
    if (av_image_check_size(unsigned(width), unsigned(height), 0, nullptr) < 0)
        return false;
    const int row = 3 * width; // rows exactly 3 x width bytes, as the images expect
    picture.data[0] = new (std::nothrow) std::uint8_t[std::size_t(row) * std::size_t(height)];
    picture.linesize[0] = picture.data[0] ? row : 0;
    return picture.data[0] != nullptr;
}

void freePicture(Picture &picture)
{
    delete[] picture.data[0];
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
