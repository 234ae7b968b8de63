#include "Kamerak.h"

#include "core/AppState.h"
#include "core/WholeFile.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Spinner.h"
#include "ui/Switch.h"
#include "ui/TapRecognizer.h"

#include <QFile>

#include <utility>

namespace camera {
namespace {

QString &choiceFile()
{
    static QString path;
    return path;
}

int &choiceThisRun()
{
    static int k = 0; // none yet
    return k;
}

int readChoice()
{
    QFile file(choiceFile());
    if (choiceFile().isEmpty() || !file.open(QIODevice::ReadOnly))
        return 0;
    bool ok = false;
    const int k = file.read(8).trimmed().toInt(&ok);
    return ok && k >= 1 && k <= 4 ? k : 0;
}

} // namespace

void Kamerak::setChoiceFile(const QString &path)
{
    choiceFile() = path;
    choiceThisRun() = 0;
}

int Kamerak::lastChoice()
{
    if (choiceThisRun() == 0)
        choiceThisRun() = readChoice();
    return choiceThisRun() == 0 ? firstSwitch : choiceThisRun();
}

// A choice that cannot be written is kept for this run; the page works on without it.
void Kamerak::keepChoice(int k)
{
    if (std::exchange(choiceThisRun(), k) == k || choiceFile().isEmpty())
        return;
    core::WriteError error;
    if (!core::writeWholeFile(choiceFile(), QByteArray::number(k) + '\n', 0600, &error))
        qWarning("cannot keep the chosen camera in %s: %s", qUtf8Printable(choiceFile()), qUtf8Printable(error.detail));
}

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
    settingsButton_ = new ui::Button(this);
    showIn(_VideoImage1, _Video1Indicator, _Video1Status, settingsButton_);
}

void Kamerak::viewDidLoad()
{
    Video1Click = new ui::TapRecognizer(this, [this](ui::GestureRecognizer *r) { Kamera1Set(r); });
    _VideoImage1->addGestureRecognizer(Video1Click);
    chosen_ = lastChoice();
    _SW[chosen_ - 1]->setOn(true);
    CamSel = urlOfSwitch(chosen_);
    scheduleStart();
}

void Kamerak::selectCamera(int k)
{
    if (!_SW[k - 1]->isOn()) {
        if (k == chosen_)
            _SW[k - 1]->setOn(true); // the chosen camera stays chosen
        return;
    }
    if (k != chosen_)
        choose(k);
    for (ui::Switch *other : _SW) {
        if (other != _SW[k - 1])
            other->setOn(false);
    }
}

void Kamerak::choose(int k)
{
    chosen_ = k;
    keepChoice(k);
    CamSel = urlOfSwitch(k);
    kameraswitch();
}

// The old camera's stream ends at once: the camera has its session back.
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
    core::AppState::shared().selectedCameraUrl = cameraUrl();
    performTransition(fullVideoTransition);
}

QString Kamerak::urlOfSwitch(int k)
{
    return core::AppState::shared().cameraUrls[cameraOfSwitch[k - 1]];
}

} // namespace camera
