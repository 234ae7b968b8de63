#include "Picture.h"

#include <new>

extern "C" {
#include <libavutil/imgutils.h>
}

namespace camera {

// Our own block, not FFmpeg's: FFmpeg's allocations are capped at the size its own pictures need,
// and a test may ask for a picture larger than the camera's.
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

} // namespace camera
