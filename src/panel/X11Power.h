#pragma once
/** @brief The X server's own screensaver and display power (DPMS): kept from blanking a panel that
 *  manages its rest itself, and the screen switched off and on at its night. Nothing elsewhere (Wayland,
 *  offscreen). */

#include <memory>

namespace panel {

class X11Power
{
public:
    // Takes over from the X server's own timers when the window is on X11; gives their settings back at
    // the end.
    X11Power();
    ~X11Power();
    X11Power(const X11Power &) = delete;
    X11Power &operator=(const X11Power &) = delete;

    // On X11 and able to switch the screen off.
    bool canSwitchOff() const;
    void setScreenOn(bool on);

private:
    struct Server;
    std::unique_ptr<Server> m_server;
};

} // namespace panel
