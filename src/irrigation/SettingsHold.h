#pragma once
/** @brief The settings hold after an irrigation command, and the busy period of the irrigation screens. */

#include "ui/Timer.h"

#include <QPointer>

#include <functional>

namespace ui {
class Screen;
class Spinner;
class View;
} // namespace ui

namespace irrigation {

// The controls rest this long after a command; the hold never waits for the controller's answer.
constexpr double settingsHoldSeconds = 3.0;

// Starts the hold: the spinner runs (on the control that sent the command), the screen's flag goes false and its SET applies it; the
// timer (owned by the screen) calls end once, settingsHoldSeconds later. A hold still running is
// replaced, so two holds never end each other early.
void startSettingsHold(ui::Screen *screen, QPointer<ui::Timer> &timer, ui::Spinner *spinner, ui::View *control,
                       bool &enabled, const std::function<void()> &set, ui::Timer::Action end);

// Ends the hold: the timer stops, the flag comes back true, SET applies it, the spinner stops.
void endSettingsHold(QPointer<ui::Timer> &timer, ui::Spinner *spinner, bool &enabled,
                     const std::function<void()> &set);

// The schedule list and the switching screen stop polling while they are open: they end that
// when they are closed, not when another screen covers them.
void endCommandBusyIfClosed(const ui::Screen &screen);

} // namespace irrigation
