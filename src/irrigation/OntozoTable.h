#pragma once
/** @brief The schedule list ("OntozoTable"): one row per slot, delete and add in edit mode, editor per row. */

#include "Schedule.h"

#include "ui/Screen.h"
#include "ui/TableView.h"

#include <QtQml/qqmlregistration.h>

namespace ui {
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
    Q_PROPERTY(ui::Switch *OntozoEdit READ OntozoEdit CONSTANT)
    // The table outlet shares the class's name: C++ reaches it as table(), the layout as OntozoTable.
    Q_PROPERTY(ui::TableView *OntozoTable READ table CONSTANT)

public:
    // Posted by the entry editor after it changed an entry; the list then rebuilds its rows.
    static inline const QString refreshNotification = QStringLiteral("OntozoTableRefresh");
    // The transition that opens the entry editor above the list.
    static inline const QString editorTransition = QStringLiteral("ontozo");
    static constexpr double switchCornerRadius = 16.0;

    QString Hatterkep;

    ui::Switch *OntozoEdit() const { return _OntozoEdit; }
    ui::TableView *table() const { return _OntozoTable; }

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

    ui::Switch *_OntozoEdit = nullptr;
    ui::TableView *_OntozoTable = nullptr;
    bool m_editing = false;
    // The entry each row of scheduleRows shows, kept beside it: a delete sends the fields of the
    // chosen row even while earlier deletes are unanswered and the group still holds old entries.
    QList<ScheduleEntry> m_rowEntries;
};

} // namespace irrigation
