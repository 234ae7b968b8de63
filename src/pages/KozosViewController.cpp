/*
 * Shows three room temperatures and switches a lamp chosen on a wheel. INIT redraws texts and
 * controls from AppState, first on loading and then on each refresh outside a hold. A long press
 * on the lamp button runs LPGset, which starts the hold, locks the controls through
 * controlsEnabled and SET, and sends the command of the selected row; Kapu1timer undoes the lock.
 * Titles and commands both go through lampIndex, so a row's name and its command share one index.
 */
#include "KozosViewController.h"

#include "Log.h"
#include "PageLayout.h"

#include "net/JsonHttp.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/LongPressRecognizer.h"
#include "ui/Spinner.h"

#include <optional>

namespace pages {

using core::AppState;

// The position in this array is the index in lampNameList, so a change of order in one needs the
// same change in the other.
const std::array<QString, 7> KozosViewController::lampCommands = {
    QStringLiteral("?dt=light:D4"), QStringLiteral("?dt=light:D3"), QStringLiteral("?dt=light:D2"),
    QStringLiteral("?dt=light:D6"), QStringLiteral("?dt=light:D7"), QStringLiteral("?dt=light:D1"),
    QStringLiteral("?dt=light:D5")};

// The lamp a wheel row stands for: the row's unsigned remainder by the number of lamps.
static std::optional<quint64> lampIndex(int row)
{
    const auto count = quint64(AppState::shared().lampNameList.size());
    if (count == 0)
        return std::nullopt;
    // Row 600 with seven names gives 5 (600 = 85 * 7 + 5), hence the sixth name and
    // "?dt=light:D1". The unsigned arithmetic keeps the result below count for a negative row too.
    return quint64(qint64(row)) % count;
}

QString KozosViewController::lampCommand(int row)
{
    const auto index = lampIndex(row);
    // With more names than commands, the surplus lamps have a title but an empty command, and
    // LPGset sends nothing for them.
    return index && *index < lampCommands.size() ? lampCommands[*index] : QString();
}

void KozosViewController::loadView()
{
    _Lampak = new ui::WheelPicker(this);
    _Lampak->setDataSource(this);
    _Lamp1 = new ui::Button(this);
    _Lamp1->setTitle(tr("Kapcsolás"));
    _Lamp1->setBackgroundColor(layout::raisedSurface);
    _Lamp1->setCornerRadius(layout::cornerRadius);
    _Halotext = new ui::Label(this);
    _Nappalitext = new ui::Label(this);
    _Vendegtext = new ui::Label(this);
}

void KozosViewController::viewDidLoad()
{
    // Must come before setBackground, since INIT is what fills Hatterkep.
    INIT();
    setBackground(ui::Image::named(Hatterkep), Background::Scaled);
    startRefreshTimer();
    _Lamp1->setTag(lampTag);
    LPG1 = addLongPress(_Lamp1, [this](ui::GestureRecognizer *r) { LPGset(r); });
    _Lampak->selectRow(lampStartRow, 0, false);
}

void KozosViewController::INIT()
{
    const AppState &state = AppState::shared();
    Hatterkep = QStringLiteral("nappali.png");
    ConnectionImage()->setHidden(state.statusIsCurrent());
    _Lampak->setUserInteractionEnabled(state.statusIsCurrent());
    _Lamp1->setEnabled(state.statusIsCurrent());
    _Halotext->setText(withValue(tr(" Háló: %@ °C "), state.bedroomTemperature, temperatureDecimals));
    _Nappalitext->setText(withValue(tr(" Nappali: %@ °C "), state.livingRoomTemperature, temperatureDecimals));
    _Vendegtext->setText(withValue(tr(" Vendég: %@ °C "), state.guestRoomTemperature, temperatureDecimals));
    showFreshness({_Halotext, _Nappalitext, _Vendegtext});
}

void KozosViewController::SET()
{
    // Follows the hold's own flag, whereas INIT follows statusIsCurrent; the first refresh after a
    // hold therefore decides again by the connection.
    const bool enabled = AppState::shared().controlsEnabled;
    _Lampak->setUserInteractionEnabled(enabled);
    _Lamp1->setEnabled(enabled);
}

void KozosViewController::LPGset(ui::GestureRecognizer *recognizer)
{
    auto client = holdOnRelease(recognizer);
    if (!client)
        return;
    AppState::shared().controlsEnabled = false;
    SET();
    // Started before the checks below, because each early return leaves the hold running and only
    // this timer ends it. The unsent client is destroyed on such a return.
    myTimer = startHoldTimer(AppState::shortHoldSeconds);

    if (!recognizer->view() || recognizer->view()->tag() != lampTag)
        return;
    const QString command = lampCommand(_Lampak->selectedRow(0));
    if (command.isEmpty()) {
        qCWarning(lcPages) << "the lamp wheel selects no lamp: nothing sent";
        return;
    }
    send(std::move(client), command);
}

void KozosViewController::Kapu1timer(ui::Timer *)
{
    AppState::shared().controlsEnabled = true;
    SET();
    endHold(myTimer);
}

int KozosViewController::numberOfComponents(ui::WheelPicker *)
{
    return 1;
}

int KozosViewController::numberOfRows(ui::WheelPicker *, int)
{
    return lampRows;
}

QString KozosViewController::titleForRow(ui::WheelPicker *, int row, int)
{
    const auto index = lampIndex(row);
    // at() needs a valid index; lampIndex gives none for an empty list and otherwise one below its
    // size.
    return index ? AppState::shared().lampNameList.at(qsizetype(*index)) : QString();
}

} // namespace pages
