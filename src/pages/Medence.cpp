/*
 * Shows the pool page's readings and turns a long press on a device button into a command. INIT()
 * copies the shared AppState into the label, pictures and button states, so it can run again
 * whenever that state changes. A press goes through LPGset(), which locks the controls, starts the
 * hold timer and sends the command that commandForTag() picks from the device table; Kapu1timer()
 * unlocks them again.
 */
#include "Medence.h"

#include "PageLayout.h"

#include "net/JsonHttp.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/LongPressRecognizer.h"
#include "ui/Spinner.h"

namespace pages {

using core::AppState;

// The pointer to member lets one loop read a different AppState flag for each row. A new device
// needs a row here and a button carrying the same tag.
const std::array<Medence::Device, 3> Medence::devices = {{
    {showerTag, &AppState::showerOn, QStringLiteral("?dt=Lampsett:Zuhany:0"), QStringLiteral("?dt=Lampsett:Zuhany:1")},
    {lampTag, &AppState::poolLampOn, QStringLiteral("?dt=Lampsett:MedenceLampa:0"),
     QStringLiteral("?dt=Lampsett:MedenceLampa:1")},
    {counterCurrentTag, &AppState::counterCurrentOn, QStringLiteral("?dt=Lampsett:Aramoltato:0"),
     QStringLiteral("?dt=Lampsett:Aramoltato:1")},
}};

// The flag is read at the moment of the call, so the command follows the latest known state: tag
// 1002 with poolLampOn true gives "?dt=Lampsett:MedenceLampa:0", with false the one ending in 1.
QString Medence::commandForTag(int tag)
{
    for (const Device &device : devices) {
        if (device.tag == tag)
            return AppState::shared().*device.flag ? device.commandWhenOn : device.commandWhenOff;
    }
    return {};
}

void Medence::loadView()
{
    _medencetext = new ui::Label(this);
    _Nyakzuhany = new ui::Button(this);
    _Lamp1 = new ui::Button(this);
    _Ellenaramoltato = new ui::Button(this);
}

void Medence::viewDidLoad()
{
    // The pictures must be loaded before INIT(), which hands them to the buttons; INIT() in turn
    // sets Hatterkep, which the background below needs.
    zuhanybe = ui::Image::named(QStringLiteral("zuhanybe.png"));
    zuhanyki = ui::Image::named(QStringLiteral("zuhanyki.png"));
    lampabe = ui::Image::named(QStringLiteral("medencelampabe.png"));
    lampaki = ui::Image::named(QStringLiteral("medencelampaki.png"));
    arambe = ui::Image::named(QStringLiteral("arambe.png"));
    aramki = ui::Image::named(QStringLiteral("aramki.png"));
    INIT();
    setBackground(ui::Image::named(Hatterkep), Background::Scaled);
    startRefreshTimer();
    // LPGset() serves all three recognizers and tells the devices apart by these tags alone.
    _Lamp1->setTag(lampTag);
    _Nyakzuhany->setTag(showerTag);
    _Ellenaramoltato->setTag(counterCurrentTag);
    LPG1 = addLongPress(_Lamp1, [this](ui::GestureRecognizer *r) { LPGset(r); });
    LPG2 = addLongPress(_Nyakzuhany, [this](ui::GestureRecognizer *r) { LPGset(r); });
    LPG3 = addLongPress(_Ellenaramoltato, [this](ui::GestureRecognizer *r) { LPGset(r); });
}

QString Medence::onOffText(bool on)
{
    return on ? tr("bekapcsolva") : tr("kikapcsolva");
}

void Medence::INIT()
{
    const AppState &state = AppState::shared();
    Hatterkep = QStringLiteral("Aqua-Water-Drops.png");
    _medencetext->setText(withValue(tr(" Víz: %@ °C "), state.poolTemperature, temperatureDecimals));
    // Here the buttons follow the age of the status, while SET() makes them follow the shared
    // controlsEnabled flag.
    setButtonsEnabled(state.statusIsCurrent());
    ConnectionImage()->setHidden(state.statusIsCurrent());
    _Nyakzuhany->setPicture(devicePicture(state.showerOn, zuhanybe, zuhanyki));
    _Lamp1->setPicture(devicePicture(state.poolLampOn, lampabe, lampaki));
    _Ellenaramoltato->setPicture(devicePicture(state.counterCurrentOn, arambe, aramki));
    _Nyakzuhany->setStateText(deviceState(onOffText(state.showerOn)));
    _Lamp1->setStateText(deviceState(onOffText(state.poolLampOn)));
    _Ellenaramoltato->setStateText(deviceState(onOffText(state.counterCurrentOn)));
    showFreshness({_medencetext});
}

void Medence::SET()
{
    setButtonsEnabled(AppState::shared().controlsEnabled);
}

void Medence::LPGset(ui::GestureRecognizer *recognizer)
{
    // Without a client there is nothing to send, so the controls stay unlocked and no timer
    // starts.
    auto client = holdOnRelease(recognizer);
    if (!client)
        return;
    AppState::shared().controlsEnabled = false;
    SET();
    myTimer = startHoldTimer(AppState::shortHoldSeconds);

    // A recognizer without a view gives tag 0, which matches no device, so the command is empty
    // and nothing is sent. The hold has begun by then and still ends through the timer.
    const QString command = commandForTag(recognizer->view() ? recognizer->view()->tag() : 0);
    if (command.isEmpty())
        return;
    setButtonsEnabled(false);
    send(std::move(client), command);
}

// Ends the hold by time, whatever became of the command: the shared flag is set first because
// SET() reads it.
void Medence::Kapu1timer(ui::Timer *)
{
    AppState::shared().controlsEnabled = true;
    SET();
    endHold(myTimer);
}

void Medence::setButtonsEnabled(bool enabled)
{
    _Lamp1->setEnabled(enabled);
    _Nyakzuhany->setEnabled(enabled);
    _Ellenaramoltato->setEnabled(enabled);
}

} // namespace pages
