#include "OntozoBeallitasok.h"

#include "Commands.h"
#include "Log.h"
#include "Look.h"
#include "NotDone.h"
#include "OntozoTable.h"
#include "Schedule.h"
#include "SettingsHold.h"

#include "core/AppState.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/NavigationStack.h"
#include "ui/Notifications.h"
#include "ui/Spinner.h"

namespace irrigation {

using core::AppState;
using core::JsonValue;

// A multiple of every wheel's list length (6, 24, 60): a value that would open beyond the wheel's
// rows opens here plus its remainder instead, on the same item.
static constexpr int centreRow = 600;

static qint64 floorMod(qint64 v, qint64 n)
{
    // The % operator keeps the sign of v, so a negative row needs the second step: -1 with 24
    // items gives 23.
    return ((v % n) + n) % n;
}

static int openingRow(qint64 offset, qint64 value, qsizetype listLength)
{
    // Hour 7 opens on 599 + 7 = 606, and 606 % 24 = 6 is the seventh item, "7". A duration of 700
    // would need row 1299, beyond the wheel; 1299 % 60 = 39, so it opens on row 639, the same
    // item.
    const qint64 row = offset + value;
    if (row >= 0 && row < OntozoBeallitasok::wheelRows)
        return int(row);
    // The length is raised to at least 1, so an empty list does not divide by zero.
    return centreRow + int(floorMod(row, qMax<qsizetype>(1, listLength)));
}

// The item a wheel shows on a row: row r shows item r modulo the list's length.
static QString itemAt(const QStringList &list, int row)
{
    return list.isEmpty() ? QString() : list.at(floorMod(row, list.size()));
}

static const QStringList *listForTag(int tag)
{
    const AppState &state = AppState::shared();
    switch (tag) {
    case OntozoBeallitasok::zoneTag:
        return &state.zoneNameList;
    case OntozoBeallitasok::hourTag:
        return &state.hourList;
    case OntozoBeallitasok::minuteTag:
    // Minute and duration share one list, so a change to it affects both wheels.
    case OntozoBeallitasok::durationTag:
        return &state.minuteList;
    default:
        return nullptr;
    }
}

void OntozoBeallitasok::loadView()
{
    _OntozoZonak = wheel(zoneTag);
    _OntozoOra = wheel(hourTag);
    _OntozoPerc = wheel(minuteTag);
    _OntozoIdotartam = wheel(durationTag);
    _OntozoSpiner = new ui::Spinner(this);
    _OntozoBeallitasSet = new ui::Button(this);
    _OntozoBeallitasSet->setTitle(tr("Mentés"));
    _OntozoBeallitasSet->setBackgroundColor(look::buttonBackground);
    _OntozoBeallitasSet->setCornerRadius(look::buttonCornerRadius);
    connect(_OntozoBeallitasSet, &ui::Button::tapped, this, &OntozoBeallitasok::OntozoBeallitas);
    _OntozoMentve = new ui::Label(this);
}

ui::WheelPicker *OntozoBeallitasok::wheel(int tag)
{
    auto *picker = new ui::WheelPicker(this);
    // The tag goes in before the data source, because titleForRow picks the list by tag.
    picker->setTag(tag);
    picker->setDataSource(this);
    return picker;
}

void OntozoBeallitasok::viewDidLoad()
{
    // INIT turns the wheels made in loadView, so it can't run before them.
    INIT();
    Hatterkep = QStringLiteral("Aqua-Water-Drops.png");
    setBackground(ui::Image::named(Hatterkep), Background::Scaled);
}

void OntozoBeallitasok::INIT()
{
    const AppState &state = AppState::shared();
    const ScheduleEntry e = readEntry(readSchedule(state.statusDocument), state.selectedRow);
    if (!e.complete)
        qCWarning(lcIrrigation) << "the schedule holds no complete entry at" << state.selectedRow << ": the wheels show zeros";
    qsizetype z = zoneIndex(e.zoneCode);
    if (z < 0 || z >= namedZoneCount)
        z = 0; // a zone without a name opens on zone 1
    const StartTime t = e.start();
    _OntozoZonak->selectRow(openingRow(zoneRowOffset, z, state.zoneNameList.size()), 0, false);
    _OntozoIdotartam->selectRow(openingRow(valueRowOffset, e.durationMinutes, state.minuteList.size()), 0, false);
    _OntozoOra->selectRow(openingRow(valueRowOffset, t.hour, state.hourList.size()), 0, false);
    _OntozoPerc->selectRow(openingRow(valueRowOffset, t.minute, state.minuteList.size()), 0, false);
    m_savedRows = wheelRowsNow();
}

std::array<int, 4> OntozoBeallitasok::wheelRowsNow() const
{
    return {_OntozoZonak->selectedRow(0), _OntozoIdotartam->selectedRow(0), _OntozoOra->selectedRow(0),
            _OntozoPerc->selectedRow(0)};
}

bool OntozoBeallitasok::hasUnsavedEdits() const
{
    return isViewLoaded() && wheelRowsNow() != m_savedRows;
}

int OntozoBeallitasok::numberOfComponents(ui::WheelPicker *)
{
    return 1;
}

int OntozoBeallitasok::numberOfRows(ui::WheelPicker *, int)
{
    return wheelRows;
}

QString OntozoBeallitasok::titleForRow(ui::WheelPicker *picker, int row, int)
{
    const QStringList *list = listForTag(picker->tag());
    return list ? itemAt(*list, row) : QString();
}

void OntozoBeallitasok::OntozoBeallitas()
{
    beallitas();
}

void OntozoBeallitasok::beallitas()
{
    AppState &state = AppState::shared();
    const Schedule schedule = readSchedule(state.statusDocument);
    auto entry = schedule.isNull ? std::nullopt : schedule.entries.at(state.selectedRow);
    const ScheduleEntry old = entry ? readEntry(*entry) : ScheduleEntry();
    if (!old.complete) {
        qCWarning(lcIrrigation) << "no complete entry at" << state.selectedRow << "to save: nothing sent";
        return;
    }
    startSettingsHold(this, timer, _OntozoSpiner, _OntozoBeallitasSet, state.editorControlsEnabled, [this] { SET(); },
                      [this](ui::Timer *t) { updateActivityIndicator(t); });
    const EntryValues n{itemAt(state.hourList, _OntozoOra->selectedRow(0)),
                        itemAt(state.minuteList, _OntozoPerc->selectedRow(0)),
                        itemAt(state.minuteList, _OntozoIdotartam->selectedRow(0)),
                        itemAt(state.zoneCodeList.mid(0, state.zoneNameList.size()), _OntozoZonak->selectedRow(0))};
    const QString query = updateCommand(n, old);
    // The list shows the new values before the controller answers; its answer replaces it all later.
    writeEntry(*entry, n.zoneCode, n.hour + u':' + n.minute, n.duration);
    m_sent = Sent{old, n};
    ui::NotificationCenter::shared().post(OntozoTable::refreshNotification, this);
    confirm(n);
    sendCommand(query);
}

void OntozoBeallitasok::writeEntry(JsonValue &entry, const QString &zone, const QString &time, const QString &duration)
{
    entry.set(1, JsonValue::string(time));
    entry.set(2, JsonValue::string(duration));
    entry.set(0, JsonValue::string(zone));
}

// A save the controller did not take: where the status still holds the values written before the
// answer (no answer has replaced it since), the entry it held goes back, so that the list shows
// the controller's schedule and not what was only hoped for.
void OntozoBeallitasok::restoreUnsaved()
{
    AppState &state = AppState::shared();
    const Schedule schedule = readSchedule(state.statusDocument);
    auto entry = schedule.isNull ? std::nullopt : schedule.entries.at(state.selectedRow);
    if (!entry)
        return;
    const ScheduleEntry shown = readEntry(*entry);
    const EntryValues &n = m_sent.values;
    if (shown.zoneCode != n.zoneCode || shown.startTime != n.hour + u':' + n.minute || shown.duration != n.duration)
        return;
    writeEntry(*entry, m_sent.old.zoneCode, m_sent.old.startTime, m_sent.old.duration);
}

// The controller's status decides: "Mentve" once it shows the entry, and the list comes back a moment
// later; otherwise why not, and the editor stays with the wheels as they were turned, to save again
// or to leave (the list below shows what the controller holds and says what was not saved).
void OntozoBeallitasok::confirm(const EntryValues &values)
{
    // A new save drops the previous confirmation, so an earlier save's outcome can't appear under
    // this one. On the first save the pointer is null and the delete does nothing.
    delete confirmation;
    _OntozoMentve->setText(QString());
    confirmation = new SaveConfirmation(values, this);
    connect(confirmation, &SaveConfirmation::settled, this, &OntozoBeallitasok::saveSettled);
}

// Long enough to read the outcome before the list returns.
static constexpr double savedShownSeconds = 1.0;

void OntozoBeallitasok::saveSettled(SaveConfirmation::Outcome outcome)
{
    const bool saved = outcome == SaveConfirmation::Outcome::Saved;
    const bool answered = outcome == SaveConfirmation::Outcome::NotTaken;
    _OntozoMentve->setText(saved      ? tr("Mentve")
                           : answered ? tr("Nem sikerült menteni: a vezérlő nem vette át")
                                      : tr("Nem sikerült menteni: a vezérlő nem válaszol"));
    _OntozoMentve->setTextColor(saved ? look::confirmedText : look::failedText);
    updateActivityIndicator(timer);
    const EntryValues &n = m_sent.values;
    QVariantMap said{{OntozoTable::noticeKey, saved ? QString() : notSavedText(n, answered)}};
    if (!saved) {
        restoreUnsaved();
        said.insert(OntozoTable::unsavedKey, QStringList{n.zoneCode, n.hour, n.minute, n.duration});
    }
    ui::NotificationCenter::shared().post(OntozoTable::refreshNotification, this, said);
    if (!saved)
        return;
    m_savedRows = wheelRowsNow();
    ui::Timer::scheduled(this, savedShownSeconds, false, [this](ui::Timer *) {
        if (ui::NavigationStack *stack = navigationStack(); stack && stack->topScreen() == this)
            stack->pop();
    });
}

void OntozoBeallitasok::SET()
{
    // Reads the flag instead of taking a parameter, so the same callback serves both the start and
    // the end of the hold.
    const bool enabled = AppState::shared().editorControlsEnabled;
    for (ui::WheelPicker *w : {_OntozoZonak, _OntozoOra, _OntozoPerc, _OntozoIdotartam})
        w->setUserInteractionEnabled(enabled);
    _OntozoBeallitasSet->setEnabled(enabled);
}

void OntozoBeallitasok::updateActivityIndicator(ui::Timer *)
{
    endSettingsHold(timer, _OntozoSpiner, AppState::shared().editorControlsEnabled, [this] { SET(); });
}

} // namespace irrigation
