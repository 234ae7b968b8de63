#pragma once
/** @brief What the camera page and the full-screen view share: the start and frame timers that run
 *  their camera views (one camera's picture each). */

#include "CameraView.h"
#include "Keeper.h"
#include "ui/Screen.h"
#include "ui/Timer.h"

#include <QList>
#include <QPointer>
#include <QSize>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace camera {

// Starts its views' streams from a start timer once it is on screen; each stream's own thread connects,
// reads, decodes, scales and reconnects. A view on show draws each new picture as its stream tells it
// one is ready (nothing polls for pictures); the frame tick, a few times a second, shows the streams'
// status (a frozen picture marked within a tick of a second) and whether each is wanted. A view the screen shows no more (another choice on the page) lets go of its stream after
// the views on show have started, so that a camera shown before and after keeps its stream. Leaving the
// screen (popped or dismissed, not merely covered) stops both timers and lets go of every stream; so does a
// resting panel, until it wakes.
class CameraScreen : public ui::Screen
{
    Q_OBJECT
    QML_ANONYMOUS
    // The size of the main view's pictures (empty before the first), for the layout to keep their aspect.
    Q_PROPERTY(QSizeF frameSize READ frameSize NOTIFY frameSizeChanged) // QML's size
    // The snapshot's and the clip's: the record button and the line that says where they went.
    Q_PROPERTY(camera::Keeper *keeper READ keeper CONSTANT)
    // The main view's snapshot button.
    Q_MOC_INCLUDE("ui/Button.h")
    Q_PROPERTY(ui::Button *snapshotButton READ snapshotButton CONSTANT)

public:
    // How often the start timer looks whether the screen is on screen yet: the wait is part of the time
    // from a tap to the first picture, and the look costs nothing.
    static constexpr double startInterval = 0.02;

    ~CameraScreen() override;

    QPointer<ui::Timer> STimer;
    QPointer<ui::Timer> nextFrameTimer;

    void StartTimer(ui::Timer *timer);
    void playButtonAction();
    void displayNextFrame(ui::Timer *timer);
    bool isVisible() const { return isInWindow(); }
    // The main view's stream (none while it shows no camera).
    const std::shared_ptr<LiveStream> &video() const;
    // A picture from the camera is on show in the main view: the live one, or an older one dimmed.
    bool showsPicture() const;
    bool showsLivePicture() const { return showsPicture() && !pictureDimmed(); }
    bool pictureDimmed() const;
    QSize frameSize() const;
    Keeper *keeper() const { return keeper_; }
    ui::Button *snapshotButton() const { return mainView_ ? mainView_->snapshotButton() : nullptr; }
    // The main view's status line tapped: its stream tries again now.
    void retryNow();

    void viewWillDisappear() override;

signals:
    void frameSizeChanged();

protected:
    // `frameInterval`: seconds between frame ticks, the longest a status (a frozen picture, a screen
    // that covered this one and went) waits to be shown.
    explicit CameraScreen(double frameInterval, QObject *parent = nullptr);

    // The view of the layout's picture, spinner, status line and settings button (made in loadView); the
    // button shows while no password is set and opens the settings screen. The first view made is the
    // main view.
    CameraView *addView(ui::ImageView *picture, ui::Spinner *spinner, ui::Label *status, ui::Button *settings);
    // The transition to the settings screen.
    static inline const QString settingsTransition = QStringLiteral("Beallitasok");
    // STimer = a new repeating start timer, which starts the views on show.
    void scheduleStart();
    // The views on show now; the rest let go of their streams once these have started.
    virtual QList<CameraView *> shownViews() const { return {mainView_}; }
    // The URL `view` opens, read when the start timer starts it.
    virtual QString cameraUrl(const CameraView *view) const = 0;
    // The area `view`'s pictures are fitted to with the camera's aspect before the window has drawn one;
    // empty: the camera's own size. From then on they are made the size the window draws them at.
    virtual QSize pictureBox(const CameraView *) const { return {}; }
    // Pictures come turned a quarter turn clockwise (and the box is the turned picture's).
    virtual bool picturesTurned() const { return false; }
    // Whether the sound of `view`'s camera plays while it is on show.
    virtual bool playsSound(const CameraView *) const { return true; }
    CameraView *mainView() const { return mainView_; }
    // The name of `view`'s camera, for the files kept of it.
    virtual QString cameraName(const CameraView *view) const = 0;

private:
    void stopViews();
    // A stream told `view` a picture is ready: drawn at once while the screen shows the view.
    void pictureArrived(CameraView *view);
    // Both timers stopped and every stream let go of.
    void pause();
    // Open from its first start until it is closed; the panel knows whether a camera is open.
    void setOpen(bool open);

    const double frameInterval_;
    Keeper *keeper_ = nullptr;
    QList<CameraView *> views_;
    CameraView *mainView_ = nullptr;
    bool open_ = false;
    // Between the views' start and a pause: pictures told of are drawn.
    bool playing_ = false;
};

} // namespace camera
