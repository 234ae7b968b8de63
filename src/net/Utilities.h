#pragma once
/** @brief Paths of named files in the program's resource folder and the user's documents folder. */

#include <QString>

namespace net {

class Utilities
{
public:
    // The program's read-only resource folder (pictures compiled into the program).
    static QString bundlePath(const QString &fileName);
    // The current user's documents folder.
    static QString documentsPath(const QString &fileName);
};

} // namespace net
