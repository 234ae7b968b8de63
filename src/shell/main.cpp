// otthon: the household's touch client.

#include "shell/AppDelegate.h"
#include "shell/Options.h"
#include "shell/RendererChoice.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQuickStyle>

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("otthon"));
    QCoreApplication::setApplicationVersion(QStringLiteral(OTTHON_VERSION));
    // --help and --version answer here, before anything needs a display.
    shell::CommandLine commandLine;
    if (commandLine.early(argc, argv).fullscreen) {
        // A touch panel has no keyboard: text fields bring up the on-screen one.
        qputenv("QT_IM_MODULE", "qtvirtualkeyboard");
        // A kiosk compositor draws no title bar: neither may the window itself (Qt's own has a close button).
        if (!qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION"))
            qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
    }

    QGuiApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(OTTHON_APP_ID));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/shell/" OTTHON_APP_ID ".svg")));
    // The pieces draw their own dark look; the plain style keeps the few stock controls alike.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    shell::chooseRenderer(app);

    shell::AppDelegate delegate(commandLine.parse(app));
    if (!delegate.didFinishLaunchingWithOptions() || !delegate.start())
        return 1;
    return app.exec();
}
