// otthon: the household's touch client.

#include "shell/AppDelegate.h"
#include "shell/Options.h"
#include "shell/QuitOnSignal.h"
#include "shell/RendererChoice.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQuickStyle>

#include <QList>

#include <cstdio>
#include <cstdlib>

// Qt ends a program whose display cannot be opened with an abort and a hint to reinstall it; a panel's
// start before its display is up gets one line and exit status 1 instead (its unit starts it again). The
// platform's own complaints while the application starts are held: said if it starts after all, dropped
// for that one line if it cannot.
static QtMessageHandler qtHandler = nullptr;
struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};
static QList<HeldMessage> held;

static void holdWhileStarting(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin"))) {
        std::fprintf(stderr, "otthon: cannot open the display (DISPLAY=%s, WAYLAND_DISPLAY=%s); start it in a graphical "
                             "session, or with -platform offscreen\n",
                     qgetenv("DISPLAY").constData(), qgetenv("WAYLAND_DISPLAY").constData());
        std::exit(1);
    }
    if (context.category && QByteArray(context.category).startsWith("qt.qpa.") && type != QtFatalMsg) {
        held.append({type, context.category, message});
        return;
    }
    qtHandler(type, context, message);
}

static void startedAfterAll()
{
    qInstallMessageHandler(qtHandler);
    for (const HeldMessage &m : std::as_const(held)) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
        qtHandler(m.type, context, m.text);
    }
    held.clear();
}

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

    shell::drawWhenAsked();
    qtHandler = qInstallMessageHandler(holdWhileStarting);
    QGuiApplication app(argc, argv);
    startedAfterAll();
    shell::quitOnTerminationSignals();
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
