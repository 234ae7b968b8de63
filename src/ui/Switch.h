#pragma once
/** @brief An on/off switch: the user's toggles fire its action, a change made from code does not. */

#include "View.h"

#include <QtQml/qqmlregistration.h>

namespace ui {

class Switch : public ui::View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SwitchModel)
    QML_UNCREATABLE("made by the screen that shows it")
    Q_PROPERTY(bool on READ isOn NOTIFY onChanged)

public:
    using View::View;

    bool isOn() const { return m_on; }
    // From code: the switch shows the value, its action is not fired.
    void setOn(bool on);

    // The user flipped the switch (its QML piece calls this).
    Q_INVOKABLE void toggleByUser();

signals:
    void onChanged();
    // The action: the user changed the value.
    void valueChanged();

private:
    bool m_on = false;
};

} // namespace ui
