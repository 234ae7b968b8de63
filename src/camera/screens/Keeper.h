#pragma once
/** @brief What a camera screen keeps for the household: a snapshot of a camera's picture and the clip
 *  of what just happened, with a line that says where each went. */

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace ui {
class Button;
class Label;
class Timer;
} // namespace ui

namespace camera {

class CameraView;
class Recording;
struct SnapshotOutcome;

// A clip belongs to its camera's stream, not to a screen: the full view over the page shows the clip the
// page began (and can stop it), and leaving the camera screens ends it with the stream.
class Keeper : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(KeeperModel)
    QML_UNCREATABLE("made by its screen")
    Q_MOC_INCLUDE("ui/Button.h")
    Q_MOC_INCLUDE("ui/Label.h")
    Q_PROPERTY(ui::Button *recordButton READ recordButton CONSTANT)
    Q_PROPERTY(ui::Label *message READ message CONSTANT)
    Q_PROPERTY(bool recording READ recording NOTIFY recordingChanged)

public:
    // A saved file's line shows this long; a clip being written says so for as long as it lasts.
    static constexpr double messageSeconds = 8;

    explicit Keeper(QObject *parent);

    ui::Button *recordButton() const { return record_; }
    ui::Label *message() const { return message_; }
    bool recording() const { return bool(watched_); }

    // Saves `view`'s newest picture at the camera's own size under `camera`'s name; an older picture (the
    // camera frozen or reconnecting) has its age in the name.
    void snapshot(const CameraView *view, const QString &camera);
    // Begins `view`'s clip (from the seconds kept before the tap) or ends the one being written.
    void toggleRecording(const CameraView *view, const QString &camera);
    // Follows `view`'s clip: the button's title and the line under the picture.
    void tick(const CameraView *view);

signals:
    void recordingChanged();

private:
    void snapshotWritten(const SnapshotOutcome &outcome);
    void watch(std::shared_ptr<Recording> recording);
    void showClipEnd(const Recording &recording);
    void say(const QString &text, bool lasting = false);

    ui::Button *record_ = nullptr;
    ui::Label *message_ = nullptr;
    QPointer<ui::Timer> hide_;
    std::shared_ptr<Recording> watched_; // the clip being written, while it is
};

} // namespace camera
