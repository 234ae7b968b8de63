/*
 * Shows the irrigation outputs as switches and turns a change by the user into a command for the
 * controller. The status document fills the shared switchStates list, and INIT paints the controls
 * from that list. A change runs the other way: an action handler calls kapcs, which applies the
 * switching rules to the list and repaints, then beallitas, which starts the settings hold and
 * sends a command built from the list. That order matters, since beallitas sends whatever the list
 * holds at that moment. When no answer comes, the list is read from the status document again and
 * repainted.
 */
#include "OntozoKiBe.h"

#include "Commands.h"
#include "Log.h"
#include "Look.h"
#include "Schedule.h"
#include "SettingsHold.h"
#include "SwitchingRules.h"

#include "core/AppState.h"
#include "ui/Label.h"
#include "ui/SegmentedControl.h"
#include "ui/Spinner.h"
#include "ui/Switch.h"

namespace irrigation {

using core::AppState;

// Zones 1 to 4 can be switched by hand; zones 5 and 6 and the master only show their state.
static constexpr int switchableZones = 4;
// A segmented control's segment 1 means on, any other off.
static constexpr int onSegment = 1;

static QString onOff(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

void OntozoKiBe::loadView()
{
    _ZonaKiBeSpiner = new ui::Spinner(this);
    _KiBeSpiner = new ui::Spinner(this);
    for (int i = 0; i < zoneCount; ++i) {
        _zones[size_t(i)] = new ui::Switch(this);
        // The array counts from 0 and zoneAction from 1, so the switch at index 2 reports zone 3.
        connect(_zones[size_t(i)], &ui::Switch::valueChanged, this, [this, i] { zoneAction(i + 1); });
        _zoneTexts[size_t(i)] = new ui::Label(this);
    }
    _allZones = new ui::SegmentedControl(this);
    _allZones->setTitles({tr("Ki"), tr("Be")});
    connect(_allZones, &ui::SegmentedControl::valueChanged, this, &OntozoKiBe::ZOsszesAction);
    _master = new ui::SegmentedControl(this);
    _master->setTitles({tr("Ki"), tr("Be")});
    connect(_master, &ui::SegmentedControl::valueChanged, this, &OntozoKiBe::ZMasterAction);
    _ZMtext = new ui::Label(this);
    _ZMtext->setText(QStringLiteral("  ") + tr("Mester"));
    _NemKapcsolva = new ui::Label(this);
    _NemKapcsolva->setTextColor(look::failedText);
}

void OntozoKiBe::viewDidLoad()
{
    AppState &state = AppState::shared();
    for (int k = 1; k <= zoneCount; ++k)
        zona(k)->setCornerRadius(switchCornerRadius);
    state.commandBusy = true;
    // The list must be filled before INIT below, which reads the controls' values from it and not
    // from the status document.
    state.switchStates = readOutputStates(state.statusDocument);
    Hatterkep = QStringLiteral("Aqua-Water-Drops.png");
    setBackground(ui::Image::named(Hatterkep), Background::Scaled);
    INIT();
}

// The reading serves directly as the segment index: with two titles, 0 and 1 select a segment,
// while 2 or -1 selects none.
static int segmentOf(const core::JsonValue &state, const ui::SegmentedControl &control)
{
    const qint32 reading = lenientInteger(state);
    return reading >= 0 && reading < control.titles().size() ? reading : ui::SegmentedControl::noSegment;
}

void OntozoKiBe::INIT()
{
    AppState &state = AppState::shared();
    const QList<core::JsonValue> &states = state.switchStates;
    // Used for positions beyond the end of the list, so a short or empty list shows those outputs
    // as off.
    const core::JsonValue off = core::JsonValue::string(QStringLiteral("0"));
    teljesOntozo()->setSelectedIndex(segmentOf(states.value(allZonesState, off), *teljesOntozo()));
    zonaMester()->setSelectedIndex(segmentOf(states.value(masterState, off), *zonaMester()));
    for (int i = 0; i < zoneCount; ++i)
        zone(i)->setOn(lenientInteger(states.value(firstZoneState + i, off)) != 0);
    // Stored before the loop below, which enables zones by it; SET relies on the same stored value
    // later.
    state.allZonesOn = allZonesOn(states);
    zonaMester()->setEnabled(false);
    for (int k = 1; k <= zoneCount; ++k)
        zona(k)->setEnabled(k <= switchableZones && state.allZonesOn);
    explainDisabled();
    for (int i = 0; i < zoneCount; ++i)
        zoneText(i)->setText(QStringLiteral("  ") + state.zoneNameList.value(i));
    Z5text()->setEnabled(false);
    Z6text()->setEnabled(false);
    ZMtext()->setEnabled(false);
}

// c is a position in switchStates written as text, hova the wanted state, "1" or "0". The full
// repaint also shows any other output the rules changed.
void OntozoKiBe::kapcs(const QString &c, const QString &hova)
{
    applySwitchingRules(AppState::shared().switchStates, c, hova);
    INIT();
}

void OntozoKiBe::ZOsszesAction()
{
    // The control is read while the arguments are built, before kapcs repaints it from the list.
    kapcs(QStringLiteral("0"), onOff(ZOsszes()->selectedIndex() == onSegment));
    beallitas(ZOsszes());
}

void OntozoKiBe::ZMasterAction()
{
    kapcs(QStringLiteral("1"), onOff(ZMaster()->selectedIndex() == onSegment));
    beallitas(ZMaster());
}

void OntozoKiBe::zoneAction(int k)
{
    // Zone 3 gives firstZoneState + 2, the position INIT reads for index 2.
    kapcs(QString::number(firstZoneState + k - 1), onOff(zona(k)->isOn()));
    beallitas(zona(k));
}

void OntozoKiBe::beallitas(ui::View *control)
{
    AppState &state = AppState::shared();
    startSettingsHold(this, timer, _ZonaKiBeSpiner, control, state.switchControlsEnabled, [this] { SET(); },
                      [this](ui::Timer *t) { updateActivityIndicator(t); });
    const QString query = switchCommand(state.switchStates);
    // An earlier failure message goes before the new command is sent, so the text left showing
    // belongs to the latest attempt.
    _NemKapcsolva->setText(QString());
    sendCommand(query, this, [this](bool answered) {
        if (!answered)
            switchingUnanswered();
    });
    qCInfo(lcIrrigation).noquote() << query + u' ';
}

// The switches showed the command's states before it went: with no answer they show the
// controller's last known states again, and say why.
void OntozoKiBe::switchingUnanswered()
{
    // The whole list is replaced, not just the output last changed, and INIT must follow to show
    // it.
    AppState::shared().switchStates = readOutputStates(AppState::shared().statusDocument);
    INIT();
    _NemKapcsolva->setText(tr("Nincs kapcsolva: a vezérlő nem válaszolt"));
}

// Changes only what can be operated and why not; the values shown stay as INIT painted them.
void OntozoKiBe::SET()
{
    const AppState &state = AppState::shared();
    teljesOntozo()->setEnabled(state.switchControlsEnabled);
    for (int k = 1; k <= zoneCount; ++k)
        zona(k)->setEnabled(k <= switchableZones && state.switchControlsEnabled && state.allZonesOn);
    zonaMester()->setEnabled(false);
    explainDisabled();
}

// What a tap on a disabled control says (and assistive technology reads with it).
void OntozoKiBe::explainDisabled()
{
    // The QPointer becomes null when the timer is deleted, so a finished hold cannot leave a
    // dangling pointer here.
    const bool holding = timer && timer->isValid();
    const QString waiting = holding ? tr("Várjon: a parancs úton van") : QString();
    teljesOntozo()->setDisabledReason(waiting);
    zonaMester()->setDisabledReason(tr("A mester a zónákat követi, kézzel nem kapcsolható"));
    for (int k = 1; k <= zoneCount; ++k) {
        // The order decides: zone 5 gets the display-only reason even during a hold, zone 2 the
        // waiting text during one and otherwise the hint to switch irrigation on first.
        zona(k)->setDisabledReason(k > switchableZones ? tr("Ez a zóna csak kijelez, kézzel nem kapcsolható")
                                   : !waiting.isEmpty() ? waiting
                                   : tr("Előbb kapcsolja be az öntözést"));
    }
}

void OntozoKiBe::updateActivityIndicator(ui::Timer *)
{
    endSettingsHold(timer, _ZonaKiBeSpiner, AppState::shared().switchControlsEnabled, [this] { SET(); });
}

void OntozoKiBe::viewWillDisappear()
{
    endCommandBusyIfClosed(*this);
}

} // namespace irrigation
