#pragma once
/** @brief The display as the panel's rest wants it: the backlight dimmed or dark, the screen switched off
 *  at night, the X server's and the desktop's screensavers kept from blanking what should stay lit. */

#include "Backlight.h"
#include "ScreenSaverInhibit.h"
#include "X11Power.h"

#include <QObject>

#include <memory>

namespace panel {

class Panel;

class DisplayPower : public QObject
{
    Q_OBJECT

public:
    explicit DisplayPower(Panel *panel, QObject *parent = nullptr);
    ~DisplayPower() override;

    const ScreenSaverInhibit &inhibit() const { return m_inhibit; }

private:
    void follow();

    Panel *m_panel;
    Backlight m_backlight;
    ScreenSaverInhibit m_inhibit;
    std::unique_ptr<X11Power> m_x11; // while rest states run
};

} // namespace panel
