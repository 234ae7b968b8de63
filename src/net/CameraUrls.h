#pragma once
/** @brief The four camera stream URLs on the home address, with the cameras' login from the settings. */

#include <QString>

namespace net {

// The camera streams answer on these ports of the home address, one camera each, at one path.
constexpr int firstCameraPort = 671;
QString cameraStreamPath();

// Rebuilds AppState's cameraUrls from its homeAddress (they carry the password: never log them).
void buildCameraUrls();

} // namespace net
