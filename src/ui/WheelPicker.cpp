/*
 * Keeps the selected row of each component, checked against row counts cached from the data source
 * at the last reload; titles are fetched on demand. Wheel angles become whole rows in
 * wheelByUser(), are clamped to the ends in turnByUser() and arrive at selectByUser(), which emits
 * rowSelected besides selectionChanged. selectRow(), the program's way in, emits selectionChanged
 * alone.
 */
#include "WheelPicker.h"

#include "ScreenText.h"

#include <algorithm>

namespace ui {

void WheelPicker::setDataSource(PickerDataSource *source)
{
    m_source = source;
    reloadAllComponents();
}

void WheelPicker::reloadAllComponents()
{
    const int components = m_source ? qMax(0, m_source->numberOfComponents(this)) : 0;
    m_rowCounts.clear();
    for (int c = 0; c < components; ++c)
        m_rowCounts.append(qMax(0, m_source->numberOfRows(this, c)));
    m_selected.resize(components);
    m_wheelRest.fill(0, components);
    for (int c = 0; c < components; ++c) {
        // A selection survives a reload while its row still exists: row 4 returns to 0 when only 3
        // rows remain. An empty component holds -1 and moves to 0 once it has rows.
        if (m_selected[c] >= m_rowCounts[c] || (m_selected[c] < 0 && m_rowCounts[c] > 0))
            m_selected[c] = 0;
        if (m_rowCounts[c] == 0)
            m_selected[c] = -1;
    }
    emit reloaded();
}

int WheelPicker::rowCount(int component) const
{
    return component >= 0 && component < m_rowCounts.size() ? m_rowCounts[component] : 0;
}

QString WheelPicker::title(int row, int component) const
{
    if (!m_source || !validRow(row, component))
        return {};
    return screenText(m_source->titleForRow(const_cast<WheelPicker *>(this), row, component));
}

bool WheelPicker::validRow(int row, int component) const
{
    return row >= 0 && row < rowCount(component);
}

void WheelPicker::selectRow(int row, int component, bool)
{
    // validRow() must come first: it also proves that component is a valid index into m_selected.
    if (!validRow(row, component) || m_selected[component] == row)
        return;
    m_selected[component] = row;
    emit selectionChanged(component);
}

int WheelPicker::selectedRow(int component) const
{
    return component >= 0 && component < m_selected.size() ? m_selected[component] : -1;
}

void WheelPicker::selectByUser(int row, int component)
{
    if (!acceptsTouches() || !validRow(row, component) || m_selected[component] == row)
        return;
    m_selected[component] = row;
    emit selectionChanged(component);
    emit rowSelected(row, component);
}

void WheelPicker::turnByUser(int rows, int component)
{
    if (rowCount(component) == 0)
        return;
    // With 5 rows and row 3 selected, a turn of 4 gives 7, clamped to 4. An empty component has
    // returned already, as its upper bound would be -1.
    selectByUser(std::clamp(selectedRow(component) + rows, 0, rowCount(component) - 1), component);
}

void WheelPicker::wheelByUser(int angleDelta, int component)
{
    if (component < 0 || component >= m_wheelRest.size())
        return;
    int &rest = m_wheelRest[component];
    rest += angleDelta;
    // Division truncates towards zero, so the rest keeps its sign: 90 then 50 makes 140, one notch
    // with 20 left.
    const int notches = rest / notchAngle; // whole notches; the remainder waits for the next turn
    rest -= notches * notchAngle;
    if (notches != 0)
        turnByUser(-notches, component);
}

void WheelPicker::reportSettled(int component, bool settled)
{
    if (settled)
        m_moving.remove(component);
    else
        m_moving.insert(component);
}

} // namespace ui
