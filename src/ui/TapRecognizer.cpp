/*
 * Turns one touch into Ended or Failed. m_pressing is set at touch down and cleared by the first
 * outcome, so later events of that touch change nothing.
 */
#include "TapRecognizer.h"

#include <QLineF>

namespace ui {

TapRecognizer::TapRecognizer(QObject *owner, Action action)
    : GestureRecognizer(owner, std::move(action))
{
}

void TapRecognizer::touchBegan(QPointF point)
{
    startTouch();
    m_start = point;
    m_pressing = true;
}

void TapRecognizer::touchMoved(QPointF point)
{
    // Measured straight from the start point: from (0,0), a move to (6,8) is exactly 10 and still
    // a tap.
    if (m_pressing && QLineF(m_start, point).length() > allowableMovement) {
        m_pressing = false;
        moveTo(Failed);
    }
}

void TapRecognizer::touchEnded(QPointF)
{
    if (!m_pressing)
        return;
    m_pressing = false;
    moveTo(Ended);
}

void TapRecognizer::touchCancelled()
{
    if (!m_pressing)
        return;
    m_pressing = false;
    moveTo(Failed);
}

bool TapRecognizer::performCompleted()
{
    startTouch();
    moveTo(Ended);
    return true;
}

} // namespace ui
