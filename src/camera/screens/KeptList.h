#pragma once
/** @brief The snapshots and clips kept, read from their folders on a thread of their own, newest first. */

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace camera {

struct KeptItem
{
    QString path;
    QString camera; // from the file's name
    QDateTime time; // when it was taken or begun (from the name; else the file's time)
    bool clip = false;
    double seconds = 0; // a clip's length; 0 where the file does not tell (one cut short)
    QString thumbnail; // a picture file to show for it; empty: none
};

namespace kept {

// The folder where a clip's first picture is kept for the list.
QString thumbnailsFolder();
QString thumbnailOf(const QString &clipPath);
// Reads both folders on a thread of its own and hands the items, newest first, to `done` on `context`'s
// thread, unless `context` has gone by then.
void gather(QObject *context, std::function<void(QList<KeptItem>)> done);
// The items in these folders, newest first (what gather hands over; it reads clip lengths, so it takes a while).
QList<KeptItem> itemsIn(const QString &picturesFolder, const QString &videosFolder);

} // namespace kept

} // namespace camera
