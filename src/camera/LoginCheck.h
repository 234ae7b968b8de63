#pragma once
/** @brief Before a camera is given the password, it is asked how it wants it: a camera that asks for it
 *  in the clear (basic authentication) gets it only where the settings allow, one that asks for nothing
 *  gets none. */

#include "IoDeadline.h"

#include <QString>

namespace camera {

// The settings' choice (off until told), read by every stream's thread at each open.
void allowBasicLogin(bool allowed);
bool basicLoginAllowed();

enum class LoginAsked {
    Nothing, // the camera answered without asking for a login
    Digest,  // the password itself never travels
    Basic,   // the password would travel in the clear
    Unknown, // no answer in time, not RTSP, or a login of a kind FFmpeg does not answer
};

// One DESCRIBE of `url`'s stream without any credentials (its host an address already, as the name lookup
// leaves it), over a connection of its own that ends with the answer's header; every wait ends with
// `deadline`.
LoginAsked askLogin(const QString &url, const IoDeadline &deadline);

// `url` without its user name and password.
QString withoutLogin(const QString &url);

} // namespace camera
