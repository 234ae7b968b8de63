#pragma once
/** @brief The largest picture a reader takes. */

#include <QtGlobal>

namespace camera {

// A side of 8192 and 4096 x 4096 pixels in all. A larger one is refused before anything is allocated for
// it; the decoders refuse larger pictures that come later.
inline constexpr int maxPictureSide = 8192;
inline constexpr qint64 maxPicturePixels = 4096LL * 4096;

constexpr bool isPictureSizeTaken(int width, int height)
{
    return width <= maxPictureSide && height <= maxPictureSide && qint64(width) * height <= maxPicturePixels;
}

} // namespace camera
