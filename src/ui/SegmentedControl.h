#pragma once
/** @brief A row of segments, one selected; the user's choice fires its action, code's does not. */

#include "View.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace ui {

class SegmentedControl : public ui::View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SegmentedControlModel)
    QML_UNCREATABLE("made by the screen that shows it")
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(QStringList titles READ titles WRITE setTitles NOTIFY titlesChanged)

public:
    // No segment selected.
    static constexpr int noSegment = -1;

    using View::View;

    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);
    QStringList titles() const { return m_titles; }
    void setTitles(const QStringList &titles);

    Q_INVOKABLE void selectByUser(int index);
    // From the keyboard: the segment `by` steps to either side of the selected one, around the ends when
    // `wrap` (Space or Enter moves to the next), or none past them (the arrows stop at the last).
    Q_INVOKABLE void stepByUser(int by, bool wrap);

signals:
    void selectedIndexChanged();
    void titlesChanged();
    void valueChanged();

private:
    int m_selected = noSegment;
    QStringList m_titles;
};

} // namespace ui
