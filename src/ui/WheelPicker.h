#pragma once
/** @brief A wheel picker that asks its data source for components, rows and titles. */

#include "View.h"

#include <QSet>

#include <QList>
#include <QtQml/qqmlregistration.h>

namespace ui {

class WheelPicker;

// Answered by the screen; each call passes the picker so a screen with several can read its tag.
class PickerDataSource
{
public:
    virtual ~PickerDataSource() = default;
    virtual int numberOfComponents(WheelPicker *picker) = 0;
    virtual int numberOfRows(WheelPicker *picker, int component) = 0;
    virtual QString titleForRow(WheelPicker *picker, int row, int component) = 0;
};

class WheelPicker : public ui::View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(WheelPickerModel)
    QML_UNCREATABLE("made by the screen that shows it")
    Q_PROPERTY(int componentCount READ componentCount NOTIFY reloaded)

public:
    using View::View;

    // The screen answers for the picker; set before the picker is drawn.
    void setDataSource(PickerDataSource *source);
    // Asks the data source again (component and row counts, titles).
    void reloadAllComponents();

    int componentCount() const { return m_selected.size(); }
    Q_INVOKABLE int rowCount(int component) const;
    Q_INVOKABLE QString title(int row, int component) const;

    // Turns the wheel to a row (the QML piece follows without animating); -1 when none.
    void selectRow(int row, int component, bool animated);
    Q_INVOKABLE int selectedRow(int component) const;

    // The user stopped the wheel on a row (its QML piece calls this).
    Q_INVOKABLE void selectByUser(int row, int component);
    // The user turned the wheel by whole rows (a drag, a tap on a visible row, an arrow key),
    // stopping at either end.
    Q_INVOKABLE void turnByUser(int rows, int component);
    // A mouse wheel's turn in eighths of a degree (120 a notch, positive away from the user:
    // towards earlier rows). Parts of a notch add up, so no notch is lost however fast they come.
    Q_INVOKABLE void wheelByUser(int angleDelta, int component);

    // Whether the QML piece's wheel `component` stands still on its selected row (its piece calls this).
    Q_INVOKABLE void reportSettled(int component, bool settled);
    // Every wheel drawn stands still on its selected row (a picture of it shows the selection).
    bool isSettled() const { return m_moving.isEmpty(); }

    // A mouse wheel's notch.
    static constexpr int notchAngle = 120;

signals:
    void reloaded();
    void selectionChanged(int component);
    // The user chose a row.
    void rowSelected(int row, int component);

private:
    bool validRow(int row, int component) const;

    PickerDataSource *m_source = nullptr;
    QList<int> m_rowCounts;
    QList<int> m_selected;
    QList<int> m_wheelRest; // turned but not yet a whole row, per component
    QSet<int> m_moving; // components whose wheel is turning
};

} // namespace ui
