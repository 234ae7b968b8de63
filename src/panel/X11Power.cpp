/*
 * Takes blanking away from the X server and switches the screen only when told to. The constructor
 * saves the server's screensaver values before changing them, and the destructor sets them again.
 * m_server exists only when the program has an X11 display; without it the other methods do
 * nothing. Requests are flushed at the end of each change, since Xlib otherwise keeps them in its
 * buffer.
 */
#include "X11Power.h"

#include "Log.h"

#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/extensions/dpms.h>

namespace panel {

// What the server was set to before the panel took over.
struct X11Power::Server
{
    Display *display = nullptr;
    bool dpmsCapable = false;
    BOOL dpmsWasOn = False;
    CARD16 powerLevel = 0;
    int timeout = 0, interval = 0, preferBlanking = 0, allowExposures = 0;
    // Follows what setScreenOn() last asked for; it is not read from the server, which can light
    // the screen by itself.
    bool screenOn = true;
};

X11Power::X11Power()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *display = x11 ? x11->display() : nullptr;
    if (!display)
        return;
    m_server = std::make_unique<Server>();
    Server &s = *m_server;
    s.display = display;
    XGetScreenSaver(display, &s.timeout, &s.interval, &s.preferBlanking, &s.allowExposures);
    // A timeout of 0 turns the screensaver off; the interval and the exposure setting are passed
    // back as they were.
    XSetScreenSaver(display, 0, s.interval, DontPreferBlanking, s.allowExposures);
    int event = 0, error = 0;
    // The extension is looked for first, and the display is asked about its ability only when the
    // server has it.
    s.dpmsCapable = DPMSQueryExtension(display, &event, &error) && DPMSCapable(display);
    if (s.dpmsCapable) {
        DPMSInfo(display, &s.powerLevel, &s.dpmsWasOn);
        DPMSDisable(display);
    }
    XFlush(display);
    qCInfo(lcPanel).noquote() << "the X server's screensaver is off"
                              << (s.dpmsCapable ? "and its display power too" : "(the server has no display power)")
                              << "while the panel rests by itself";
}

X11Power::~X11Power()
{
    if (!m_server)
        return;
    Server &s = *m_server;
    if (s.dpmsCapable) {
        DPMSForceLevel(s.display, DPMSModeOn);
        if (s.dpmsWasOn)
            DPMSEnable(s.display);
    }
    XSetScreenSaver(s.display, s.timeout, s.interval, s.preferBlanking, s.allowExposures);
    XFlush(s.display);
}

bool X11Power::canSwitchOff() const
{
    return m_server && m_server->dpmsCapable;
}

void X11Power::setScreenOn(bool on)
{
    // Repeating the current state sends and logs nothing, so callers may call this as often as
    // they like.
    if (!canSwitchOff() || m_server->screenOn == on)
        return;
    Server &s = *m_server;
    s.screenOn = on;
    if (on) {
        DPMSForceLevel(s.display, DPMSModeOn);
        // Comes after the forced level, which needs display power enabled; left enabled, the
        // server's own timers could blank the awake panel.
        DPMSDisable(s.display);
    } else {
        // Forcing a level needs display power on; the server then turns the screen on at the next input.
        DPMSEnable(s.display);
        DPMSForceLevel(s.display, DPMSModeOff);
    }
    XFlush(s.display);
    qCInfo(lcPanel) << (on ? "the screen is switched on" : "the screen is switched off for the night");
}

} // namespace panel
