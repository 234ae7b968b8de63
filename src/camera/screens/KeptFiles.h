#pragma once
/** @brief Where snapshots and clips are kept, and what their files are called. */

#include <QDateTime>
#include <QString>

namespace camera {

namespace kept {

// The user's pictures and videos folders (XDG), each with a folder of the program's own.
QString picturesFolder();
QString videosFolder();
// "<camera> <yyyy-MM-dd HH.mm.ss><suffix>", made safe for a file name (no path separator, control
// character or leading dot from the camera's name) and not yet taken in `folder` (" (2)", " (3)" ...).
QString freePath(const QString &folder, const QString &camera, const QDateTime &time, const QString &suffix);
// A path as a person reads it: the home folder as "~".
QString shown(const QString &path);
// "m:ss" (or "h:mm:ss") of a clip's length.
QString clipLength(double seconds);

} // namespace kept

} // namespace camera
