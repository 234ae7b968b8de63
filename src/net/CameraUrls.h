#pragma once
/** @brief The four camera stream URLs on the home address, with the cameras' login from the settings: built
 *  only once the controller at that address answered this run with a status. */

#include <QString>

namespace net {

// The camera streams answer on these ports of the home address, one camera each, at one path.
constexpr int firstCameraPort = 671;
QString cameraStreamPath();

// Rebuilds AppState's cameraUrls from its homeAddress (they carry the password: never log them); all
// empty while the home address is not the verified one.
void buildCameraUrls();

// Where the directory's address verified last is kept (a file beside the settings); empty: nowhere.
void setAddressMemoryFile(const QString &path);
// The controller at AppState's home address answered with a status document: the address is verified,
// and a directory's address other than the one remembered is told (AppState::addressChangedFrom).
void homeAnswered();

} // namespace net
