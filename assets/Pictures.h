#pragma once
/** @brief Names of the pictures that layouts choose themselves, for every screen to share. */

#include <QString>

// The screens name their own pictures where they use them ("Kulso.png", "lakatbe2.png", ...);
// these are the pictures that the screens leave to their layouts, so every screen shows the same one.
namespace assets {

// Shown while the controller cannot be reached.
extern const QString connectionLost;
// Shown while the rain sensor reports rain.
extern const QString rain;
// The camera button of the outdoor page.
extern const QString camera;
// A device whose state has not been received yet.
extern const QString unknownState;
// The settings control on every page's header.
extern const QString settings;

} // namespace assets
