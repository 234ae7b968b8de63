#include "Kamerak.h"

#include "core/AppState.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Spinner.h"
#include "ui/Switch.h"
#include "ui/TapRecognizer.h"

namespace camera {

Kamerak::Kamerak(QObject *parent)
    : CameraScreen(frameInterval, parent)
{
}

void Kamerak::loadView()
{
    _VideoImage1 = new ui::ImageView(this);
    _Video1Indicator = new ui::Spinner(this);
    _Video1Indicator->startAnimating(); // the first camera is being started
    _Video1Status = new ui::Label(this);
    for (int k = 1; k <= int(_SW.size()); ++k) {
        _SW[k - 1] = new ui::Switch(this);
        connect(_SW[k - 1], &ui::Switch::valueChanged, this, [this, k] { selectCamera(k); });
    }
    showIn(_VideoImage1, _Video1Indicator, _Video1Status);
}

void Kamerak::viewDidLoad()
{
    Video1Click = new ui::TapRecognizer(this, [this](ui::GestureRecognizer *r) { Kamera1Set(r); });
    _VideoImage1->addGestureRecognizer(Video1Click);
    _SW[firstSwitch - 1]->setOn(true);
    CamSel = urlOfSwitch(firstSwitch);
    scheduleStart();
}

// Turning the selected camera's switch off leaves its stream running and no switch on.
void Kamerak::selectCamera(int k)
{
    if (!_SW[k - 1]->isOn())
        return;
    CamSel = urlOfSwitch(k);
    kameraswitch();
    for (ui::Switch *other : _SW) {
        if (other != _SW[k - 1])
            other->setOn(false);
    }
}

// The old stream stays until the start timer replaces it (a tenth of a second on screen), so the sound
// it has queued plays out.
void Kamerak::kameraswitch()
{
    if (nextFrameTimer)
        nextFrameTimer->invalidate();
    showConnecting();
    scheduleStart();
}

void Kamerak::Kamera1Set(ui::GestureRecognizer *recognizer)
{
    if (recognizer->state() != ui::GestureRecognizer::Ended)
        return;
    core::AppState::shared().selectedCameraUrl = CamSel;
    performTransition(fullVideoTransition);
}

// Read at the moment of selection: a URL rebuilt later is picked up at the next selection.
QString Kamerak::urlOfSwitch(int k)
{
    return core::AppState::shared().cameraUrls[cameraOfSwitch[k - 1]];
}

} // namespace camera
