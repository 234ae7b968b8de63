#pragma once
/** @brief Picks Qt Quick's software renderer where OpenGL itself runs in software (no GPU). */

#include <QByteArray>
#include <QStringList>

class QGuiApplication;

namespace shell {

// On a machine without a GPU, OpenGL is drawn by a software rasteriser, and Qt Quick's OpenGL path then
// costs about three times the CPU of its own software renderer: use that one there. A GPU keeps OpenGL,
// and a backend the user chose (QT_QUICK_BACKEND, QSG_RHI_BACKEND, -platform) is left alone. Call after
// the application exists and before the first window.
void chooseRenderer(const QGuiApplication &app);

// A window asked to draw (a camera's new picture, say) draws at the next turn of the event loop, not after
// Qt's default 5 ms wait for more requests: that wait woke the window thread once more for every picture
// and put 5 ms on every picture's way to the screen. QT_QPA_UPDATE_IDLE_TIME set by the user is kept.
// Call before the application exists.
void drawWhenAsked();

// The OpenGL renderer name (GL_RENDERER) of a software rasteriser: llvmpipe, softpipe, swrast.
bool isSoftwareRasteriser(const QByteArray &glRenderer);
// The user chose how to draw: a scene graph backend in `environment` (NAME=value entries) or a
// platform among `arguments`.
bool userChoseBackend(const QStringList &environment, const QStringList &arguments);

} // namespace shell
