#pragma once
/** @brief Actions a household may keep behind a code (the alarm, the gate, the settings screen): the
 *  screens ask through here, and the program decides whether a code is needed first. */

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace ui {

using GuardedAction = std::function<void()>;
// Runs `action` now, or later once the right code is typed, or never; `what` names what it does
// ("alarm", "gate", "settings").
using Guard = std::function<void(const QString &what, GuardedAction action)>;

// The program's guard; none: every action runs at once.
void setGuard(Guard guard);
// Runs `action` through the guard; an action whose `context` is gone by then does not run.
void guarded(const QString &what, QObject *context, GuardedAction action);

} // namespace ui
