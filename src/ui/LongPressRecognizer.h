#pragma once
/** @brief Began once a touch has lasted its minimum duration within its allowable movement. */

#include "Clock.h"
#include "GestureRecognizer.h"

#include "core/AppState.h"

namespace ui {

class HoldFeedback;

class LongPressRecognizer : public GestureRecognizer
{
    Q_OBJECT

public:
    // The household pages' command presses: two seconds, a finger may wander 20 points.
    static constexpr double defaultMinimumPressDuration = core::AppState::longPressMinimumDuration;
    static constexpr double defaultAllowableMovement = 20.0;

    LongPressRecognizer(QObject *owner, Action action);

    double minimumPressDuration() const { return m_minimumPressDuration; }
    void setMinimumPressDuration(double seconds);
    double allowableMovement() const { return m_allowableMovement; }
    void setAllowableMovement(double points) { m_allowableMovement = points; }

protected:
    void touchBegan(QPointF point) override;
    void touchMoved(QPointF point) override;
    void touchEnded(QPointF point) override;
    void touchCancelled() override;
    bool performCompleted() override;
    void didAttach() override;

private:
    void pressLasted();
    void endTouch(State recognizedEnd);
    HoldFeedback *feedback() const;
    bool tracking() const { return state() == Began || state() == Changed; }

    double m_minimumPressDuration = defaultMinimumPressDuration;
    double m_allowableMovement = defaultAllowableMovement;
    ClockTimer m_pressTimer;
    QPointF m_start;
    bool m_pressing = false; // a touch is down and has not yet failed
};

} // namespace ui
