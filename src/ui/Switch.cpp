/*
 * Stores the switch's value; a user's flip goes through setOn(), then emits valueChanged().
 */
#include "Switch.h"

#include "Assign.h"

namespace ui {

void Switch::setOn(bool on)
{
    assignProperty(m_on, on, this, &Switch::onChanged);
}

void Switch::toggleByUser()
{
    if (!acceptsTouches())
        return;
    setOn(!m_on);
    emit valueChanged();
}

} // namespace ui
