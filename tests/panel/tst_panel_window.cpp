// The whole program as a wall panel, offscreen, against the simulated house on port 670 and its cameras
// on 671 to 674, with the panel's clock in the test's hand: the touch that wakes a resting panel sends no
// command though it is held on the gate; a resting panel holds no camera session; left alone it goes back
// to its first page; the gate opening at the house wakes it with the gate's camera, which goes again after
// its time.
#include "CamsimProcess.h"
#include "HomesimProcess.h"
#include "QuickItems.h"
#include "TestClock.h"

#include "camera/screens/CameraChoices.h"
#include "camera/screens/Kamera.h"
#include "camera/screens/Kamerak.h"
#include "core/AppState.h"
#include "net/Settings.h"
#include "pages/Kulso.h"
#include "panel/Panel.h"
#include "shell/AppDelegate.h"
#include "shell/PanelSetup.h"
#include "shell/RootViewController.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Switch.h"
#include "ui/NavigationStack.h"
#include "ui/PageContainer.h"
#include "ui/Presenter.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryFile>
#include <QTest>

using core::AppState;
using camera::CameraChoices;
using panel::Panel;

namespace {

const QString pollLine = QStringLiteral("GET /nuvra/nuvra.php HTTP/1.1");
const QString gateLine = QStringLiteral("GET /nuvra/nuvra.php?dt=light:I8 HTTP/1.1");
constexpr int pressMs = 2200; // longer than the two seconds a command needs
constexpr int deadlineMs = 15000;
// The gate's camera: camera 1, the first switch, on port 671.
constexpr int gateCamera = 1;



} // namespace

class PanelWindowTest : public QObject
{
    Q_OBJECT

    HomesimProcess house;
    CamsimProcess cameras;
    QTemporaryFile settings;
    std::shared_ptr<TestTime> time = std::make_shared<TestTime>();
    std::unique_ptr<shell::AppDelegate> app;
    std::unique_ptr<QPointingDevice> finger;

    Panel *panel() { return app->panel()->panel(); }
    ui::PageContainer *pager() { return app->rootViewController()->pageViewController; }
    qsizetype polls() const { return house.logLines().count(pollLine); }
    int allSessions()
    {
        int n = 0;
        for (int k = 1; k <= 4; ++k)
            n += cameras.sessions(k);
        return n;
    }

    // Nobody touches it for a day's last seconds: the rest screen shows, over nothing else.
    void leaveAlone(qint64 seconds = 400)
    {
        time->advance(seconds);
        panel()->tick();
        QVERIFY(panel()->resting());
        QQuickItem *rest = itemNamed(app->window()->contentItem(), QStringLiteral("restScreen"));
        QVERIFY(rest);
        QTRY_VERIFY(rest->isVisible());
        QVERIFY(!itemNamed(app->window()->contentItem(), QStringLiteral("stage"))); // the pages are out of the window
    }

    void setDisplay(int homeAfterSeconds)
    {
        net::DisplaySettings display = net::Settings::shared().display;
        display.homeAfterSeconds = homeAfterSeconds;
        app->panel()->apply(display);
    }

