/*
 * Brings the program up and takes it down again. start() loads the settings first, because later
 * steps read them, then builds the main screen, the history, the panel, the alerts and the code
 * guard, and only then the window, whose QML gets pointers to several of these. The keyring is
 * asked last and may answer later, so the check for incomplete settings hangs on its answer.
 * Failures are told through failStart() and a false return; a layout that fails once the event
 * loop runs ends it with exit code 1.
 */
#include "AppDelegate.h"

#include "Beallitasok.h"
#include "FailedSettingAlert.h"
#include "history/StatusSample.h"
#include "Log.h"
#include "AlertSetup.h"
#include "GuardSetup.h"
#include "PanelSetup.h"
#include "PanelTour.h"
#include "RootViewController.h"
#include "Screens.h"
#include "TourRunner.h"
#include "Translations.h"

#include "camera/LoginCheck.h"
#include "camera/screens/CameraChoices.h"
#include "camera/screens/Kamerak.h"
#include "net/CameraUrls.h"
#include "net/JsonHttp.h"
#include "net/Keyring.h"
#include "net/Settings.h"
#include "ui/Layout.h"
#include "ui/PageContainer.h"
#include "ui/Toolkit.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>

Q_LOGGING_CATEGORY(lcShell, "home.shell")

namespace shell {

static QUrl mainWindowUrl()
{
    return ui::qmlFile(QStringLiteral("Otthon.Shell"), QStringLiteral("Main.qml"));
}

// Only writes the line and flushes it; ending is left to the caller, by a false return from
// start() or by QCoreApplication::exit().
void failStart(const QString &message)
{
    std::fprintf(stderr, "otthon: %s\n", qPrintable(message));
    std::fflush(stderr);
}

AppDelegate::AppDelegate(Options options, std::unique_ptr<panel::Clock> clock)
    : m_options(std::move(options))
    , m_clock(std::move(clock))
{
    // Inactive, hidden and suspended all count as resigning; only Qt::ApplicationActive counts as
    // active.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s == Qt::ApplicationActive)
            applicationDidBecomeActive();
        else
            applicationWillResignActive();
    });
    connect(qGuiApp, &QCoreApplication::aboutToQuit, this, [this] { applicationWillTerminate(); });
}

AppDelegate::~AppDelegate()
{
    // The window goes before the screens it draws and the panel and alerts it follows.
    m_engine.reset();
    // Guard and alerts were given the panel's pointer, and the alerts read its clock, so both go
    // before it. The history is not in this list: as a member it is destroyed after this body,
    // when the alerts that write to a recorder are gone.
    m_guard.reset();
    m_alerts.reset();
    m_panel.reset();
    delete m_root;
}

bool AppDelegate::didFinishLaunchingWithOptions()
{
    ui::PageContainer::Appearance &look = ui::PageContainer::appearance();
    look.pageIndicatorTintColor = Qt::lightGray;
    look.currentPageIndicatorTintColor = Qt::white;
    look.backgroundColor = Qt::black;
    return true;
}

