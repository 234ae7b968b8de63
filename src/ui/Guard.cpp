/*
 * Runs actions through one process-wide guard, or directly when none is set.
 */
#include "Guard.h"

namespace ui {

static Guard &programGuard()
{
    static Guard guard;
    return guard;
}

void setGuard(Guard guard)
{
    programGuard() = std::move(guard);
}

void guarded(const QString &what, QObject *context, GuardedAction action)
{
    QPointer<QObject> alive(context);
    // A null context counts as gone, so its action never runs.
    GuardedAction checked = [alive, action = std::move(action)] {
        if (alive)
            action();
    };
    if (programGuard())
        programGuard()(what, std::move(checked));
    else
        checked();
}

} // namespace ui
