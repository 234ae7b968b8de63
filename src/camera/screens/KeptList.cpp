/*
 * Builds the list of kept snapshots and clips from the files on disk, taking camera and time from
 * their names where these fit. gather settles the folders on the caller's thread, has itemsIn read
 * and sort them in the background, and posts the result to the application's thread, where the
 * receiver is checked before done runs.
 */
#include "KeptList.h"

#include "KeptFiles.h"

#include "camera/ClipPlayer.h"
#include "camera/EndingThreads.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

namespace camera::kept {
namespace {

// "<camera> <yyyy-MM-dd HH.mm.ss>[ (...)].<suffix>", as freePath makes them.
KeptItem itemOf(const QFileInfo &file, bool clip)
{
    // The first group is greedy, so a camera name that itself holds a date and time keeps it, and
    // the last one counts. The end is left open for " (2)" or an age.
    static const QRegularExpression named(QStringLiteral("^(.*) (\\d{4}-\\d{2}-\\d{2} \\d{2}\\.\\d{2}\\.\\d{2})"));
    // Starts with the whole base name and the file's time; these stay if the name does not match
    // or its date is impossible, such as month 13. completeBaseName cuts at the last dot only, so
    // the dots in "10.20.30" survive.
    KeptItem item{file.absoluteFilePath(), file.completeBaseName(), file.lastModified(), clip, 0, {}};
    if (const QRegularExpressionMatch match = named.match(file.completeBaseName()); match.hasMatch()) {
        const QDateTime time = QDateTime::fromString(match.captured(2), QStringLiteral("yyyy-MM-dd HH.mm.ss"));
        if (time.isValid()) {
            item.camera = match.captured(1);
            item.time = time;
        }
    }
    if (clip) {
        item.seconds = ClipPlayer::durationOf(item.path);
        const QString thumbnail = thumbnailOf(item.path);
        item.thumbnail = QFileInfo::exists(thumbnail) ? thumbnail : QString();
    } else {
        item.thumbnail = item.path;
    }
    return item;
}

} // namespace

QString thumbnailsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/otthon/thumbnails");
}

QString thumbnailOf(const QString &clipPath)
{
    // The clip's own extension stays in: "x.mkv" gives "x.mkv.jpg". The writer and the list both
    // come here, so they agree on the place.
    return thumbnailsFolder() + QLatin1Char('/') + QFileInfo(clipPath).fileName() + QStringLiteral(".jpg");
}

QList<KeptItem> itemsIn(const QString &picturesFolder, const QString &videosFolder)
{
    QList<KeptItem> items;
    const QDir::Filters files = QDir::Files | QDir::NoSymLinks | QDir::Readable;
    for (const QFileInfo &file : QDir(picturesFolder).entryInfoList({QStringLiteral("*.jpg")}, files))
        items.append(itemOf(file, false));
    for (const QFileInfo &file : QDir(videosFolder).entryInfoList({QStringLiteral("*.mkv")}, files))
        items.append(itemOf(file, true));
    // Names tell the second; within one, the file written last is the newer.
    std::stable_sort(items.begin(), items.end(), [](const KeptItem &a, const KeptItem &b) {
        // If both times are equal, the stable sort leaves pictures before clips, as they were
        // appended.
        return a.time != b.time ? a.time > b.time : QFileInfo(a.path).lastModified() > QFileInfo(b.path).lastModified();
    });
    return items;
}

void gather(QObject *context, std::function<void(QList<KeptItem>)> done)
{
    const QString pictures = picturesFolder();
    const QString videos = videosFolder();
    runInBackground([receiver = QPointer<QObject>(context), done = std::move(done), pictures, videos] {
        QList<KeptItem> items = itemsIn(pictures, videos);
        // The receiver is tested on the application's thread, so context should live there: it
        // then cannot go away between the test and the call.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [receiver, done, items = std::move(items)] {
            if (receiver)
                done(items);
        }, Qt::QueuedConnection);
    });
}

} // namespace camera::kept
