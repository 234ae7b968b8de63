/*
 * Builds the irrigation page's controls and keeps them in step with the shared AppState. loadView
 * makes the controls once, viewDidLoad fills them through INIT and starts a timer, and each tick
 * leads back to INIT through rtimer. INIT works everything out afresh from AppState, so it needs
 * no record of what the page showed before. The buttons only name a transition; which screen that
 * opens is registered with the layout.
 */
#include "OntozoViewController.h"

#include "core/ConnectionText.h"
#include "ui/Label.h"

#include "Look.h"
#include "Schedule.h"
#include "Today.h"

#include "assets/Pictures.h"
#include "core/AppState.h"
#include "ui/Button.h"
#include "ui/ImageView.h"

#include <QTime>

namespace irrigation {

using core::AppState;

void OntozoViewController::loadView()
{
    _ConnectionImage = new ui::ImageView(this);
    _ConnectionImage->setImage(ui::Image::named(assets::connectionLost));
    _Kapcsolat = new ui::Label(this);
    _RainImage = new ui::ImageView(this);
    _RainImage->setImage(ui::Image::named(assets::rain));
    _Eso = new ui::Label(this);
    // Set once: INIT only shows or hides these words, together with the rain picture.
    _Eso->setText(tr("Esik az eső"));
    _MostOntoz = new ui::Label(this);
    _KovetkezoOntozes = new ui::Label(this);
    _OntozoOsszefoglalas = transitionButton(tr("Összefoglalás"), summaryTransition);
    _OntozoBeallitas = transitionButton(tr("Időpontok"), scheduleTransition);
    _OntozoBeKi = transitionButton(tr("Kézi kapcsolás"), switchingTransition);
    _Beallitas = new ui::Button(this);
    _Beallitas->setPicture(ui::Image::named(assets::settings));
    connect(_Beallitas, &ui::Button::tapped, this, [this] { performTransition(settingsTransition); });
}

ui::Button *OntozoViewController::transitionButton(const QString &title, const QString &transition)
{
    auto *button = new ui::Button(this);
    button->setTitle(title);
    button->setBackgroundColor(look::buttonBackground);
    button->setCornerRadius(look::buttonCornerRadius);
    // The name is captured by value because the reference parameter is gone by the time of a tap.
    connect(button, &ui::Button::tapped, this, [this, transition] { performTransition(transition); });
    return button;
}

void OntozoViewController::viewDidLoad()
{
    // Must run before the background is set, since INIT fills Hatterkep, which the next line
    // reads.
    INIT();
    setBackground(ui::Image::named(Hatterkep), Background::Scaled);
    refTimer = ui::Timer::scheduled(this, AppState::pageRefreshInterval, true, [this](ui::Timer *t) { rtimer(t); });
}

void OntozoViewController::INIT()
{
    const AppState &state = AppState::shared();
    Hatterkep = QStringLiteral("sprinkler_systems.png");
    _RainImage->setHidden(!state.raining);
    _Eso->setHidden(!state.raining);
    // What the house does today, while its status is known.
    _MostOntoz->setHidden(!state.statusIsCurrent());
    _KovetkezoOntozes->setHidden(!state.statusIsCurrent());
    if (state.statusIsCurrent()) {
        // Read once so that hour and minute belong to the same moment: 14:35 is passed on as 14 *
        // 60 + 35 = 875 minutes since midnight.
        const QTime now = QTime::currentTime();
        _MostOntoz->setText(wateringNowText(readOutputStates(state.statusDocument)));
        _KovetkezoOntozes->setText(nextWateringText(readSchedule(state.statusDocument), now.hour() * 60 + now.minute()));
    }
    _ConnectionImage->setHidden(state.statusIsCurrent());
    _Kapcsolat->setHidden(state.statusIsCurrent());
    _Kapcsolat->setText(core::connectionText(state));
    _OntozoOsszefoglalas->setEnabled(state.statusIsCurrent());
    _OntozoBeallitas->setEnabled(state.statusIsCurrent());
    // Not final: the rain check below can still switch this button off.
    _OntozoBeKi->setEnabled(state.statusIsCurrent());
    // Manual switching is not opened while it rains; the summary and the schedule stay available.
    if (!state.statusIsCurrent() || state.raining)
        _OntozoBeKi->setEnabled(false);
    // A tap on a greyed button says why.
    const QString offline = state.statusIsCurrent() ? QString() : tr("Nincs kapcsolat a vezérlővel");
    _OntozoOsszefoglalas->setDisabledReason(offline);
    _OntozoBeallitas->setDisabledReason(offline);
    // A lost connection outranks rain: the rain reason is given only while the status is current,
    // otherwise all three buttons share the offline text.
    _OntozoBeKi->setDisabledReason(state.statusIsCurrent() && state.raining ? tr("Eső idején a kézi kapcsolás szünetel")
                                                                          : offline);
}

void OntozoViewController::rtimer(ui::Timer *)
{
    // A tick that falls while a command is busy is dropped, not queued; the page keeps what it
    // shows until a later tick finds the command ended.
    if (!AppState::shared().commandBusy)
        INIT();
}

} // namespace irrigation
