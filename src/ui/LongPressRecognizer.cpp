/*
 * Recognises a touch held long enough and tells the view's hold feedback about it on the way. A
 * touch starts a timer; if it runs out while the press still stands, the state becomes Began,
 * later moves report Changed and the lift reports Ended. Straying too far or lifting before the
 * timer ends in Failed.
 */
#include "LongPressRecognizer.h"

#include "HoldFeedback.h"
#include "View.h"

#include <QLineF>

namespace ui {

LongPressRecognizer::LongPressRecognizer(QObject *owner, Action action)
    : GestureRecognizer(owner, std::move(action))
{
    m_pressTimer.setSingleShot(true);
    connect(&m_pressTimer, &ClockTimer::timeout, this, &LongPressRecognizer::pressLasted);
}

void LongPressRecognizer::setMinimumPressDuration(double seconds)
{
    m_minimumPressDuration = seconds;
    if (HoldFeedback *f = feedback())
        f->setSeconds(seconds);
}

void LongPressRecognizer::didAttach()
{
    // A duration set before the recogniser had a view reached no feedback, so it is handed over
    // here.
    if (HoldFeedback *f = feedback())
        f->setSeconds(m_minimumPressDuration);
}

HoldFeedback *LongPressRecognizer::feedback() const
{
    return view() ? view()->hold() : nullptr;
}

void LongPressRecognizer::touchBegan(QPointF point)
{
    startTouch();
    m_start = point;
    m_pressing = true;
    m_pressTimer.start(qRound(m_minimumPressDuration * 1000));
    if (HoldFeedback *f = feedback())
        f->pressStarted();
}

void LongPressRecognizer::pressLasted()
{
    if (!m_pressing || state() != Possible)
        return;
    if (HoldFeedback *f = feedback())
        f->pressReached();
    moveTo(Began);
}

bool LongPressRecognizer::performCompleted()
{
    startTouch();
    if (HoldFeedback *f = feedback())
        f->pressSent();
    moveTo(Began);
    moveTo(Ended);
    return true;
}

void LongPressRecognizer::touchMoved(QPointF point)
{
    // Once the press is recognised, the allowable movement no longer applies: a move of any length
    // is a change.
    if (tracking()) {
        moveTo(Changed);
        return;
    }
    // With 20 points allowed, a move of (12, 16) measures exactly 20 and still passes; (15, 20)
    // measures 25 and fails.
    if (m_pressing && QLineF(m_start, point).length() > m_allowableMovement) {
        m_pressing = false;
        m_pressTimer.stop();
        if (HoldFeedback *f = feedback())
            f->pressStopped(false); // slid off: no command, and no hint either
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
    // Read before the reset: after a slide-off it is already false, so the lift reports nothing a
    // second time.
    const bool wasPressing = m_pressing;
    m_pressing = false;
    HoldFeedback *f = feedback();
    if (tracking()) {
        if (f && recognizedEnd == Ended)
            f->pressSent();
        else if (f)
            f->pressStopped(false);
        moveTo(recognizedEnd);
    } else if (wasPressing) {
        if (f)
            f->pressStopped(recognizedEnd == Ended); // lifted early: the hint says to hold
        moveTo(Failed); // lifted or taken away before the press had lasted
    }
}

} // namespace ui
