#include "OntozoTable.h"

#include "Commands.h"
#include "Log.h"
#include "Look.h"
#include "NotDone.h"
#include "SaveConfirmation.h"
#include "SettingsHold.h"

#include "core/AppState.h"
#include "net/JsonHttp.h"
#include "ui/Label.h"
#include "ui/NavigationStack.h"
#include "ui/Notifications.h"
#include "ui/Switch.h"

namespace irrigation {

using core::AppState;

static const QString cellIdentifier = QStringLiteral("cell");

static QString rowText(qsizetype number, const ScheduleEntry &e)
{
    // All four values go into one arg call, so a percent sign inside a zone name is not taken for
    // a placeholder. Entry 2 starting at 6:00 for 20 reads "2. Időpont / name-6:00 20 /".
    return OntozoTable::tr("%1. Időpont / %2-%3 %4 /")
        .arg(QString::number(number), zoneName(e.zoneCode), e.startTime, e.duration);
}

void OntozoTable::loadView()
{
    _OntozoEdit = new ui::Switch(this);
    connect(_OntozoEdit, &ui::Switch::valueChanged, this, &OntozoTable::ÖntözőEdit);
    _OntozoTable = new ui::TableView(this);
    _OntozoTable->setDataSource(this);
    _NemMentve = new ui::Label(this);
    _NemMentve->setTextColor(look::failedText);
}

void OntozoTable::viewDidLoad()
{
    ui::NotificationCenter &center = ui::NotificationCenter::shared();
    center.removeObserver(this, refreshNotification);
    center.addObserver(this, refreshNotification, [this](const ui::Notification &n) { checkRes(n); });
    connect(&net::JsonHttpEvents::shared(), &net::JsonHttpEvents::answered, this, [this](bool fromController) {
        if (fromController)
            controllerAnswered();
    });
    connect(&m_reads, &QTimer::timeout, this, &OntozoTable::readStatus);
    m_reads.start(readIntervalMs);
    Hatterkep = QStringLiteral("Aqua-Water-Drops.png");
    _OntozoEdit->setCornerRadius(switchCornerRadius);
    setBackground(ui::Image::named(Hatterkep), Background::Scaled);
    AppState::shared().commandBusy = true;
    Init();
    // The table asks for its rows when it is first shown.
    _OntozoTable->reloadData();
}

void OntozoTable::setEditing(bool editing, bool animated)
{
    // Set before the table is told, because the row count and the editing styles depend on
    // m_editing and must already reflect the new mode if the table asks.
    m_editing = editing;
    _OntozoTable->setEditing(editing, animated);
}

void OntozoTable::Init()
{
    AppState &state = AppState::shared();
    state.scheduleRows = QStringList();
    m_rowEntries.clear();
    const Schedule schedule = readSchedule(state.statusDocument);
    // Without a schedule there are no entries to show, so the list goes straight to edit mode,
    // where its single row offers to add one. The switch is turned on to match. When a schedule
    // exists, even an empty one, the current mode is kept.
    if (schedule.isNull) {
        setEditing(true, true);
        _OntozoTable->reloadData();
        _OntozoEdit->setOn(true);
        return;
    }
    for (qsizetype p = 0; p < schedule.count(); ++p) {
        const ScheduleEntry entry = readEntry(schedule, p);
        // Rows are numbered from 1 on screen but from 0 in the lists, so position 0 reads "1.".
        state.scheduleRows.append(rowText(p + 1, entry));
        m_rowEntries.append(entry);
    }
}

// Tells whether the schedule holds an entry that is not set yet. While it does, the add row
// refuses another one.
bool OntozoTable::checkOntozo() const
{
    return holdsUnsetEntry(readSchedule(AppState::shared().statusDocument));
}

void OntozoTable::checkRes(const ui::Notification &notification)
{
    if (notification.name != refreshNotification)
        return;
    if (notification.userInfo.contains(noticeKey)) {
        const QStringList unsaved = notification.userInfo.value(unsavedKey).toStringList();
        setNotice(notification.userInfo.value(noticeKey).toString(),
                  unsaved.size() == 4 ? std::optional(EntryValues{unsaved[1], unsaved[2], unsaved[3], unsaved[0]})
                                      : std::nullopt);
    }
    Init();
    _OntozoTable->reloadData();
}

void OntozoTable::setNotice(const QString &text, std::optional<EntryValues> unsaved)
{
    _NemMentve->setText(text);
    m_unsaved = std::move(unsaved);
}

// Every status the controller sends while the list is open is the truth of the schedule: the rows
// follow it (unless a command of the list is still on its way), and an unsaved change the
// controller shows after all is no longer called unsaved.
void OntozoTable::controllerAnswered()
{
    if (m_pending > 0)
        return;
    const Schedule schedule = readSchedule(AppState::shared().statusDocument);
    if (m_unsaved && scheduleHolds(schedule, *m_unsaved))
        setNotice(QString());
    rebuildIfChanged();
}

void OntozoTable::rebuildIfChanged()
{
    const QStringList before = AppState::shared().scheduleRows;
    Init();
    if (AppState::shared().scheduleRows != before)
        _OntozoTable->reloadData();
}

// The pages' poll rests while the list is open; the list asks for the status itself while it is
// the top screen, so that a change made elsewhere shows here too.
void OntozoTable::readStatus()
{
    const ui::NavigationStack *stack = navigationStack();
    if (m_pending == 0 && AppState::shared().commandBusy && stack && stack->topScreen() == this)
        (new net::JsonHttp)->CommonMethod(QString());
}

// A command of the list has ended: once none is on its way, the rows show the controller's
// schedule again, and a change it did not make is said in words.
void OntozoTable::commandEnded(bool answered, const std::function<QString(bool)> &notDone, bool done)
{
    m_pending = qMax(0, m_pending - 1);
    if (m_pending == 0) {
        Init();
        _OntozoTable->reloadData();
    }
    setNotice(done ? QString() : notDone(answered));
}

void OntozoTable::ÖntözőEdit()
{
    if (_OntozoEdit->isOn())
        setEditing(true, true);
    else
        setEditing(false, false);
    // The add row exists only in edit mode, so the row count changes by one with each switch.
    _OntozoTable->reloadData();
}

bool OntozoTable::isAddRow(int row) const
{
    // The add row sits just past the last entry: with three entries, rows 0 to 2 show them and row
    // 3 adds.
    return m_editing && row == AppState::shared().scheduleRows.size();
}

int OntozoTable::numberOfRows(ui::TableView *)
{
    return int(AppState::shared().scheduleRows.size()) + (m_editing ? 1 : 0);
}

ui::TableCell *OntozoTable::cellForRow(ui::TableView *table, int row)
{
    ui::TableCell *cell = table->dequeueReusableCell(cellIdentifier);
    if (!cell) {
        cell = new ui::TableCell(cellIdentifier, table);
        cell->editingAccessoryType = ui::Accessory::DisclosureIndicator;
    }
    if (isAddRow(row)) {
        const Schedule schedule = readSchedule(AppState::shared().statusDocument);
        const bool refused = !schedule.isNull && checkOntozo();
        cell->textLabel()->setText(schedule.isCut() ? tr("Csak az első %1 időpont látszik; több nem adható hozzá")
                                                          .arg(Schedule::maxReadEntries)
                                   : refused ? tr("Időpont nem adható hozzá")
                                             : tr("Új időpont hozzáadása"));
    } else if (isIncomplete(row)) {
        // Such an entry can be neither edited nor deleted from here: say so, and offer nothing.
        cell->textLabel()->setText(tr("%1 – hiányos, nem módosítható").arg(AppState::shared().scheduleRows.value(row)));
        cell->accessoryType = ui::Accessory::None;
        cell->editingAccessoryType = ui::Accessory::None;
    } else {
        cell->textLabel()->setText(AppState::shared().scheduleRows.value(row));
        cell->accessoryType = ui::Accessory::DisclosureIndicator;
        cell->editingAccessoryType = ui::Accessory::DisclosureIndicator;
    }
    return cell;
}

void OntozoTable::willDisplayCell(ui::TableView *table, ui::TableCell *cell, int)
{
    table->setBackgroundColor(Qt::transparent);
    cell->backgroundColor = Qt::transparent;
    cell->selectionStyle = ui::SelectionStyle::None;
    cell->textLabel()->setTextColor(QColor()); // the theme's text colour, on the app's dark panel
}

ui::EditingStyle OntozoTable::editingStyleForRow(ui::TableView *, int row)
{
    if (!m_editing || row < 0)
        return ui::EditingStyle::None;
    if (isAddRow(row)) {
        if (readSchedule(AppState::shared().statusDocument).isNull)
            return ui::EditingStyle::Insert;
        return checkOntozo() || readSchedule(AppState::shared().statusDocument).isCut() ? ui::EditingStyle::None
                                                                                       : ui::EditingStyle::Insert;
    }
    return isIncomplete(row) ? ui::EditingStyle::None : ui::EditingStyle::Delete;
}

bool OntozoTable::isIncomplete(int row) const
{
    // A row outside m_rowEntries, such as the add row, does not count as incomplete.
    return row >= 0 && row < m_rowEntries.size() && !m_rowEntries[row].complete;
}

QString OntozoTable::titleForDeleteConfirmationButton(ui::TableView *, int)
{
    return tr("Törlés");
}

void OntozoTable::commitEditingStyle(ui::TableView *, ui::EditingStyle style, int row)
{
    // Delete needs an existing entry row and Insert needs the add row. Any other pairing is
    // ignored.
    if (style == ui::EditingStyle::Delete && row >= 0 && row < AppState::shared().scheduleRows.size())
        deleteRow(row);
    else if (style == ui::EditingStyle::Insert && isAddRow(row))
        addRow(row);
}

// How many entries of the controller's schedule have these values (a slot may be there twice).
static qsizetype timesHeld(const ScheduleEntry &entry)
{
    const Schedule schedule = readSchedule(AppState::shared().statusDocument);
    qsizetype n = 0;
    for (qsizetype p = 0; p < schedule.count(); ++p)
        n += entryText(readEntry(schedule, p)) == entryText(entry) ? 1 : 0;
    return n;
}

void OntozoTable::deleteRow(int row)
{
    const ScheduleEntry entry = m_rowEntries.value(row);
    if (!entry.complete) {
        qCWarning(lcIrrigation) << "row" << row + 1 << "shows no complete entry: nothing to delete";
        return;
    }
    AppState::shared().scheduleRows.removeAt(row);
    m_rowEntries.removeAt(row);
    ++m_pending;
    const qsizetype heldBefore = timesHeld(entry);
    sendCommand(deleteCommand(entry), this, [this, entry, heldBefore](bool answered) {
        const bool deleted = answered && timesHeld(entry) < heldBefore;
        commandEnded(answered, [entry](bool a) { return notDeletedText(entry, a); }, deleted);
    });
    _OntozoTable->reloadData();
}

void OntozoTable::addRow(int row)
{
    AppState::shared().scheduleRows.append(tr("%1. Időpont / Zóna 1-0:0 0 /").arg(row + 1));
    m_rowEntries.append(unsetEntry()); // what the added row shows until the next rebuild
    ++m_pending;
    sendCommand(addCommand(), this, [this](bool answered) {
        const bool added = answered && holdsUnsetEntry(readSchedule(AppState::shared().statusDocument));
        commandEnded(answered, notAddedText, added);
    });
    _OntozoEdit->setOn(false);
    setEditing(false, false);
    _OntozoTable->reloadData();
}

// The editor opens the schedule group's entry at the row's index: only when that is the entry the
// row shows. Until the controller has answered an add or a delete, the two can differ.
bool OntozoTable::rowMatchesSchedule(int row) const
{
    const ScheduleEntry shown = m_rowEntries.value(row);
    const ScheduleEntry held = readEntry(readSchedule(AppState::shared().statusDocument), row);
    // Compares contents, not positions. After A is deleted from A and B, row 0 shows B while the
    // document may still hold A there, so the result is false until the document catches up.
    return shown.complete && held.complete && entryText(shown) == entryText(held);
}

void OntozoTable::didSelectRow(ui::TableView *, int row)
{
    if (isAddRow(row) || row < 0 || row >= AppState::shared().scheduleRows.size())
        return;
    if (!rowMatchesSchedule(row)) {
        qCInfo(lcIrrigation) << "row" << row + 1 << "is not in the controller's schedule yet: the editor stays closed";
        return;
    }
    // Stored before the transition, so the index is in place when the editor opens.
    AppState::shared().selectedRow = row;
    performTransition(editorTransition);
}

void OntozoTable::viewWillDisappear()
{
    if (hasLeftNavigationStack())
        m_reads.stop();
    endCommandBusyIfClosed(*this);
}

} // namespace irrigation