bool AppDelegate::start()
{
    // A file that is not there yet is fine: the settings screen writes it.
    const QFileInfo file(m_options.settingsFile);
    // Only a path given in the options is checked; a file that exists but cannot be read ends the
    // start before anything is built.
    if (!m_options.settingsFile.isEmpty() && file.exists() && !file.isReadable()) {
        failStart(QStringLiteral("cannot read the settings file %1").arg(m_options.settingsFile));
        return false;
    }
    net::Settings::load(m_options.settingsFile);
    camera::Kamerak::setCameraNames(net::Settings::shared().cameraNames);
    camera::allowBasicLogin(net::Settings::shared().cameraAllowBasic);
    // Settings::path() is asked, not the option, which may be empty. With the settings in
    // /home/x/otthon.conf the two files below become /home/x/kamera and /home/x/hazcim.
    const QString settingsFolder = QFileInfo(net::Settings::path()).absolutePath();
    camera::CameraChoices::setFile(settingsFolder + QStringLiteral("/kamera"));
    net::setAddressMemoryFile(settingsFolder + QStringLiteral("/hazcim"));
    installTranslations(m_options.language);
    registerScreens();

    // A screen whose QML cannot be drawn would leave a blank page: end instead.
    connect(&ui::Layout::shared(), &ui::Layout::layoutFailed, this, [this](const QString &id, const QString &why) {
        failStart(QStringLiteral("cannot show the screen %1: %2").arg(id, why));
        // exit() has no effect while no event loop runs yet, so a failure during start() is
        // remembered here and turned into a false return after showWindow().
        m_layoutFailed = true;
        QCoreApplication::exit(1);
    });

    m_root = qobject_cast<RootViewController *>(ui::Layout::shared().instantiate(QStringLiteral("RootViewController")));
    m_root->loadViewIfNeeded();
    if (!m_root->pageViewController) {
        failStart(QStringLiteral("the main screen has no page container"));
        return false;
    }
    // Comes before AlertSetup, whose constructor asks the recorder where the last run's alerts
    // stopped and goes on without them when there is none.
    startHistory();
    Beallitasok::restsByDefault = m_options.fullscreen;
    // A clock handed to the constructor wins over the tour's; m_tourClock then stays null and the
    // panel's tour stops are left out below. The plain pointer is kept because ownership moves on
    // to PanelSetup.
    if (!m_options.tourDir.isEmpty() && !m_clock) {
        auto clock = std::make_unique<panel::ShiftedClock>();
        m_tourClock = clock.get();
        m_clock = std::move(clock);
    }
    m_panel = std::make_unique<PanelSetup>(m_root, m_options.fullscreen, std::move(m_clock));
    m_alerts = std::make_unique<AlertSetup>(m_root, m_panel->panel());
    m_guard = std::make_unique<GuardSetup>(m_root, m_panel->panel());
    showFailedSettingAlerts(this);
    if (!showWindow() || m_layoutFailed)
        return false;
    m_alerts->watchWindow(m_window);
    if (!m_options.tourDir.isEmpty()) {
        if (m_tourClock)
            addPanelTourStops(m_panel.get(), m_alerts.get(), m_tourClock);
        m_tour = new TourRunner(m_window, m_root, m_options.tourDir, this);
        m_tour->start();
    }
    readKeyringPassword();
    return true;
}

// Every status the pages show goes into the history (kept on its own thread).
void AppDelegate::startHistory()
{
    if (m_options.historyFile.isEmpty())
        return;
    m_history = std::make_unique<history::Recorder>(m_options.historyFile);
    // With the recorder as context the connection ends with it, so the captured pointer is not
    // used after its object is gone.
    connect(&net::JsonHttpEvents::shared(), &net::JsonHttpEvents::statusCopied, m_history.get(),
            [recorder = m_history.get()] { recorder->record(history::currentSample()); });
}

void AppDelegate::readKeyringPassword()
{
    // A password in the file is used as it is (the program puts none there while the keyring
    // keeps one); otherwise the keyring is asked without waiting for it.
    if (!net::Settings::shared().cameraPassword.isEmpty()) {
        offerSettingsIfIncomplete();
        return;
    }
    net::Keyring::readPassword(net::Settings::path(), this, [this](std::optional<QString> password) {
        // No password from the keyring leaves the setting empty, and the check below judges the
        // settings as they then are.
        if (password)
            net::Settings::shared().cameraPassword = *password;
        offerSettingsIfIncomplete();
    });
}

void AppDelegate::offerSettingsIfIncomplete()
{
    if (net::Settings::shared().complete() || m_tour)
        return;
    qCInfo(lcShell).noquote() << "settings incomplete, lacking" << net::Settings::shared().missing().join(", ")
                              << ": showing the settings screen";
    auto *settings = qobject_cast<Beallitasok *>(ui::Layout::shared().instantiate(Beallitasok::screenIdentifier));
    settings->setFirstRun(true);
    // A screen that present() turns down still belongs to this method.
    if (!m_root->present(settings))
        delete settings;
}

bool AppDelegate::showWindow()
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    // Has to precede load(): the properties are set while the root object is created. The
    // history's is null when no history file was given.
    m_engine->setInitialProperties({{QStringLiteral("rootScreen"), QVariant::fromValue(m_root)},
                                    {QStringLiteral("kiosk"), m_options.fullscreen},
                                    {QStringLiteral("history"), QVariant::fromValue(m_history.get())},
                                    {QStringLiteral("panel"), QVariant::fromValue(m_panel->panel())},
                                    {QStringLiteral("alerts"), QVariant::fromValue(m_alerts->board())},
                                    {QStringLiteral("keyboardLocale"), keyboardLocale()}});
    m_engine->load(mainWindowUrl());
    const QList<QObject *> roots = m_engine->rootObjects();
    m_window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!m_window) {
        failStart(QStringLiteral("cannot create the window from %1 (see the QML errors above)")
                      .arg(mainWindowUrl().toString()));
        return false;
    }
    // Without a window manager nobody acts on the wish for full screen: the window takes the screen itself.
    if (m_options.fullscreen && m_window->screen())
        m_window->setGeometry(m_window->screen()->geometry());
    return true;
}

} // namespace shell
