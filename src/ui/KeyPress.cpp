/*
 * Joins a held key's release and press pairs into one press: a release only starts a timer, the
 * next press stops it, and the press ends when it runs out.
 */
#include "KeyPress.h"

#include "View.h"

namespace ui {

KeyPress::KeyPress(View *view)
    : QObject(view)
    , m_view(view)
{
    m_letGo.setSingleShot(true);
    m_letGo.setInterval(letGoMs);
    connect(&m_letGo, &ClockTimer::timeout, this, &KeyPress::letGo);
}

void KeyPress::pressed(bool autoRepeat, bool interactive, QPointF centre, bool ownAction)
{
    // Stopped before the early return, so that a repeat also keeps the running press alive.
    m_letGo.stop();
    if (autoRepeat || m_down || !interactive)
        return;
    m_down = true;
    m_ownAction = ownAction;
    m_centre = centre;
    if (!ownAction)
        m_view->touchBegan(centre);
}

void KeyPress::released(bool autoRepeat)
{
    if (!autoRepeat && m_down)
        m_letGo.start();
}

void KeyPress::letGo()
{
    if (!m_down)
        return;
    m_down = false;
    if (m_ownAction)
        emit activated();
    else
        m_view->touchEnded(m_centre, true);
}

void KeyPress::focusLost()
{
    m_letGo.stop();
    if (!m_down)
        return;
    m_down = false;
    if (!m_ownAction)
        m_view->touchCancelled();
}

} // namespace ui
