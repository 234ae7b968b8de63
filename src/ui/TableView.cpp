/*
 * Turns a data source's answers into a stored list of rows that QML reads through a list model. A
 * reload asks the source for the row count and a cell per row, copies what each cell shows into
 * m_rows, and puts the cell in a pool for the next row, so cells are only a means of filling rows.
 * Taps and key presses go the other way: they may first raise the delete question kept in
 * m_confirming, and end in selectByUser or commitByUser, which check the row and call the source.
 */
#include "TableView.h"

#include "Assign.h"
#include "ScreenText.h"

namespace ui {

TableCell::TableCell(const QString &reuseIdentifier, QObject *parent)
    : QObject(parent)
    , m_reuseIdentifier(reuseIdentifier)
    , m_textLabel(new Label(this))
{
}

// The rows as a list model for the QML piece.
class TableRows : public QAbstractListModel
{
public:
    // The trailing underscores matter: an enumerator named plain EditingStyle would hide the enum
    // type that data() needs.
    enum Role { Text = Qt::UserRole + 1, TextColor, OwnTextColor, BackgroundColor, Accessory_, EditingStyle_, Selectable };

    explicit TableRows(TableView *table)
        : QAbstractListModel(table)
        , m_table(table)
    {
    }

    // Takes new rows in place of the old ones: rows come or go at the end and the rest change,
    // so the list keeps its scroll position (a reset would send it back to the top).
    void replace(QList<TableRow> &rows, QList<TableRow> fresh)
    {
        // Both sizes are taken before the swap, since `rows` is the list rowCount() reads. Going
        // from 5 rows to 3 removes 3..4 and then reports 0..2 as changed; going from 3 to 5
        // inserts 3..4 and reports the same 0..2.
        const int before = int(rows.size());
        const int after = int(fresh.size());
        if (after < before)
            beginRemoveRows({}, after, before - 1);
        else if (after > before)
            beginInsertRows({}, before, after - 1);
        // Has to stay between the begin and end calls: views may read the old count until begin
        // returns and the new one from end on.
        rows = std::move(fresh);
        if (after < before)
            endRemoveRows();
        else if (after > before)
            endInsertRows();
        // With no rows in common the last index would be -1, so nothing is reported.
        if (qMin(before, after) > 0)
            emit dataChanged(index(0), index(qMin(before, after) - 1));
    }
    void changedAll()
    {
        if (rowCount() > 0)
            emit dataChanged(index(0), index(rowCount() - 1));
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_table->rows().size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // A copy of the list, but an implicitly shared one, so no rows are duplicated here.
        const QList<TableRow> rows = m_table->rows();
        if (!index.isValid() || index.row() >= rows.size())
            return {};
        const TableRow &row = rows[index.row()];
        const bool editing = m_table->isEditing();
        switch (role) {
        case Text: return row.text;
        // QML gets a real colour even when the row has none; OwnTextColor tells it whether to use
        // this one.
        case TextColor: return row.textColor.isValid() ? row.textColor : QColor(Qt::transparent);
        case OwnTextColor: return row.textColor.isValid();
        case BackgroundColor: return row.backgroundColor;
        // Depends on the table's edit mode as well as on the row, so a switch of mode has to be
        // followed by changedAll().
        case Accessory_: return int(editing ? row.editingAccessory : row.accessory);
        case EditingStyle_: return int(editing ? row.editingStyle : EditingStyle::None);
        case Selectable: return row.selectionStyle != SelectionStyle::None;
        }
        return {};
    }

