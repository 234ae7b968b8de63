#pragma once
/** @brief A picture record (plane pointers and line sizes in bytes) and its packed RGB24 form, as the tests
 *  dump and compare pictures. */

#include <cstdint>

namespace camera {

struct Picture
{
    static constexpr int planes = 4;
    std::uint8_t *data[planes] = {};
    int linesize[planes] = {};
};

// One RGB24 plane with rows aligned to 1 byte, so a row is exactly 3 x width bytes. False when the
// size is not a picture FFmpeg can hold (zero, negative or too large); the record is then empty.
bool allocRGBPicture(Picture &picture, int width, int height);
void freePicture(Picture &picture); // accepts an empty record

} // namespace camera
