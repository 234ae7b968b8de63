/*
 * Holds the state widgets share and passes each touch to the view's gesture recognisers. A touch
 * runs from touchBegan to touchEnded or touchCancelled, with m_touchActive marking the time
 * between; moves and ends outside it are dropped. A touch lifted inside that no recogniser took
 * becomes touchCompleted(), and performPress() reaches the same result without a touch.
 */
#include "View.h"

#include "Assign.h"
#include "GestureRecognizer.h"
#include "HoldFeedback.h"
#include "KeyPress.h"
#include "Pointers.h"

#include <QtMath>

namespace ui {

View::View(QObject *parent)
    : QObject(parent)
    , m_hold(new HoldFeedback(this))
{
}

View::~View() = default;

KeyPress *View::keys()
{
    if (!m_keys)
        m_keys = new KeyPress(this);
    return m_keys;
}

void View::setHidden(bool hidden)
{
    // Read before the change, to compare afterwards: hiding a view that is already disabled leaves
    // acceptsTouches() false, so only hiddenChanged concerns it.
    const bool before = acceptsTouches();
    if (assignProperty(m_hidden, hidden, this, &View::hiddenChanged))
        updateAcceptsTouches(before);
}

void View::setEnabled(bool enabled)
{
    const bool before = acceptsTouches();
    if (assignProperty(m_enabled, enabled, this, &View::enabledChanged))
        updateAcceptsTouches(before);
}

void View::setUserInteractionEnabled(bool on)
{
    const bool before = acceptsTouches();
    if (assignProperty(m_userInteraction, on, this, &View::userInteractionEnabledChanged))
        updateAcceptsTouches(before);
}

void View::updateAcceptsTouches(bool before)
{
    if (before != acceptsTouches())
        emit acceptsTouchesChanged();
}

void View::setBusy(bool busy)
{
    assignProperty(m_busy, busy, this, &View::busyChanged);
}

void View::setStateText(const QString &text)
{
    assignProperty(m_stateText, text, this, &View::stateTextChanged);
}

void View::setDisabledReason(const QString &reason)
{
    assignProperty(m_disabledReason, reason, this, &View::disabledReasonChanged);
}

void View::setTag(int tag)
{
    assignProperty(m_tag, tag, this, &View::tagChanged);
}

void View::setRotation(double radians)
{
    assignProperty(m_rotation, radians, this, &View::rotationChanged);
}

double View::rotationDegrees() const
{
    return qRadiansToDegrees(m_rotation);
}

void View::setBackgroundColor(const QColor &color)
{
    assignProperty(m_backgroundColor, color, this, &View::backgroundColorChanged);
}

void View::setCornerRadius(double radius)
{
    assignProperty(m_cornerRadius, radius, this, &View::cornerRadiusChanged);
}

void View::addGestureRecognizer(GestureRecognizer *recognizer)
{
    // A recogniser added twice would get every touch twice.
    if (!recognizer || m_recognizers.contains(recognizer))
        return;
    m_recognizers.append(recognizer);
    recognizer->attach(this);
}

QList<GestureRecognizer *> View::gestureRecognizers() const
{
    // A new list each time, so a recogniser added during a touch does not disturb the loop running
    // over it.
    return alive(m_recognizers);
}

void View::touchBegan(QPointF point)
{
    if (!acceptsTouches())
        return;
    // A touch whose end never came (its piece went away mid-press) does not block the next one.
    if (m_touchActive)
        touchCancelled();
    m_touchActive = true;
    for (GestureRecognizer *r : gestureRecognizers())
        r->touchBegan(point);
}

void View::touchMoved(QPointF point)
{
    // Asks only whether a touch is under way, not acceptsTouches(): a view disabled mid-press
    // still passes on the end, and its recognisers are not left waiting.
    if (!m_touchActive)
        return;
    for (GestureRecognizer *r : gestureRecognizers())
        r->touchMoved(point);
}

void View::touchEnded(QPointF point, bool inside)
{
    if (!m_touchActive)
        return;
    m_touchActive = false;
    bool taken = false;
    for (GestureRecognizer *r : gestureRecognizers()) {
        // Each recogniser gets the end, even after another took the touch, and is asked for its
        // result only then.
        r->touchEnded(point);
        taken = taken || r->recognizedThisTouch();
    }
    // A recognised gesture takes the touch from the view, as a long press does from a button.
    if (inside && !taken)
        touchCompleted();
}

void View::touchCancelled()
{
    if (!m_touchActive)
        return;
    m_touchActive = false;
    for (GestureRecognizer *r : gestureRecognizers())
        r->touchCancelled();
}

} // namespace ui

namespace ui {

void View::performPress()
{
    // Refused during a touch, so a key press cannot act in the middle of it.
    if (!acceptsTouches() || m_touchActive)
        return;
    bool taken = false;
    for (GestureRecognizer *r : gestureRecognizers())
        taken = r->performCompleted() || taken;
    if (!taken)
        touchCompleted();
}

} // namespace ui
