// otthon: the household's touch client.

#include "shell/AppDelegate.h"
#include "shell/Options.h"
#include "shell/RendererChoice.h"

#include <QGuiApplication>
#include <QQuickStyle>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("otthon"));
    // The pieces draw their own dark look; the plain style keeps the few stock controls alike.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    shell::chooseRenderer(app);

    shell::AppDelegate delegate(shell::parseOptions(app));
    if (!delegate.didFinishLaunchingWithOptions() || !delegate.start())
        return 1;
    return app.exec();
}
