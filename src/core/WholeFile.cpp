#include "WholeFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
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

// The file whose text is replaced: the target of a symbolic link, else the path itself.
static QString targetOf(const QString &path)
{
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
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

} // namespace core
