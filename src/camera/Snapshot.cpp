/*
 * Saves a decoded frame as a JPEG on a background thread and reports the outcome through a
 * callback. writeSnapshot() takes the frame over and starts the task; write() draws it into an
 * image, makes the folder and encodes, and returns at the first step that fails with that step's
 * error.
 */
#include "Snapshot.h"

#include "EndingThreads.h"
#include "FramePool.h"
#include "PictureOutput.h"

extern "C" {
#include <libavutil/frame.h>
}

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include <atomic>
#include <memory>
#include <thread>

namespace camera {
namespace {

SnapshotOutcome write(const AVFrame &frame, const QString &path)
{
    FramePool pool;
    QImage picture = pool.take(QSize(frame.width, frame.height));
    if (!PictureOutput().draw(frame, picture))
        return {false, path, QStringLiteral("no picture")};
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return {false, path, QStringLiteral("cannot make the folder")};
    // QSaveFile writes to a temporary file that takes the real name only in commit(), so a failure
    // before that leaves an older file at the path as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, path, file.errorString()};
    QImageWriter writer(&file, "jpg");
    writer.setQuality(snapshotQuality);
    if (!writer.write(picture)) {
        file.cancelWriting();
        return {false, path, writer.errorString()};
    }
    if (!file.commit())
        return {false, path, file.errorString()};
    return {true, path, {}};
}

} // namespace

void writeSnapshot(ff::FramePtr frame, const QString &path, std::function<void(SnapshotOutcome)> done)
{
    // A std::function must be copyable: the frame goes in a shared pointer.
    std::shared_ptr<AVFrame> picture(frame.release(), ff::Deleter());
    runInBackground([picture, path, done = std::move(done)] {
        done(picture ? write(*picture, path) : SnapshotOutcome{false, path, QStringLiteral("no picture")});
    });
}

} // namespace camera
