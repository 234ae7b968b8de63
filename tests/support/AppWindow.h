#pragma once
/** @brief The program's whole window for a test: settings naming a directory server on loopback,
 *  launched the way main does and shown. Tests that include it link the shell. */

#include "shell/AppDelegate.h"

#include <QTemporaryFile>
#include <QTest>

#include <memory>

// Writes `settings` for the directory server on 127.0.0.1:directoryPort (installation "demo") and
// starts the program's window on it; none, with a log line, when the window does not come up.
inline std::unique_ptr<shell::AppDelegate> launchAppWindow(QTemporaryFile &settings, quint16 directoryPort)
{
    if (!settings.open()) {
        qWarning("the settings file cannot be written");
        return nullptr;
    }
    settings.write(QStringLiteral("[General]\ndirectoryHost=127.0.0.1:%1\ninstallationId=demo\ncameraPassword=x\n")
                       .arg(directoryPort)
                       .toUtf8());
    settings.close();
    // Hungarian whatever the machine's locale: the tests compare the texts as written.
    auto app = std::make_unique<shell::AppDelegate>(shell::Options{settings.fileName(), {}, QStringLiteral("hu"), false, {}});
    if (!app->didFinishLaunchingWithOptions() || !app->start() || !QTest::qWaitForWindowExposed(app->window())) {
        qWarning("the program's window did not come up");
        return nullptr;
    }
    return app;
}
