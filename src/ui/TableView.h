#pragma once
/** @brief A one-section table: rows from its data source, edit mode with delete and insert controls. */

#include "Label.h"
#include "View.h"

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QHash>
#include <QtQml/qqmlregistration.h>

namespace ui {

class TableView;

enum class EditingStyle { None = 0, Delete = 1, Insert = 2 };
enum class Accessory { None = 0, DisclosureIndicator = 1 };
enum class SelectionStyle { None = 0, Default = 1 };

// A row's drawing, handed out by the table for reuse under its identifier.
class TableCell : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TableCellModel)
    QML_UNCREATABLE("made by the screen that shows it")
public:
    TableCell(const QString &reuseIdentifier, QObject *parent);

    QString reuseIdentifier() const { return m_reuseIdentifier; }
    Label *textLabel() const { return m_textLabel; }
    QColor backgroundColor = Qt::transparent;
    SelectionStyle selectionStyle = SelectionStyle::Default;
    Accessory accessoryType = Accessory::None;
    Accessory editingAccessoryType = Accessory::None;

private:
    QString m_reuseIdentifier;
    Label *m_textLabel;
};

// The screen answers as the table's data source and delegate in one.
class TableDataSource
{
public:
    virtual ~TableDataSource() = default;
    virtual int numberOfRows(TableView *table) = 0;
    virtual TableCell *cellForRow(TableView *table, int row) = 0;
    virtual void willDisplayCell(TableView *, TableCell *, int) {}
    virtual EditingStyle editingStyleForRow(TableView *, int) { return EditingStyle::Delete; }
    virtual QString titleForDeleteConfirmationButton(TableView *, int) { return QCoreApplication::translate("ui::TableView", "Törlés"); }
    virtual void commitEditingStyle(TableView *, EditingStyle, int) {}
    virtual void didSelectRow(TableView *, int) {}
};

// What the table shows of one row (taken from its cell when the row is loaded).
struct TableRow
{
    QString text;
    QColor textColor; // invalid: the theme's text colour
    QColor backgroundColor = Qt::transparent;
    SelectionStyle selectionStyle = SelectionStyle::Default;
    Accessory accessory = Accessory::None;
    Accessory editingAccessory = Accessory::None;
    EditingStyle editingStyle = EditingStyle::None;
};

class TableRows;

class TableView : public ui::View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TableViewModel)
    QML_UNCREATABLE("made by the screen that shows it")
    Q_PROPERTY(bool editing READ isEditing NOTIFY editingChanged)
    Q_PROPERTY(QAbstractListModel *rows READ rowsModel CONSTANT)
    Q_PROPERTY(int confirmingRow READ confirmingRow NOTIFY confirmingRowChanged)

public:
    // A row's editing style and accessory as the rows model gives them, by name for QML
    // (TableViewModel.DeleteRow, ...).
    enum RowStyle { PlainRow = int(EditingStyle::None), DeleteRow = int(EditingStyle::Delete),
                    InsertRow = int(EditingStyle::Insert) };
    Q_ENUM(RowStyle)
    enum RowMark { NoMark = int(Accessory::None), DisclosureMark = int(Accessory::DisclosureIndicator) };
    Q_ENUM(RowMark)

    explicit TableView(QObject *parent = nullptr);
    ~TableView() override;

    void setDataSource(TableDataSource *source) { m_source = source; }
    // A cell made earlier with that identifier and free for reuse, or none.
    TableCell *dequeueReusableCell(const QString &identifier);
    // Asks the data source for everything again.
    void reloadData();

    bool isEditing() const { return m_editing; }
    void setEditing(bool editing, bool animated);
    bool allowsSelectionDuringEditing() const { return m_selectDuringEditing; }
    void setAllowsSelectionDuringEditing(bool allow) { m_selectDuringEditing = allow; }

    QList<TableRow> rows() const { return m_rows; }
    QAbstractListModel *rowsModel() const;

    // The user's input, forwarded by the QML piece.
    Q_INVOKABLE void selectByUser(int row);
    // The insert control, or the delete confirmation button, of a row.
    Q_INVOKABLE void commitByUser(int row);

    // A delete is asked for first: the row whose delete waits for its confirmation button, -1 for none.
    // Leaving edit mode, or a tap elsewhere, takes the question back.
    int confirmingRow() const { return m_confirming; }
    // A row tapped: an insert row in edit mode is its control as a whole; any other is chosen.
    Q_INVOKABLE void tapRowByUser(int row);
    // A row's editing control tapped: the minus asks (or takes the question back), the plus inserts.
    Q_INVOKABLE void tapControlByUser(int row);
    // The row pressed from the keyboard or a screen reader: a delete row asks first, then deletes; an
    // insert row inserts; any other row is chosen.
    Q_INVOKABLE void activateByUser(int row);
    Q_INVOKABLE QString deleteConfirmationTitle(int row);

signals:
    void editingChanged();
    void confirmingRowChanged();
    // After a reload: the row the user had just worked on, to be kept in view.
    void rowToShow(int row);

private:
    TableRow loadRow(int row);
    void dropSpareCells();
    void refreshEditingStyles();
    EditingStyle styleFor(int row);

    TableDataSource *m_source = nullptr;
    TableRows *m_model;
    QList<TableRow> m_rows;
    QMultiHash<QString, TableCell *> m_reusable;
    bool m_editing = false;
    bool m_selectDuringEditing = false;
    int m_workRow = -1; // the row of the user's last choice or edit, until the next reload
    int m_confirming = -1;
    void setConfirming(int row);
};

} // namespace ui
