#pragma once
/** @brief Draws the frame counter, the clock and the capture-time strip into an I420 picture. */

#include <cstdint>

namespace camsim {

struct I420Planes
{
    std::uint8_t *y;
    int yStride;
    std::uint8_t *u;
    int uStride;
    std::uint8_t *v;
    int vStride;
    int width;
    int height;
};

// `frame` counts the pictures of this stream; `wallUs` is the wall clock in microseconds.
void drawStamp(const I420Planes &picture, std::uint64_t frame, std::int64_t wallUs);

} // namespace camsim
