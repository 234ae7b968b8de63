#include "Kamera.h"

#include "core/AppState.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Spinner.h"

namespace camera {

// The close button lies over a corner of the picture: a nearly opaque dark plate keeps its title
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
    _Bezar->setTitle(tr("Bezár"));
    _Bezar->setBackgroundColor(closeBackground);
    _Bezar->setCornerRadius(closeCornerRadius);
    connect(_Bezar, &ui::Button::tapped, this, &Kamera::Close);
    _Video1Indicator = new ui::Spinner(this);
    _Video1Indicator->startAnimating(); // until the camera is connected
    _VideoStatus = new ui::Label(this);
    settingsButton_ = new ui::Button(this);
    showIn(_VideoImage, _Video1Indicator, _VideoStatus, settingsButton_);
}

void Kamera::viewDidLoad()
{
    _ScrollView->setRotation(rotation);
    _Bezar->setRotation(rotation);
    _ScrollView->setMinimumZoomScale(minimumZoomScale);
    _ScrollView->setMaximumZoomScale(maximumZoomScale);
    connect(this, &CameraScreen::frameSizeChanged, this, [this] { _ScrollView->setContentSize(frameSize()); });
    _ScrollView->setDelegate(this);
    _ScrollView->setZoomScale(initialZoomScale);
    scheduleStart();
}

QString Kamera::cameraUrl() const
{
    return core::AppState::shared().selectedCameraUrl;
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
