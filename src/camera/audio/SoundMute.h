#pragma once
/** @brief Whether the cameras' sound is muted: one switch for the whole program, set by the camera
 *  screens and heeded by the sound output. */

#include <atomic>

namespace camera {

// Muted sound is still decoded and timed, and the output plays silence in its place: unmuted, the sound
// is back at once and in step with the picture.
inline std::atomic<bool> &soundMuted()
{
    static std::atomic<bool> muted = false;
    return muted;
}

} // namespace camera
