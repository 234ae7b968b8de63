#include "Screens.h"

#include "PlaceholderScreen.h"
#include "RootViewController.h"

#include "ui/Layout.h"
#include "ui/Toolkit.h"

// An area joins the program by providing src/<area>/Register.h; the build defines
// OTTHON_HAVE_<AREA> when the area's library is part of it.
#if defined(OTTHON_HAVE_PAGES) && __has_include("pages/Register.h")
#include "pages/Register.h"
#define OTTHON_REGISTER_PAGES
#endif
#if defined(OTTHON_HAVE_IRRIGATION) && __has_include("irrigation/Register.h")
#include "irrigation/Register.h"
#define OTTHON_REGISTER_IRRIGATION
#endif
#if defined(OTTHON_HAVE_CAMERA_SCREENS) && __has_include("camera/Register.h")
#include "camera/Register.h"
#define OTTHON_REGISTER_CAMERA
#endif
#if defined(OTTHON_HAVE_CAMERA_AUDIO) && __has_include("camera/audio/AudioStreamer.h")
#include "camera/audio/AudioStreamer.h"
#define OTTHON_CAMERA_SOUND
#endif

namespace shell {

void registerScreens()
{
    ui::registerToolkit();
    ui::Layout &layout = ui::Layout::shared();
    layout.registerScreen<RootViewController>(QStringLiteral("RootViewController"), QUrl());
    for (const QString &id : RootViewController::pageIdentifiers)
        layout.registerScreen<PlaceholderScreen>(id, QUrl(QStringLiteral("qrc:/shell/Placeholder.qml")));

#ifdef OTTHON_REGISTER_PAGES
    pages::registerScreens();
#endif
#ifdef OTTHON_REGISTER_IRRIGATION
    irrigation::registerScreens();
#endif
#ifdef OTTHON_REGISTER_CAMERA
    camera::registerScreens();
#endif
#ifdef OTTHON_CAMERA_SOUND
    // Readers opened from now on play their camera's sound.
    camera::installAudioPlayer();
#endif
}

} // namespace shell
