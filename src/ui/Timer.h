#pragma once
/** @brief A timer on the UI thread whose action receives the timer; owned by the screen that made it (on the
 *  toolkit's time, see Clock.h). */

#include "Clock.h"

#include <QObject>

#include <functional>

namespace ui {

class Timer : public QObject
{
    Q_OBJECT

public:
    using Action = std::function<void(Timer *)>;

    // Starts a timer that first fires one interval from now. The owner keeps it: destroying
    // the owner stops it. A timer that does not repeat invalidates itself after firing once.
    // Hold the result in a QPointer: an invalidated timer deletes itself.
    static Timer *scheduled(QObject *owner, double seconds, bool repeats, Action action);

    // Stops every timer that the owner (or any object below it) holds.
    static void invalidateAll(QObject *owner);

    double interval() const { return m_interval; }
    bool repeats() const { return m_repeats; }
    bool isValid() const { return m_valid; }

    // Stops the timer for good; safe inside its own action.
    void invalidate();

signals:
    // After each run of the action (tests and the tour follow the timer's rhythm through it).
    void fired();

private:
    Timer(QObject *owner, double seconds, bool repeats, Action action);
    void fire();

    ClockTimer m_timer;
    double m_interval;
    bool m_repeats;
    bool m_valid = true;
    Action m_action;
};

} // namespace ui
