#include "RendererChoice.h"

#include "Log.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QProcessEnvironment>
#include <QQuickWindow>

namespace shell {
namespace {

// The OpenGL renderer's name, empty when no OpenGL context can be made here.
QByteArray glRendererName()
{
    // Gives the context something to be made current on without showing a window.
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return {};
    const auto *name = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    // Copied while the context is still current, because the string belongs to OpenGL.
    QByteArray result(name ? name : "");
    context.doneCurrent();
    return result;
}

} // namespace

bool isSoftwareRasteriser(const QByteArray &glRenderer)
{
    // Lower case and a search for a part of the name, since drivers may write it differently or
    // add details after it.
    const QByteArray name = glRenderer.toLower();
    for (const char *rasteriser : {"llvmpipe", "softpipe", "swrast"})
        if (name.contains(rasteriser))
            return true;
    return false;
}

// The "=" belongs to the prefix, so longer variable names do not match, while a variable set to
// nothing still counts as a choice.
bool userChoseBackend(const QStringList &environment, const QStringList &arguments)
{
    for (const QString &entry : environment)
        if (entry.startsWith(QLatin1String("QT_QUICK_BACKEND=")) || entry.startsWith(QLatin1String("QSG_RHI_BACKEND=")))
            return true;
    for (const QString &argument : arguments)
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform")
            || argument.startsWith(QLatin1String("-platform=")) || argument.startsWith(QLatin1String("--platform=")))
            return true;
    return false;
}

void drawWhenAsked()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
}

void chooseRenderer(const QGuiApplication &app)
{
    if (userChoseBackend(QProcessEnvironment::systemEnvironment().toStringList(), app.arguments()))
        return;
    // Platforms without OpenGL (offscreen, minimal) draw in software already.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")
        || QGuiApplication::platformName() == QLatin1String("minimal"))
        return;
    // No OpenGL at all would leave the window blank: the software renderer draws there too.
    const QByteArray renderer = glRendererName();
    if (!renderer.isEmpty() && !isSoftwareRasteriser(renderer))
        return;
    // A Wayland compositor never sees a new picture from the software renderer after its first (the window
    // stays on its first frame): there OpenGL draws, in software or not.
    if (!renderer.isEmpty() && QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        qCInfo(lcShell, "OpenGL runs in software (%s): drawing with it all the same on Wayland", renderer.constData());
        return;
    }
    qCInfo(lcShell, "OpenGL runs in software (%s): drawing with Qt Quick's software renderer",
           renderer.isEmpty() ? "none found" : renderer.constData());
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace shell
