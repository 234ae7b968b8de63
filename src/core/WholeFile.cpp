#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

WriteProblem writeProblemOf(int errnum)
{
    switch (errnum) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return WriteProblem::DiskFull;
    case EROFS:
        return WriteProblem::ReadOnly;
    case EACCES:
    case EPERM:
        return WriteProblem::NoPermission;
    default:
        return WriteProblem::Other;
    }
}

static bool fail(WriteError *error, int errnum)
{
    if (!error)
        return false;
    error->problem = writeProblemOf(errnum);
    error->detail = QString::fromLocal8Bit(std::strerror(errnum));
    return false;
}

static bool writeAll(int fd, const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC; // a regular file takes no bytes only when there is no room
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// The folder's entry for the renamed file reaches the disk too; a file system that cannot sync a
// folder says EINVAL, which is no failure of ours.
static bool syncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return synced;
}

// A link is the household's own when neither it nor the folder it lies in can be another user's doing:
// the link belongs to this user (or root), and its folder too, and no one else may write in that folder
// (or, in a sticky folder such as /tmp, the link is this user's own, which no one else may replace).
static bool isOwnLink(const QString &link, const struct stat &linkStat)
{
    const uid_t me = ::geteuid();
    struct stat folder {};
    if (::stat(QFile::encodeName(QFileInfo(link).absolutePath()).constData(), &folder) != 0)
        return false;
    const bool linkOurs = linkStat.st_uid == me || linkStat.st_uid == 0;
    const bool folderOurs = folder.st_uid == me || folder.st_uid == 0;
    const bool othersWrite = (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    const bool stickyAndMine = (folder.st_mode & S_ISVTX) != 0 && linkStat.st_uid == me;
    return linkOurs && folderOurs && (!othersWrite || stickyAndMine);
}

// The file whose text is replaced: the end of a chain of the household's own symbolic links. A link
// that may be someone else's is not followed: the new file takes its place, and what it points to is
// left alone. A chain longer than the system follows ends where it stops.
static QString targetOf(const QString &path)
{
    constexpr int maxLinks = 40; // as the kernel's own limit for a path
    QString current = QFileInfo(path).absoluteFilePath();
    for (int hops = 0; hops < maxLinks; ++hops) {
        struct stat linkStat {};
        const QByteArray name = QFile::encodeName(current);
        if (::lstat(name.constData(), &linkStat) != 0 || !S_ISLNK(linkStat.st_mode) || !isOwnLink(current, linkStat))
            return current;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(name.constData(), target, sizeof target - 1);
        if (length <= 0)
            return current;
        const QString next = QFile::decodeName(QByteArray(target, length));
        current = QFileInfo(QFileInfo(current).absoluteDir(), next).absoluteFilePath();
    }
    return current;
}

bool writeWholeFile(const QString &path, const QByteArray &bytes, mode_t mode, WriteError *error)
{
    const QString target = targetOf(path);
    const QByteArray file = QFile::encodeName(target);
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    QByteArray temporary = file + ".XXXXXX";

    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC); // owner-only from the start
    if (fd < 0)
        return fail(error, errno);
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    int errnum = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        errnum = errno;
    }
    if (ok && ::rename(temporary.constData(), file.constData()) != 0) {
        ok = false;
        errnum = errno;
    }
    if (!ok) {
        ::unlink(temporary.constData());
        return fail(error, errnum);
    }
    return syncFolder(folder) || fail(error, errno);
}

std::optional<QByteArray> readShortFile(const QString &path, qint64 maxBytes)
{
    QFile file(path);
    if (path.isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.read(maxBytes);
}

} // namespace core