    QHash<int, QByteArray> roleNames() const override
    {
        return {{Text, "text"}, {TextColor, "textColor"}, {OwnTextColor, "ownTextColor"}, {BackgroundColor, "rowColor"},
                {Accessory_, "accessory"}, {EditingStyle_, "editingStyle"}, {Selectable, "highlights"}};
    }

private:
    TableView *m_table;
};

TableView::TableView(QObject *parent)
    : View(parent)
    , m_model(new TableRows(this))
{
}

// The model and the pooled cells are QObject children of the table and go with it; the data source
// is not owned.
TableView::~TableView() = default;

QAbstractListModel *TableView::rowsModel() const
{
    return m_model;
}

TableCell *TableView::dequeueReusableCell(const QString &identifier)
{
    // The cell leaves the pool while the source fills it, and loadRow() puts it back, so one cell
    // can serve a whole reload. It still has the look of its previous row, which the source must
    // overwrite.
    auto it = m_reusable.find(identifier);
    if (it == m_reusable.end())
        return nullptr;
    TableCell *cell = it.value();
    m_reusable.erase(it);
    return cell;
}

void TableView::reloadData()
{
    // Filled apart from m_rows, so a source that reads rows() during the reload still sees the
    // old, complete list.
    QList<TableRow> fresh;
    const int count = m_source ? qMax(0, m_source->numberOfRows(this)) : 0;
    for (int r = 0; r < count; ++r)
        fresh.append(loadRow(r));
    dropSpareCells();
    m_model->replace(m_rows, std::move(fresh));
    // The row the user last worked on stays in view (a deleted one's neighbour takes its place).
    if (m_workRow >= 0 && count > 0)
        emit rowToShow(qMin(m_workRow, count - 1));
    // Forgotten now, so that a later reload without user input does not scroll. If row 3 of 4 was
    // deleted, qMin(3, 2) has just shown row 2.
    m_workRow = -1;
}

void TableView::dropSpareCells()
{
    // A source that makes a new cell for every row would otherwise grow the pool at each reload.
    while (m_reusable.size() > qMax<qsizetype>(1, m_rows.size())) {
        // The hash has no useful order, so which spare goes is arbitrary.
        auto it = m_reusable.begin();
        TableCell *spare = it.value();
        m_reusable.erase(it);
        spare->deleteLater();
    }
}

TableRow TableView::loadRow(int row)
{
    TableRow shown;
    // Without a cell the row stays blank but still counts, which keeps row numbers equal to the
    // source's.
    TableCell *cell = m_source->cellForRow(this, row);
    if (!cell)
        return shown;
    // A pooled cell must live as long as the table; under another parent it could be destroyed
    // while m_reusable still points to it.
    if (cell->parent() != this)
        cell->setParent(this);
    // Comes before the copying below, or the source's last changes to the cell would not be shown.
    m_source->willDisplayCell(this, cell, row);
    shown.text = cell->textLabel()->text();
    shown.textColor = cell->textLabel()->textColor();
    shown.backgroundColor = cell->backgroundColor;
    shown.selectionStyle = cell->selectionStyle;
    shown.accessory = cell->accessoryType;
    shown.editingAccessory = cell->editingAccessoryType;
    shown.editingStyle = styleFor(row);
    // The row keeps what it shows; the cell is free for the next row with its identifier.
    if (!cell->reuseIdentifier().isEmpty())
        m_reusable.insert(cell->reuseIdentifier(), cell);
    else
        cell->deleteLater();
    return shown;
}

EditingStyle TableView::styleFor(int row)
{
    return m_editing && m_source ? m_source->editingStyleForRow(this, row) : EditingStyle::None;
}

void TableView::setEditing(bool editing, bool)
{
    if (!assignProperty(m_editing, editing, this, &TableView::editingChanged))
        return;
    // A question left open would otherwise still stand when edit mode is entered again.
    setConfirming(-1);
    refreshEditingStyles();
}

void TableView::setConfirming(int row)
{
    assignProperty(m_confirming, row, this, &TableView::confirmingRowChanged);
}

void TableView::tapRowByUser(int row)
{
    // Any tap on a row withdraws the open question first. A row out of range falls through to
    // selectByUser(), which refuses it.
    setConfirming(-1);
    if (m_editing && row >= 0 && row < m_rows.size() && m_rows[row].editingStyle == EditingStyle::Insert)
        commitByUser(row);
    else
        selectByUser(row);
}

void TableView::tapControlByUser(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    // With no question open, a tap on row 2 sets 2 and a second tap sets -1; a tap on row 4
    // instead moves the question there. Nothing is deleted here: that takes commitByUser().
    if (m_rows[row].editingStyle == EditingStyle::Delete)
        setConfirming(m_confirming == row ? -1 : row);
    else
        commitByUser(row);
}

void TableView::activateByUser(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    const EditingStyle style = m_editing ? m_rows[row].editingStyle : EditingStyle::None;
    // The first press only asks; the second finds m_confirming equal to the row and goes on to
    // commit.
    if (style == EditingStyle::Delete && m_confirming != row) {
        setConfirming(row);
        return;
    }
    setConfirming(-1);
    if (style != EditingStyle::None)
        commitByUser(row);
    else
        selectByUser(row);
}

void TableView::refreshEditingStyles()
{
    // Only the styles are asked again; texts and colours stay as loaded.
    for (int r = 0; r < m_rows.size(); ++r)
        m_rows[r].editingStyle = styleFor(r);
    m_model->changedAll();
}

void TableView::selectByUser(int row)
{
    if (!acceptsTouches() || !m_source || row < 0 || row >= m_rows.size())
        return;
    if (m_editing && !m_selectDuringEditing)
        return;
    // Set before the call, because the source may reload inside it and reloadData() reads this
    // row.
    m_workRow = row;
    m_source->didSelectRow(this, row);
}

void TableView::commitByUser(int row)
{
    setConfirming(-1);
    if (!acceptsTouches() || !m_source || !m_editing || row < 0 || row >= m_rows.size())
        return;
    // The style the user saw on the row, not a fresh answer from the source.
    const EditingStyle style = m_rows[row].editingStyle;
    if (style == EditingStyle::None)
        return;
    m_workRow = row;
    m_source->commitEditingStyle(this, style, row);
}

QString TableView::deleteConfirmationTitle(int row)
{
    if (!m_source || row < 0 || row >= m_rows.size())
        return {};
    return screenText(m_source->titleForDeleteConfirmationButton(this, row));
}

} // namespace ui
