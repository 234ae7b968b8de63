#pragma once
/** @brief The four camera stream URLs on the home address, with the cameras' login from the settings. */

namespace net {

// Rebuilds AppState's cameraUrls from its homeAddress (they carry the password: never log them).
void buildCameraUrls();

} // namespace net
