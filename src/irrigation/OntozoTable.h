#pragma once
/** @brief The schedule list ("OntozoTable"): one row per slot, delete and add in edit mode, editor per row. */

#include "Commands.h"
#include "Schedule.h"

#include "ui/Screen.h"
#include "ui/TableView.h"

#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace ui {
class Label;
class Switch;
struct Notification;
} // namespace ui

namespace irrigation {

class OntozoTable : public ui::Screen, public ui::TableDataSource
{
    Q_OBJECT
    QML_NAMED_ELEMENT(OntozoTableScreen)
    QML_UNCREATABLE("made by the layout")
    Q_MOC_INCLUDE("ui/Switch.h")
    Q_MOC_INCLUDE("ui/Label.h")
    Q_PROPERTY(ui::Switch *OntozoEdit READ OntozoEdit CONSTANT)
    Q_PROPERTY(ui::Label *NemMentve READ NemMentve CONSTANT)
    // The table outlet shares the class's name: C++ reaches it as table(), the layout as OntozoTable.
    Q_PROPERTY(ui::TableView *OntozoTable READ table CONSTANT)

public:
    // Posted by the entry editor after it changed an entry; the list then rebuilds its rows.
    static inline const QString refreshNotification = QStringLiteral("OntozoTableRefresh");
    // Keys of the refresh's userInfo: a change the controller did not take, in words (an empty text
    // takes back what was said), and the values that were not saved (the zone code, hour, minute and
    // duration), so that the words go once the controller shows them after all.
    static inline const QString noticeKey = QStringLiteral("notice");
    static inline const QString unsavedKey = QStringLiteral("unsaved");
    // While the list is the top screen the pages' poll rests: the list reads the status this often.
    static constexpr int readIntervalMs = 3000;
    // The transition that opens the entry editor above the list.
    static inline const QString editorTransition = QStringLiteral("ontozo");
    static constexpr double switchCornerRadius = 16.0;

    QString Hatterkep;

    ui::Switch *OntozoEdit() const { return _OntozoEdit; }
    ui::TableView *table() const { return _OntozoTable; }
    // Above the table: what of the last changes the controller did not take (empty when all did).
    ui::Label *NemMentve() const { return _NemMentve; }

    bool isEditing() const { return m_editing; }
    void setEditing(bool editing, bool animated);

    void Init();
    bool checkOntozo() const;
    void checkRes(const ui::Notification &notification);
    void ÖntözőEdit();

    // The table's data source and delegate.
    int numberOfRows(ui::TableView *table) override;
    ui::TableCell *cellForRow(ui::TableView *table, int row) override;
    void willDisplayCell(ui::TableView *table, ui::TableCell *cell, int row) override;
    ui::EditingStyle editingStyleForRow(ui::TableView *table, int row) override;
    QString titleForDeleteConfirmationButton(ui::TableView *table, int row) override;
    void commitEditingStyle(ui::TableView *table, ui::EditingStyle style, int row) override;
    void didSelectRow(ui::TableView *table, int row) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillDisappear() override;

private:
    bool isAddRow(int row) const;
    // A row whose entry lacks a field: the controller's slot cannot be named in a command.
    bool isIncomplete(int row) const;
    void deleteRow(int row);
    void addRow(int row);
    bool rowMatchesSchedule(int row) const;
    void commandEnded(bool answered, const std::function<QString(bool)> &notDone, bool done);
    void controllerAnswered();
    void readStatus();
    void rebuildIfChanged();
    void setNotice(const QString &text, std::optional<EntryValues> unsaved = std::nullopt);

    ui::Switch *_OntozoEdit = nullptr;
    ui::TableView *_OntozoTable = nullptr;
    ui::Label *_NemMentve = nullptr;
    bool m_editing = false;
    // Commands of the list sent and not yet ended: their answers are not the whole story yet.
    int m_pending = 0;
    std::optional<EntryValues> m_unsaved;
    QTimer m_reads;
    // The entry each row of scheduleRows shows, kept beside it: a delete sends the fields of the
    // chosen row even while earlier deletes are unanswered and the group still holds old entries.
    QList<ScheduleEntry> m_rowEntries;
};

} // namespace irrigation
