/*
 * Shows the outdoor readings, the gate and the alarm, and sends the commands for the last two.
 * INIT redraws everything from AppState, on loading and on each refresh outside a hold. A long
 * press on either button runs LPKapuk, which shows the prompt while held and, on release, passes
 * the button's tag through ui::guarded to command. That starts the hold, disables the buttons,
 * starts a timer and sends; Kapu1timer enables them again and ends the hold. The camera button
 * only opens another page.
 */
#include "Kulso.h"

#include "Log.h"
#include "PageLayout.h"

#include "assets/Pictures.h"
#include "net/CommandPin.h"
#include "net/JsonHttp.h"
#include "ui/Button.h"
#include "ui/Guard.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/LongPressRecognizer.h"
#include "ui/Spinner.h"

namespace pages {

using core::AppState;

// The header's background: dark grey (grey level 1/3) at opacity 0.8.
static const QColor headBackground = QColor::fromRgbF(1.0f / 3, 1.0f / 3, 1.0f / 3, 0.8f);

void Kulso::loadView()
{
    _KulsoHead = new ui::Label(this);
    _KulsoHead->setText(tr("Kültér"));
    _KulsoTmpLabel = new ui::Label(this);
    _KulsoHumLabel = new ui::Label(this);
    _KulsoLegnyomas = new ui::Label(this);
    _Kapu1 = new ui::Button(this);
    _Riaszto = new ui::Button(this);
    _Kamera = new ui::Button(this);
    _Kamera->setPicture(ui::Image::named(assets::camera));
    // The layout binds the camera button to the camera page; the page itself has no action for it.
    connect(_Kamera, &ui::Button::tapped, this, &Kulso::openCameras);
}

void Kulso::viewDidLoad()
{
    // The pictures are loaded before INIT, which already hands them to the buttons.
    Lakat1Be = ui::Image::named(QStringLiteral("lakatbe2.png"));
    Lakat1Ki = ui::Image::named(QStringLiteral("lakat2ki.png"));
    RiasztoArmed = ui::Image::named(QStringLiteral("riasztoarmed.png"));
    RiasztoDisArmed = ui::Image::named(QStringLiteral("riasztook.png"));
    RiasztoFault = ui::Image::named(QStringLiteral("riasztofault.png"));
    INIT();
    _KulsoHead->setBackgroundColor(headBackground);
    OKLabel()->setHidden(true);
    _Kapu1->setTag(gateTag);
    _Riaszto->setTag(alarmTag);
    LPG_Kapu1 = addLongPress(_Kapu1, [this](ui::GestureRecognizer *r) { LPKapuk(r); });
    LPG_Lamp1 = addLongPress(_Riaszto, [this](ui::GestureRecognizer *r) { LPKapuk(r); });
    startRefreshTimer();
    // Has to follow INIT, where Hatterkep gets its value.
    setBackground(ui::Image::named(Hatterkep), Background::Tiled);
}

bool Kulso::camerasKnown(const AppState &state)
{
    // An empty list gives false, as does one that holds only empty addresses.
    return std::any_of(state.cameraUrls.cbegin(), state.cameraUrls.cend(), [](const QString &url) { return !url.isEmpty(); });
}

QString Kulso::alarmStateText(bool armed, bool fault)
{
    if (armed && fault)
        return tr("élesítve, hiba");
    return armed ? tr("élesítve") : fault ? tr("hiba") : tr("kikapcsolva");
}

void Kulso::INIT()
{
    const AppState &state = AppState::shared();
    Hatterkep = QStringLiteral("Kulso.png");
    _KulsoTmpLabel->setText(withValue(tr(" Hőmérséklet %@ °C "), state.outdoorTemperature, temperatureDecimals));
    // The unit goes in first, because withValue fills only %@. A pressure of 1013.25 is then shown
    // without decimals, as 1013, followed by "hPa".
    const QString pressure = tr(" Légnyomás %@ %s ").replace(QLatin1String("%s"), QLatin1String("hPa "));
    _KulsoLegnyomas->setText(withValue(pressure, state.airPressure, pressureDecimals));
    _Kapu1->setPicture(devicePicture(state.gateLocked, Lakat1Be, Lakat1Ki));
    // The "on" picture stands for armed or in fault, and armed wins when both hold: the picture
    // then shows only the armed state, and the fault is told by the state text set below.
    _Riaszto->setPicture(devicePicture(state.alarmArmed || state.alarmFault, state.alarmArmed ? RiasztoArmed : RiasztoFault,
                                       RiasztoDisArmed));
    _Kapu1->setStateText(deviceState(state.gateLocked ? tr("zárva") : tr("nyitva")));
    _Riaszto->setStateText(deviceState(alarmStateText(state.alarmArmed, state.alarmFault)));
    ConnectionImage()->setHidden(state.statusIsCurrent());
    // The commands need an answering controller, so both buttons are disabled while the status is
    // not current.
    _Kapu1->setEnabled(state.statusIsCurrent());
    _Riaszto->setEnabled(state.statusIsCurrent());
    // The cameras answer on their own: their button follows whether their addresses are known.
    _Kamera->setEnabled(camerasKnown(state));
    _KulsoHumLabel->setHidden(true);
    showFreshness({_KulsoTmpLabel, _KulsoLegnyomas});
}

// The hold's steps as on every page; the command itself goes once the code that may guard it is typed.
void Kulso::LPKapuk(ui::GestureRecognizer *recognizer)
{
    // holdOnRelease would start the hold at once on Ended, before the code is typed, so that state
    // is kept from it and handled below. For the other states it returns null, which is why its
    // result can be dropped.
    if (recognizer->state() != ui::GestureRecognizer::Ended) {
        holdOnRelease(recognizer); // the OK label while held
        return;
    }
    OKLabel()->setHidden(true);
    // 0 matches neither tag, so a recogniser without a view sends nothing.
    const int tag = recognizer->view() ? recognizer->view()->tag() : 0;
    if (tag != alarmTag && tag != gateTag)
        return;
    // The action may run after this method has returned. A QPointer turns null if the view is
    // deleted meanwhile, where a plain pointer would dangle.
    QPointer<ui::View> view = recognizer->view();
    ui::guarded(tag == alarmTag ? net::pin::alarm : net::pin::gate, this, [this, tag, view] { command(tag, view); });
}

void Kulso::command(int tag, ui::View *view)
{
    // commandBusy is set from here on, not while the code is being typed, so until then the page
    // goes on refreshing.
    auto client = startHold(view);
    setButtonsEnabled(false);
    if (tag == alarmTag) {
        myTimer = startHoldTimer(AppState::longHoldSeconds);
        send(std::move(client), QStringLiteral("?dt=light:D8"));
    } else {
        myTimer2 = startHoldTimer(AppState::longHoldSeconds);
        send(std::move(client), QStringLiteral("?dt=light:I8"));
    }
}

void Kulso::Kapu1timer(ui::Timer *)
{
    // Both the alarm's and the gate's hold timer end here. All three buttons are enabled whatever
    // the connection or the camera addresses; the next INIT sets each from the shared state again.
    setButtonsEnabled(true);
    endHold(myTimer);
}

void Kulso::setButtonsEnabled(bool enabled)
{
    _Kapu1->setEnabled(enabled);
    _Riaszto->setEnabled(enabled);
    _Kamera->setEnabled(enabled);
}

void Kulso::openCameras()
{
    performTransition(cameraTransition);
}

} // namespace pages
