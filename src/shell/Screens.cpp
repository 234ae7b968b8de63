#include "Screens.h"

#include "Beallitasok.h"
#include "RootViewController.h"

#include "alerts/Register.h"
#include "camera/screens/Register.h"
#include "camera/SoundOutput.h"
#include "irrigation/Register.h"
#include "pages/Register.h"
#include "panel/Register.h"
#include "ui/Layout.h"
#include "ui/Toolkit.h"
#include "ui/Tour.h"

// Made by the build from the types the shell declares for QML (Otthon.Shell).
void qml_register_types_Otthon_Shell();

namespace shell {

void registerScreens()
{
    ui::registerToolkit();
    panel::registerTypes();
    alerts::registerScreens();
    qml_register_types_Otthon_Shell();
    ui::Layout &layout = ui::Layout::shared();
    layout.registerScreen<RootViewController>(QStringLiteral("RootViewController"), QUrl());
    // The settings screen, over everything, from the outdoor page's settings control.
    layout.registerScreen<Beallitasok>(Beallitasok::screenIdentifier,
                                       ui::qmlFile(QStringLiteral("Otthon.Shell"), QStringLiteral("Beallitasok.qml")));
    layout.registerTransition(Beallitasok::screenIdentifier, Beallitasok::screenIdentifier,
                              ui::Layout::TransitionKind::Present);
    ui::Tour::addStop({QStringLiteral("beallitasok"), QStringLiteral("Kulso"),
                       [](ui::Screen *page) { return page->performTransition(Beallitasok::screenIdentifier); }, {}});
    pages::registerScreens();
    irrigation::registerScreens();
    camera::registerScreens();
    // Readers opened from now on play their camera's sound.
    camera::installAudioPlayer();
}

} // namespace shell
