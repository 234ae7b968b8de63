#include "Kamera.h"

#include "core/AppState.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Spinner.h"

namespace camera {

// The close button lies over the picture: a dark rounded plate keeps its title readable.
static const QColor closeBackground(0, 0, 0, 150);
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
    _Video1Indicator->startAnimating(); // until the reader has been started
    showIn(_VideoImage, _Video1Indicator);
}

void Kamera::viewDidLoad()
{
    _ScrollView->setRotation(rotation);
    _Bezar->setRotation(rotation);
    _ScrollView->setMinimumZoomScale(minimumZoomScale);
    _ScrollView->setMaximumZoomScale(maximumZoomScale);
    _ScrollView->setContentSize(contentSize);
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
