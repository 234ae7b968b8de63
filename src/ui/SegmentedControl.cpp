/*
 * Stores the titles and the selected index; code sets the index directly, while the user's choice
 * is checked first and then also fires valueChanged.
 */
#include "SegmentedControl.h"

#include "Assign.h"
#include "ScreenText.h"

namespace ui {

void SegmentedControl::setSelectedIndex(int index)
{
    assignProperty(m_selected, index, this, &SegmentedControl::selectedIndexChanged);
}

void SegmentedControl::setTitles(const QStringList &titles)
{
    assignProperty(m_titles, screenTexts(titles), this, &SegmentedControl::titlesChanged);
}

void SegmentedControl::selectByUser(int index)
{
    if (!acceptsTouches() || index < 0 || index >= m_titles.size() || index == m_selected)
        return;
    setSelectedIndex(index);
    emit valueChanged();
}

void SegmentedControl::stepByUser(int by, bool wrap)
{
    const int count = int(m_titles.size());
    if (count == 0)
        return;
    int next = m_selected + by;
    // The remainder of a negative number is negative, hence the second one: from 0 by -1 among 3,
    // -1 becomes 2.
    if (wrap)
        next = ((next % count) + count) % count;
    selectByUser(next);
}

} // namespace ui
