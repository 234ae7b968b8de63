#pragma once
/** @brief The program's own command-line options (Qt's, such as -platform, are taken first). */

#include "AppDelegate.h"

class QCoreApplication;

namespace shell {

// Reads --settings FILE, --tour DIR and --lang LANG; --help and wrong options end the program.
Options parseOptions(const QCoreApplication &app);

} // namespace shell
