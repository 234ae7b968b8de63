/*
 * Rests a screen's controls for a fixed time after a command, then brings them back. The timer
 * pointer, spinner and flag come from the caller, which must pass the same ones to start and end.
 */
#include "SettingsHold.h"

#include "core/AppState.h"
#include "ui/Screen.h"
#include "ui/Spinner.h"

namespace irrigation {

void startSettingsHold(ui::Screen *screen, QPointer<ui::Timer> &timer, ui::Spinner *spinner, ui::View *control,
                       bool &enabled, const std::function<void()> &set, ui::Timer::Action end)
{
    if (timer)
        timer->invalidate();
    spinner->startAnimating(control);
    // Must change before set() runs: set() takes no argument and has to find the new value in the
    // flag.
    enabled = false;
    timer = ui::Timer::scheduled(screen, settingsHoldSeconds, false, std::move(end));
    set();
}

void endSettingsHold(QPointer<ui::Timer> &timer, ui::Spinner *spinner, bool &enabled,
                     const std::function<void()> &set)
{
    if (timer)
        timer->invalidate();
    enabled = true;
    set();
    spinner->stopAnimating();
}

void endCommandBusyIfClosed(const ui::Screen &screen)
{
    if (screen.hasLeftNavigationStack())
        core::AppState::shared().commandBusy = false;
}

} // namespace irrigation
