#include "LongPressRecognizer.h"

#include <QLineF>

namespace ui {

LongPressRecognizer::LongPressRecognizer(QObject *owner, Action action)
    : GestureRecognizer(owner, std::move(action))
{
    m_pressTimer.setSingleShot(true);
    m_pressTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_pressTimer, &QTimer::timeout, this, &LongPressRecognizer::pressLasted);
}

void LongPressRecognizer::touchBegan(QPointF point)
{
    startTouch();
    m_start = point;
    m_pressing = true;
    m_pressTimer.start(qRound(m_minimumPressDuration * 1000));
}

void LongPressRecognizer::pressLasted()
{
    if (m_pressing && state() == Possible)
        moveTo(Began);
}

void LongPressRecognizer::touchMoved(QPointF point)
{
    if (tracking()) {
        moveTo(Changed);
        return;
    }
    if (m_pressing && QLineF(m_start, point).length() > m_allowableMovement) {
        m_pressing = false;
        m_pressTimer.stop();
        moveTo(Failed);
    }
}

void LongPressRecognizer::touchEnded(QPointF)
{
    endTouch(Ended);
}

void LongPressRecognizer::touchCancelled()
{
    endTouch(Cancelled);
}

void LongPressRecognizer::endTouch(State recognizedEnd)
{
    m_pressTimer.stop();
    const bool wasPressing = m_pressing;
    m_pressing = false;
    if (tracking())
        moveTo(recognizedEnd);
    else if (wasPressing)
        moveTo(Failed); // lifted or taken away before the press had lasted
}

} // namespace ui
