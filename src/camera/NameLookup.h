#pragma once
/** @brief Finds a camera's address for its host name within the open's time limit, so that a name server
 *  that never answers cannot hold a stream (or the program's end) longer than that. */

#include "IoDeadline.h"

#include <QString>

namespace camera {

enum class LookupResult {
    Found,
    NotFound, // the name servers say there is no such name
    NoAnswer, // no name server answered before the deadline
    Failed, // the lookup could not be made (no resources)
    Aborted, // the deadline's abort flag was set
};

// `url` with its host name replaced by one of the host's addresses (the URL as it was when the host is
// an address already, or the result is not Found). The lookup runs in the C library's own helper
// thread; this one waits for it until `deadline` passes, looking at the deadline every few
// milliseconds. A lookup given up goes on in the background and is released once it ends.
QString lookUpHost(const QString &url, const IoDeadline &deadline, LookupResult &result);

} // namespace camera
