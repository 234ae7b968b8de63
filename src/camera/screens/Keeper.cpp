/*
 * Saves a camera's picture as a JPEG, and begins, follows and ends its clip, with one label for
 * the messages. A snapshot goes to writeSnapshot, whose outcome returns through the application's
 * event loop. For clips, watched_ is the shared state: toggleRecording sets it or asks it to stop,
 * and tick sees when the clip is no longer being written, shows how it ended and lets go of it.
 * The end of a clip therefore shows only while tick keeps being called.
 */
#include "Keeper.h"

#include "CameraView.h"
#include "KeptFiles.h"
#include "KeptList.h"

#include "camera/Recording.h"
#include "camera/Snapshot.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Timer.h"

#include <QCoreApplication>
#include <QDateTime>

#include <chrono>

namespace camera {

Keeper::Keeper(QObject *parent)
    : QObject(parent)
    , record_(new ui::Button(this))
    , message_(new ui::Label(this))
{
    record_->setTitle(tr("Felvétel"));
    message_->setHidden(true);
}

void Keeper::snapshot(const CameraView *view, const QString &camera)
{
    // No view or no stream gives an empty picture, which the next test treats like a camera that
    // has sent nothing yet.
    LiveStream::FullPicture full = view && view->stream() ? view->stream()->fullPicture() : LiveStream::FullPicture{};
    if (!full.frame) {
        say(tr("Még nincs kép a kamerától"));
        return;
    }
    // Whole seconds, rounded down: a dimmed picture that came 12.7 seconds ago counts as 12 and is
    // named so, one of 0.9 seconds gets no age. The steady clock keeps a change of the system time
    // out of it.
    const auto age = std::chrono::floor<std::chrono::seconds>(std::chrono::steady_clock::now() - full.cameAt);
    const bool older = view->pictureDimmed() && age.count() >= 1;
    const QString suffix = older ? tr(" (%1 másodperccel korábbi)").arg(age.count()) + QStringLiteral(".jpg")
                                 : QStringLiteral(".jpg");
    // The name carries the time the picture came, not that of the tap, even when no age is
    // written.
    const QDateTime taken = QDateTime::currentDateTime().addSecs(-age.count());
    const QString path = kept::freePath(kept::picturesFolder(), camera, taken, suffix);
    // The outcome comes on the writing thread; it reaches this keeper on its own, if it is still there.
    writeSnapshot(std::move(full.frame), path, [keeper = QPointer<Keeper>(this)](SnapshotOutcome outcome) {
        // Posted to the application's thread, so that the pointer is tested and used there and not
        // on the writing thread.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [keeper, outcome] {
            if (keeper)
                keeper->snapshotWritten(outcome);
        }, Qt::QueuedConnection);
    });
}

void Keeper::snapshotWritten(const SnapshotOutcome &outcome)
{
    if (outcome.saved)
        say(tr("Pillanatkép mentve: %1").arg(kept::shown(outcome.path)));
    else
        say(tr("A pillanatkép nem menthető: %1").arg(outcome.error));
}

void Keeper::toggleRecording(const CameraView *view, const QString &camera)
{
    if (watched_) {
        // watched_ stays set until tick has read the final state; clearing it here would lose the
        // closing message.
        watched_->stop(); // its end shows at the next tick
        return;
    }
    if (!view || !view->stream())
        return;
    const QString path = kept::freePath(kept::videosFolder(), camera, QDateTime::currentDateTime(), QStringLiteral(".mkv"));
    std::shared_ptr<Recording> recording = view->stream()->record(path);
    if (!recording) {
        say(tr("Még nincs felvehető kép a kamerától"));
        return;
    }
    // The list of what was kept shows the clip by its first picture.
    if (LiveStream::FullPicture first = view->stream()->fullPicture(); first.frame)
        writeSnapshot(std::move(first.frame), kept::thumbnailOf(path), [](const SnapshotOutcome &) {});
    watch(std::move(recording));
    // Ticks at once, so the line shows without delay, and a clip that is already over is reported
    // and let go.
    tick(view);
}

void Keeper::watch(std::shared_ptr<Recording> clip)
{
    // Taken before watched_ is replaced, since recording() reads it. The signal goes out only
    // between having a clip and having none.
    const bool was = recording();
    watched_ = std::move(clip);
    record_->setTitle(watched_ ? tr("Leállítás") : tr("Felvétel"));
    if (was != bool(watched_))
        emit recordingChanged();
}

void Keeper::tick(const CameraView *view)
{
    // A clip the other screen on this camera began is this one's too.
    if (!watched_ && view && view->stream())
        if (std::shared_ptr<Recording> clip = view->stream()->recording();
            clip && clip->status().state == Recording::State::Writing)
            watch(std::move(clip));
    if (!watched_)
        return;
    const Recording::Status status = watched_->status();
    if (status.state == Recording::State::Writing) {
        // Lasting, as each tick writes the line anew while the clip runs.
        say(tr("Felvétel: %1").arg(kept::clipLength(status.seconds)), true);
        return;
    }
    // Comes before watch(nullptr), which gives up this keeper's share of the recording that is
    // passed by reference here.
    showClipEnd(*watched_);
    watch(nullptr);
}

void Keeper::showClipEnd(const Recording &recording)
{
    const Recording::Status status = recording.status();
    // For the clips cut off early: what was written until then is still named. The variable does
    // not hide the namespace kept, because a name before :: is looked up among namespaces and
    // types only.
    const QString kept = tr("%1 mentve: %2").arg(kept::clipLength(status.seconds), kept::shown(recording.path()));
    switch (status.state) {
    case Recording::State::DiskFull:
        say(tr("A felvétel leállt: betelt a lemez.") + QLatin1Char('\n') + kept);
        break;
    case Recording::State::WriteFailed:
        say(tr("A felvétel leállt: nem írható (%1).").arg(recording.error()) + QLatin1Char('\n') + kept);
        break;
    case Recording::State::TooSlow:
        say(tr("A felvétel leállt: a lemez nem győzi az írást.") + QLatin1Char('\n') + kept);
        break;
    case Recording::State::NotStarted:
        say(tr("A felvétel nem indítható: %1").arg(recording.error()));
        break;
    default:
        say(tr("Felvétel mentve (%1): %2").arg(kept::clipLength(status.seconds), kept::shown(recording.path())));
        break;
    }
}

void Keeper::say(const QString &text, bool lasting)
{
    message_->setText(text);
    message_->setHidden(false);
    // The earlier message's timer would hide the new text too soon: with messages at 0 and 5
    // seconds, the second would vanish after 3 instead of 8.
    if (hide_)
        hide_->invalidate();
    if (!lasting)
        hide_ = ui::Timer::scheduled(this, messageSeconds, false, [this](ui::Timer *) { message_->setHidden(true); });
}

} // namespace camera