    // The gate as the house has it (two polls after any command hold, the copy is fresh), then as wanted.
    void waitForGate(bool locked)
    {
        const qsizetype before = polls();
        QTRY_VERIFY_WITH_TIMEOUT(polls() >= before + 2, deadlineMs);
        if (AppState::shared().gateLocked != locked)
            QVERIFY(house.command("light:I8").answered);
        QTRY_COMPARE_WITH_TIMEOUT(AppState::shared().gateLocked, locked, deadlineMs);
    }

private slots:
    void initTestCase()
    {
        time->wall = QDateTime::fromString(QStringLiteral("2027-01-04T12:00:00"), Qt::ISODate);
        finger.reset(QTest::createTouchDevice());
        QVERIFY(house.start({"--controller-port", "670", "--no-drift"}));
        QVERIFY(cameras.start({}));
        QVERIFY(settings.open());
        settings.write(QStringLiteral("[General]\ndirectoryHost=127.0.0.1:%1\ninstallationId=demo\ncameraUserName=%2\n"
                                      "cameraPassword=%3\npanelMode=1\ngateCamera=%4\n")
                           .arg(house.directoryPort())
                           .arg(CamsimProcess::user, CamsimProcess::password)
                           .arg(gateCamera)
                           .toUtf8());
        settings.close();
        app = std::make_unique<shell::AppDelegate>(shell::Options{settings.fileName(), {}, QStringLiteral("hu"), false, {}},
                                                   std::make_unique<TestClock>(time));
        QVERIFY(app->didFinishLaunchingWithOptions() && app->start());
        QVERIFY(QTest::qWaitForWindowExposed(app->window()));
        auto *page = qobject_cast<pages::Kulso *>(pager()->currentPage());
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->Kapu1()->isEnabled() && !AppState::shared().cameraUrls[0].isEmpty(), deadlineMs);
        QVERIFY(panel()->enabled());
        CameraChoices::setSoundOn(true); // the cameras' choice, whatever an earlier run left in its file
    }

    void init()
    {
        panel()->userInput(); // every case starts awake on the first page
        app->rootViewController()->goHome();
    }

    // Held on the gate for longer than a command needs, the touch that wakes sends nothing; the next does.
    void wakingTouch_onTheGate_sendsNothing_theNextPressDoes()
    {
        auto *page = qobject_cast<pages::Kulso *>(pager()->currentPage());
        QQuickItem *gate = pieceOf(app->window()->contentItem(), page->Kapu1());
        QVERIFY(gate);
        const QPoint centre = gate->mapToScene(QPointF(gate->width() / 2, gate->height() / 2)).toPoint();
        auto longPress = [&] {
            const qsizetype before = polls();
            QTRY_VERIFY_WITH_TIMEOUT(polls() > before, deadlineMs); // just after a poll, as a person would
            QTest::touchEvent(app->window(), finger.get()).press(0, centre);
            QTest::qWait(pressMs);
            QTest::touchEvent(app->window(), finger.get()).release(0, centre);
        };

        leaveAlone();
        longPress();
        QVERIFY(!panel()->resting() && !panel()->dimmed());
        QTRY_VERIFY(itemNamed(app->window()->contentItem(), QStringLiteral("stage"))
                    && itemNamed(app->window()->contentItem(), QStringLiteral("stage"))->isVisible());
        const qsizetype polled = polls();
        QTRY_VERIFY_WITH_TIMEOUT(polls() >= polled + 3, deadlineMs); // what a command would have been is past
        QCOMPARE(house.logLines().count(gateLine), 0);
        QVERIFY(page->OKLabel()->isHidden());

        longPress();
        QTRY_COMPARE_WITH_TIMEOUT(house.logLines().count(gateLine), 1, deadlineMs);
    }

    // The camera page left open lets go of its camera while the panel rests, and takes it again on waking.
    void restingPanel_holdsNoCameraSession()
    {
        setDisplay(0); // never home: the page stays open under the rest screen
        auto *cameraPage = qobject_cast<camera::Kamerak *>(pager()->currentPage()->performTransition(camera::Kamerak::pageTransition));
        QVERIFY(cameraPage);
        QTRY_VERIFY_WITH_TIMEOUT(cameraPage->showsLivePicture(), deadlineMs);
        QTRY_COMPARE_WITH_TIMEOUT(allSessions(), 1, deadlineMs);

        leaveAlone();
        QTRY_COMPARE_WITH_TIMEOUT(allSessions(), 0, deadlineMs);
        QVERIFY(!cameraPage->video());

        panel()->userInput();
        QTRY_VERIFY_WITH_TIMEOUT(cameraPage->showsLivePicture(), deadlineMs);
        QTRY_COMPARE_WITH_TIMEOUT(allSessions(), 1, deadlineMs);
    }

    // Left alone, the panel closes what was opened over its pages and shows the first page.
    void leftAlone_goesBackToTheFirstPage()
    {
        setDisplay(120);
        QVERIFY(pager()->turnPage(ui::PageContainer::Direction::Forward));
        QVERIFY(pager()->currentPage()->performTransition(QStringLiteral("Beallitasok")));
        QCOMPARE(ui::Presenter::shared().screens().size(), 1);
        time->advance(121);
        panel()->tick();
        QVERIFY(panel()->dimmed());
        QTRY_VERIFY(ui::Presenter::shared().screens().isEmpty());
        QCOMPARE(pager()->currentPage()->identifier(), QStringLiteral("Kulso"));
    }

    // The gate opening at the house wakes the resting panel with the gate's live camera, for its time.
    void gateOpening_wakesTheRestingPanel_withTheGateCamera()
    {
        setDisplay(120);
        waitForGate(true);
        leaveAlone();
        QTRY_COMPARE_WITH_TIMEOUT(allSessions(), 0, deadlineMs);

        QVERIFY(house.command("light:I8").answered);
        QTRY_VERIFY_WITH_TIMEOUT(!AppState::shared().gateLocked, deadlineMs);
        QTRY_VERIFY_WITH_TIMEOUT(!panel()->resting(), deadlineMs);
        auto *popup = qobject_cast<camera::Kamera *>(app->panel()->gatePopup());
        QVERIFY(popup);
        QCOMPARE(ui::Presenter::shared().screens().value(0), popup);
        QCOMPARE(popup->occasion()->text(), QStringLiteral("A kapu kinyílt")); // why it opened, in words
        QVERIFY(!popup->occasion()->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(popup->showsLivePicture(), deadlineMs);
        QCOMPARE(cameras.sessions(gateCamera), 1);
        QCOMPARE(allSessions(), 1);
        QVERIFY(!CameraChoices::soundOn()); // the pop-up is quiet until the household turns it on

        time->advance(Panel::eventWakeSeconds);
        panel()->tick();
        QVERIFY(panel()->resting());
        QTRY_VERIFY(ui::Presenter::shared().screens().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(allSessions(), 0, deadlineMs);
        QVERIFY(CameraChoices::soundOn()); // the cameras' own choice again
        waitForGate(true);
    }

    // At night a camera opened starts quiet; its sound button turns it on; the choice kept is untouched.
    void atNight_aCameraStartsQuiet()
    {
        net::DisplaySettings display = net::Settings::shared().display;
        display.nightStart = time->wall.time().addSecs(-3600);
        display.nightEnd = time->wall.time().addSecs(3600);
        app->panel()->apply(display);
        QVERIFY(panel()->night());
        QVERIFY(CameraChoices::soundOn());
        auto *cameraPage = qobject_cast<camera::Kamerak *>(pager()->currentPage()->performTransition(camera::Kamerak::pageTransition));
        QVERIFY(cameraPage);
        QVERIFY(!CameraChoices::soundOn());
        QVERIFY(!cameraPage->soundSwitch()->isOn());
        cameraPage->soundSwitch()->toggleByUser();
        QTRY_VERIFY(CameraChoices::soundOn());
        panel()->tick(); // the night goes on: the sound stays as the household set it
        QVERIFY(CameraChoices::soundOn());
        app->panel()->apply(net::Settings::shared().display);
    }

    void cleanupTestCase()
    {
        app.reset();
    }
};

QTEST_MAIN(PanelWindowTest)
#include "tst_panel_window.moc"
