#pragma once
/** @brief The stream readers' sound on the speakers. */

namespace camera {

// Makes every reader opened from now on play its sound through an AudioStreamer.
void installAudioPlayer();

} // namespace camera
