/*
 * Shows the selected camera in a zoomable view with its buttons and status line. loadView creates
 * the parts and hands the picture to the base class as its main view; viewDidLoad then sets the
 * turn and zoom and starts the timer that opens the stream. An area taller than wide turns the
 * picture. The sound button changes only the shared choice, and its title follows the signal that
 * comes back.
 */
#include "Kamera.h"

#include "CameraChoices.h"
#include "Kamerak.h"

#include "core/AppState.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Spinner.h"

namespace camera {

// The close and sound buttons may lie over the picture: a nearly opaque dark plate keeps their titles
// readable over any picture.
static const QColor closeBackground(41, 45, 51, 235);
static constexpr double closeCornerRadius = 10.0;

Kamera::Kamera(QObject *parent)
    : CameraScreen(frameInterval, parent)
{
}

void Kamera::loadView()
{
    _ScrollView = new ui::ScrollView(this);
    _VideoImage = new ui::ImageView(this);
    _Bezar = new ui::Button(this);
    _Bezar->setTitle(tr("Bezárás"));
    _Bezar->setBackgroundColor(closeBackground);
    _Bezar->setCornerRadius(closeCornerRadius);
    connect(_Bezar, &ui::Button::tapped, this, &Kamera::Close);
    _Video1Indicator = new ui::Spinner(this);
    _Video1Indicator->startAnimating(); // until the camera is connected
    _VideoStatus = new ui::Label(this);
    occasion_ = new ui::Label(this);
    // Words given before the label existed were only remembered; this shows them, or hides an
    // empty line.
    setOccasion(occasionWords_);
    settingsButton_ = new ui::Button(this);
    // Must come before the loop below: snapshotButton() gives null until the first view is added.
    addView(_VideoImage, _Video1Indicator, _VideoStatus, settingsButton_);
    soundButton_ = new ui::Button(this);
    soundButton_->setBackgroundColor(closeBackground);
    soundButton_->setCornerRadius(closeCornerRadius);
    connect(soundButton_, &ui::Button::tapped, this, [] { CameraChoices::setSoundOn(!CameraChoices::soundOn()); });
    connect(&CameraChoices::shared(), &CameraChoices::soundOnChanged, this, &Kamera::showSound);
    // The signal tells only of changes, so the first title is set here.
    showSound(CameraChoices::soundOn());
    for (ui::Button *button : {snapshotButton(), keeper()->recordButton()}) {
        button->setBackgroundColor(closeBackground);
        button->setCornerRadius(closeCornerRadius);
    }
}

void Kamera::showSound(bool on)
{
    soundButton_->setTitle(on ? tr("Némítás") : tr("Hang be"));
}

void Kamera::viewDidLoad()
{
    turn(turned_);
    _ScrollView->setMinimumZoomScale(minimumZoomScale);
    _ScrollView->setMaximumZoomScale(maximumZoomScale);
    connect(this, &CameraScreen::frameSizeChanged, this, [this] { _ScrollView->setContentSize(frameSize()); });
    _ScrollView->setDelegate(this);
    _ScrollView->setZoomScale(initialZoomScale);
    scheduleStart();
}

void Kamera::setAreaSize(const QSizeF &size)
{
    // 800 x 1280 gives turned; 1280 x 800 and a square stay upright.
    const bool turned = size.height() > size.width();
    if (size.isEmpty() || turned == turned_)
        return;
    turn(turned);
    // The running stream is kept: the view's next wanted tick passes the new turn to it.
    if (CameraView *view = mainView())
        view->setTurned(turned);
}

void Kamera::turn(bool turned)
{
    turned_ = turned;
    // Only the picture turns: its buttons and words stay upright, to be read without turning the head.
    _ScrollView->setRotation(turned ? rotation : 0.0);
}

QString Kamera::cameraUrl(const CameraView *) const
{
    // Read afresh at each call, so a start after a pause opens the camera selected by then.
    return core::AppState::shared().selectedCameraUrl;
}

QString Kamera::cameraName(const CameraView *view) const
{
    return Kamerak::cameraNameOf(cameraUrl(view));
}

void Kamera::setOccasion(const QString &words)
{
    occasionWords_ = words;
    if (!occasion_)
        return; // told when the view loads
    occasion_->setText(words);
    occasion_->setHidden(words.isEmpty());
}

void Kamera::Close()
{
    dismiss();
}

ui::View *Kamera::viewForZooming(ui::ScrollView *)
{
    return _VideoImage;
}

} // namespace camera
