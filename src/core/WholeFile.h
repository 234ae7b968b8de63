#pragma once
/** @brief Writing a file so that it is either the whole new text or still the old one; reading a short
 *  file of the program's own. */

#include <QByteArray>
#include <QString>

#include <optional>

#include <sys/types.h>

namespace core {

// Why a file could not be written, in terms a person can act on.
enum class WriteProblem {
    None,
    DiskFull,     // no space (or quota) left on the file system
    ReadOnly,     // the file system is mounted read-only
    NoPermission, // the folder or the file may not be written by this user
    Other,        // anything else: the detail says what
};

struct WriteError
{
    WriteProblem problem = WriteProblem::None;
    QString detail; // the system's own words (strerror), for the log
};

WriteProblem writeProblemOf(int errnum);

// Replaces the file at path with bytes. The text goes to a new file in the same folder, created
// with the given permission bits; every write, the sync and the close are checked, and only a whole
// new file is renamed over the old one (the folder is synced after). On any failure the old file is
// left as it was, the new one removed, and false returned with the reason. A chain of the household's
// own symbolic links is followed to its end: the file there is replaced, the links stay. A link that
// may be another user's (theirs, or in a folder others can write to) is replaced itself, not followed.
bool writeWholeFile(const QString &path, const QByteArray &bytes, mode_t mode, WriteError *error);

// The first maxBytes of the file at path; none where there is no regular file to read (a pipe or a device
// in its place would hold the reader, or never end).
std::optional<QByteArray> readShortFile(const QString &path, qint64 maxBytes);

} // namespace core
