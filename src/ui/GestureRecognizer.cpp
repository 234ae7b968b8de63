/*
 * Keeps the state that concrete recognisers step through: startTouch resets it for a new touch,
 * and moveTo reports a step to the action, then falls back to Possible when the gesture is over.
 */
#include "GestureRecognizer.h"

#include "View.h"

namespace ui {

GestureRecognizer::GestureRecognizer(QObject *owner, Action action)
    : QObject(owner)
    , m_action(std::move(action))
{
}

View *GestureRecognizer::view() const
{
    return m_view;
}

void GestureRecognizer::attach(View *view)
{
    m_view = view;
    didAttach();
}

void GestureRecognizer::startTouch()
{
    m_recognized = false;
    setState(Possible);
}

void GestureRecognizer::moveTo(State state)
{
    setState(state);
    // Set before the action runs and kept after the fall back to Possible, until the next
    // startTouch.
    if (state == Began || state == Ended)
        m_recognized = true;
    QPointer<GestureRecognizer> self(this);
    if (state != Failed && m_action)
        m_action(this);
    if (!self)
        return; // the action let go of the recogniser's owner
    if (state == Ended || state == Cancelled || state == Failed)
        setState(Possible);
}

void GestureRecognizer::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

} // namespace ui
