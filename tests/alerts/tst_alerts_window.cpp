// The whole program against the simulated house on port 670, with the rules' and the panel's clock in the
// test's hand and a history file of its own: the gate opened and left, the banner comes after the set
// minutes, wakes the resting panel and is read out as an alert; after a restart it is there again, not
// raised anew, and the alert log holds it; Enter acknowledges it.
#include "HomesimProcess.h"
#include "QuickItems.h"
#include "TestClock.h"

#include "alerts/AlertLog.h"
#include "alerts/Board.h"
#include "alerts/Rules.h"
#include "core/AppState.h"
#include "panel/Panel.h"
#include "shell/AlertSetup.h"
#include "shell/AppDelegate.h"
#include "shell/PanelSetup.h"
#include "ui/Presenter.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using core::AppState;

namespace {

constexpr int deadlineMs = 15000;

// The banners' texts as the window draws them, top first.
QStringList drawnBanners(QQuickWindow *window)
{
    QStringList texts;
    QQuickItem *stack = itemNamed(window->contentItem(), QStringLiteral("alertBanners"));
    if (!stack || !stack->isVisible())
        return texts;
    for (QQuickItem *banner : stack->childItems()) {
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(banner);
        if (banner->isVisible() && spoken && spoken->role() == QAccessible::AlertMessage)
            texts << spoken->text(QAccessible::Name);
    }
    return texts;
}

} // namespace

class AlertsWindowTest : public QObject
{
    Q_OBJECT

    HomesimProcess house;
    QTemporaryDir dir;
    std::shared_ptr<TestTime> time = std::make_shared<TestTime>();
    std::unique_ptr<shell::AppDelegate> app;

    alerts::Board *board() { return app->alerts()->board(); }
    panel::Panel *panel() { return app->panel()->panel(); }

    void startApp()
    {
        app = std::make_unique<shell::AppDelegate>(
            shell::Options{dir.filePath("otthon.ini"), {}, QStringLiteral("hu"), false, dir.filePath("history.sqlite")},
            std::make_unique<TestClock>(time));
        QVERIFY(app->didFinishLaunchingWithOptions() && app->start());
        QVERIFY(QTest::qWaitForWindowExposed(app->window()));
        QTRY_VERIFY_WITH_TIMEOUT(AppState::shared().statusReceived && AppState::shared().controllerOnline, deadlineMs);
    }

    void setGate(bool locked)
    {
        if (AppState::shared().gateLocked != locked)
            QVERIFY(house.command("light:I8").answered);
        QTRY_COMPARE_WITH_TIMEOUT(AppState::shared().gateLocked, locked, deadlineMs);
    }

private slots:
    void initTestCase()
    {
        time->wall = QDateTime::currentDateTime(); // the history stamps its own rows with the wall clock
        QVERIFY(house.start({"--controller-port", "670", "--no-drift"}));
        QFile settings(dir.filePath("otthon.ini"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(QStringLiteral("[General]\ndirectoryHost=127.0.0.1:%1\ninstallationId=demo\ncameraPassword=titok\n"
                                      "panelMode=1\nalertGateMinutes=10\n")
                           .arg(house.directoryPort())
                           .toUtf8());
        settings.close();
        startApp();
    }

    void gateLeftOpen_bannerAfterItsMinutes_keptAcrossARestart()
    {
        setGate(false);
        const QString text = QStringLiteral("A kapu %1 perce nyitva, %2 óta");
        const QString since = time->wall.toString(QStringLiteral("HH:mm"));
        // Resting and untouched meanwhile.
        time->advance(9 * 60 + 50);
        panel()->tick();
        app->alerts()->evaluate();
        QVERIFY(panel()->resting());
        QVERIFY(board()->shown().isEmpty());
        QVERIFY(drawnBanners(app->window()).isEmpty());

        time->advance(10);
        app->alerts()->evaluate();
        QCOMPARE(board()->shown().size(), 1);
        QVERIFY(!panel()->resting()); // woken by it
        QTRY_COMPARE(drawnBanners(app->window()), QStringList{text.arg(10).arg(since)});

        // Its wake over, the panel rests again with the banner over the rest screen and the screen on.
        time->advance(panel::Panel::eventWakeSeconds);
        panel()->tick();
        QVERIFY(panel()->resting() && panel()->alerting() && !panel()->step().screenOff);
        QTRY_COMPARE(drawnBanners(app->window()), QStringList{text.arg(10).arg(since)});

        // Restarted: the same alert, not a new one.
        const history::AlertRecord before = board()->current().value(0);
        app.reset();
        AppState::shared().reset(); // as a new process starts
        time->advance(60);
        startApp();
        QTRY_COMPARE_WITH_TIMEOUT(board()->current().size(), 1, deadlineMs);
        QCOMPARE(board()->current().first().raisedMs, before.raisedMs);
        QTRY_COMPARE(drawnBanners(app->window()), QStringList{text.arg(11).arg(since)});

        // The log holds it, going on.
        auto *log = qobject_cast<alerts::AlertLog *>(app->alerts()->openLog());
        QVERIFY(log);
        QTRY_VERIFY_WITH_TIMEOUT(log->loaded(), deadlineMs);
        QCOMPARE(log->rows().size(), 1);
        QCOMPARE(log->rows().first().toMap().value("title").toString(), QStringLiteral("A kapu nyitva"));
        QVERIFY(log->rows().first().toMap().value("open").toBool());
        log->dismiss();

        // Enter acknowledges it: the banner goes, the alert stays until the gate closes.
        panel()->userInput();
        QTest::keyClick(app->window(), Qt::Key_Return);
        QVERIFY(board()->shown().isEmpty());
        QTRY_VERIFY(drawnBanners(app->window()).isEmpty());
        QCOMPARE(board()->current().size(), 1);
        setGate(true);
        QTRY_VERIFY_WITH_TIMEOUT(board()->current().isEmpty(), deadlineMs);
    }

    // A hostile day: the wall clock set a year ahead (a stale clock put right) raises nothing, the gate's
    // minutes still count from its opening; a controller that answers with an HTML page is silent for the
    // rules, which say so after their minutes, and nothing of the house counts meanwhile.
    void clockStepAndHtmlAnswers_neitherRaiseNorHideAnything()
    {
        setGate(false);
        time->advance(5 * 60);
        time->wall = time->wall.addYears(1); // the wall alone: the steady clock did not move
        app->alerts()->evaluate();
        QVERIFY(board()->current().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(board()->current().isEmpty() && AppState::shared().controllerOnline, deadlineMs);
        time->advance(5 * 60);
        QTRY_COMPARE_WITH_TIMEOUT(board()->current().value(0).key, alerts::rule::gate, deadlineMs);
        QCOMPARE(board()->current().size(), 1);

        QVERIFY(house.control("fault=non-json").answered);
        time->advance(4 * 60);
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(board()->shown().cbegin(), board()->shown().cend(),
                                             [](const alerts::Shown &s) { return s.key == alerts::rule::offline; }),
                                 2 * deadlineMs);
        QCOMPARE(board()->current().size(), 2); // the gate's alert neither ends nor is renewed meanwhile
        QVERIFY(house.control("fault=none").answered);
        QTRY_COMPARE_WITH_TIMEOUT(board()->current().size(), 1, deadlineMs);
        setGate(true);
        QTRY_VERIFY_WITH_TIMEOUT(board()->current().isEmpty(), deadlineMs);
    }

    void cleanupTestCase() { app.reset(); }
};

QTEST_MAIN(AlertsWindowTest)
#include "tst_alerts_window.moc"
