// The camera page's switches, start timer and tap, against stand-in cameras that name the camera each
// open asks for and turn it away (so every open fails, as an unreachable camera's does).
#include "ScreenTestSupport.h"
#include "StandInCameras.h"

#include "camera/Register.h"
#include "camera/screens/Kamera.h"
#include "camera/screens/Kamerak.h"
#include "core/AppState.h"
#include "ui/ImageView.h"
#include "ui/Presenter.h"
#include "ui/Spinner.h"
#include "ui/Switch.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using camera::Kamera;
using camera::Kamerak;

namespace {
QList<bool> switchesOn(const Kamerak &page)
{
    return {page.SW1()->isOn(), page.SW2()->isOn(), page.SW3()->isOn(), page.SW4()->isOn()};
}

// k counts from 1, as in the switch names, so k = 4 gives list index 3 and SW4; at() asserts on
// anything outside 1 to 4. The page keeps ownership of the switch.
ui::Switch *switchOf(const Kamerak &page, int k)
{
    return QList<ui::Switch *>{page.SW1(), page.SW2(), page.SW3(), page.SW4()}.at(k - 1);
}
} // namespace

class CameraPageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<StandInCameras> cameras;

    // A loaded page, on screen or not, with the four stand-in cameras as the household's.
    std::unique_ptr<Kamerak> loadPage(bool onScreen)
    {
        auto page = std::make_unique<Kamerak>();
        // Set before the view loads, so the loading code already finds the page on or off screen.
        page->setInWindow(onScreen);
        page->loadViewIfNeeded();
        return page;
    }

    // Waits until the start timer has opened (or failed to open) the selected camera.
    static bool started(const Kamerak &page)
    {
        // A stopped spinner stands for "the attempt is over", whether it worked or not. The wait
        // runs the event loop, which the timer needs in order to tick. If the spinner is already
        // still, this returns true at once, so call it after a selection has set it going.
        return QTest::qWaitFor([&page] { return !page.Video1Indicator()->isAnimating(); }, kDeadlineMs);
    }

private slots:
    void initTestCase() { camera::registerScreens(); }

    void init()
    {
        cameras = std::make_unique<StandInCameras>();
        // A failed check in init() skips the test function, so no test runs against cameras that
        // cannot be reached.
        QVERIFY(cameras->isListening());
        core::AppState &state = core::AppState::shared();
        for (int entry = 0; entry < 4; ++entry)
            state.cameraUrls[entry] = cameras->url(entry);
        // AppState outlives each test. Without this, the URL left by the tap test would break the
        // drag test's check that nothing was selected.
        state.selectedCameraUrl.clear();
    }

    void cleanup()
    {
        // The presenter is shared too: a full-screen view left up would show in the next test's
        // screens() list. Views go before the cameras they may still be using.
        ui::Presenter::shared().dismissAll();
        cameras.reset();
    }

    void atLoad_SW3IsOn_andItsCameraOpensOnlyOnceThePageIsOnScreen()
    {
        const auto page = loadPage(false);
        QCOMPARE(switchesOn(*page), (QList<bool>{false, false, true, false}));
        QCOMPARE(page->CamSel, cameras->url(3));
        QVERIFY(page->Video1Indicator()->isAnimating());

        QSignalSpy ticks(page->STimer.data(), &ui::Timer::fired);
        // Three ticks prove that the timer is running and that each tick off screen declines to
        // open; an empty request list alone could just mean that no tick had come yet.
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 3, kDeadlineMs);
        QVERIFY(cameras->requested().isEmpty());
        QVERIFY(page->STimer && page->STimer->isValid());

        page->setInWindow(true);
        QVERIFY(started(*page));
        QCOMPARE(cameras->requested(), QStringList{"kamera3"});
        // The timer may be deleted or merely stopped; the test accepts either as finished.
        QVERIFY(!page->STimer || !page->STimer->isValid());
    }

    // Opening fails: no reader, the frame timer ends at its first tick, the picture stays empty.
    void failedOpen_endsAtTheFirstFrameTick_withAnEmptyPicture()
    {
        const auto page = loadPage(true);
        page->StartTimer(page->STimer); // the start timer's tick, without waiting for it
        // No event loop runs between the direct call and these checks, so the failure is fully
        // dealt with by the time StartTimer() returns. The frame timer is started even though
        // there is no reader.
        QVERIFY(!page->video);
        QVERIFY(!page->STimer->isValid());
        QVERIFY(!page->Video1Indicator()->isAnimating());
        QVERIFY(page->nextFrameTimer && page->nextFrameTimer->isValid() && page->nextFrameTimer->repeats());
        QCOMPARE(page->nextFrameTimer->interval(), 1.0 / 30);
        // Watches for the timer object's destruction, not just its stop, so a timer that went on
        // ticking without a reader would run into the deadline.
        QSignalSpy ended(page->nextFrameTimer.data(), &QObject::destroyed);
        QVERIFY(ended.wait(kDeadlineMs));
        QVERIFY(page->VideoImage1()->image().isNull());
        QCOMPARE(cameras->requested(), QStringList{"kamera3"});
    }

    void switchingOn_selectsItsCamera_andTurnsTheOthersOff_data()
    {
        // k is the switch number from 1, entry the index into cameraUrls from 0. The two orders
        // differ: SW2 takes entry 2 and SW4 takes entry 1.
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QList<bool>>("on");
        QTest::newRow("SW1: port 671") << 1 << 0 << QList<bool>{true, false, false, false};
        QTest::newRow("SW2: port 673") << 2 << 2 << QList<bool>{false, true, false, false};
        QTest::newRow("SW3: port 674") << 3 << 3 << QList<bool>{false, false, true, false};
        QTest::newRow("SW4: port 672") << 4 << 1 << QList<bool>{false, false, false, true};
    }

    void switchingOn_selectsItsCamera_andTurnsTheOthersOff()
    {
        QFETCH(int, k);
        QFETCH(int, entry);
        QFETCH(QList<bool>, on);
        const auto page = loadPage(true);
        QVERIFY(started(*page));
        // Every other switch on, as code may leave them; the user's switch then wins.
        for (int other = 1; other <= 4; ++other)
            switchOf(*page, other)->setOn(other != k);

        // With k = 2 the loop has left SW1, SW3 and SW4 on and SW2 off, so this toggle turns SW2
        // on and must clear three others.
        switchOf(*page, k)->toggleByUser();
        QCOMPARE(switchesOn(*page), on);
        QCOMPARE(page->CamSel, cameras->url(entry));
        QVERIFY(page->Video1Indicator()->isAnimating());
        QVERIFY(page->STimer && page->STimer->isValid());
        QVERIFY(started(*page));
        QCOMPARE(cameras->requested().last(), QString("kamera%1").arg(entry));
        // One request from loading and one from the toggle, so the setOn() calls in the loop
        // opened nothing. For k = 3 both are kamera3: choosing the same camera again opens it
        // again.
        QCOMPARE(cameras->requested().size(), 2);
    }

    void turningTheSelectedSwitchOff_changesNothingElse()
    {
        const auto page = loadPage(true);
        QVERIFY(started(*page));
        page->SW2()->toggleByUser();
        QVERIFY(started(*page));
        // The failed opens left the picture empty, so a known green one is put in; otherwise a
        // page that wrongly cleared it would look the same.
        QImage shown(8, 8, QImage::Format_RGB888);
        shown.fill(Qt::green);
        page->VideoImage1()->setImage(ui::Image(shown));

        page->SW2()->toggleByUser();
        QCOMPARE(switchesOn(*page), (QList<bool>{false, false, false, false}));
        QCOMPARE(page->CamSel, cameras->url(2));
        QVERIFY(!page->Video1Indicator()->isAnimating());
        QVERIFY(!page->STimer || !page->STimer->isValid()); // so nothing will open
        QCOMPARE(page->VideoImage1()->image().image(), shown);
        QCOMPARE(cameras->requested(), (QStringList{"kamera3", "kamera2"}));
    }

    void twoQuickSwitches_openOnlyTheSecondCamera_once()
    {
        const auto page = loadPage(true);
        QVERIFY(started(*page));
        page->SW1()->toggleByUser();
        // No event loop runs between the two toggles, so the start timer cannot tick for SW1, and
        // kamera0 is missing from the requests below.
        page->SW2()->toggleByUser();
        QVERIFY(started(*page));
        QCOMPARE(cameras->requested(), (QStringList{"kamera3", "kamera2"}));
        QVERIFY(!page->STimer || !page->STimer->isValid());
    }

    // A URL rebuilt after selection (a new home address) is used from the next selection on.
    void theUrlIsReadWhenTheCameraIsSelected()
    {
        // Loading has already copied entry 3 into CamSel, so the change below comes too late for
        // the first open, which still asks for kamera3.
        const auto page = loadPage(false);
        core::AppState::shared().cameraUrls[3] = cameras->url(7);
        page->setInWindow(true);
        QVERIFY(started(*page));
        // SW3 is on from loading, and toggling it now would turn it off. Going through SW1 first
        // makes the next toggle a new selection, which reads the changed entry.
        page->SW1()->toggleByUser();
        page->SW3()->toggleByUser();
        QVERIFY(started(*page));
        QCOMPARE(cameras->requested(), (QStringList{"kamera3", "kamera7"}));
    }

    // Even with the picture empty, a tap presents the full-screen view for the selected camera.
    void aTap_opensTheFullScreenView_onTheSelectedCamera()
    {
        const auto page = loadPage(true);
        QVERIFY(started(*page));
        page->SW4()->toggleByUser();
        QVERIFY(started(*page));

        tap(page->VideoImage1());
        // The cast gives null both when nothing was presented and when the screen is of another
        // type, so one check covers both.
        auto *full = qobject_cast<Kamera *>(page->presentedScreen());
        QVERIFY(full);
        QCOMPARE(ui::Presenter::shared().screens(), QList<ui::Screen *>{full});
        QCOMPARE(core::AppState::shared().selectedCameraUrl, cameras->url(1));
        // The test puts the view on screen itself, then waits for its own spinner to stop.
        full->setInWindow(true);
        QVERIFY(QTest::qWaitFor([&] { return !full->Video1Indicator()->isAnimating(); }, kDeadlineMs));
        QCOMPARE(cameras->requested().last(), QString("kamera1"));
    }

    void aDrag_opensNothing()
    {
        const auto page = loadPage(true);
        page->VideoImage1()->touchBegan({20, 20});
        // The finger ends 60 units to the right of where it began, which must not count as a tap.
        page->VideoImage1()->touchMoved({80, 20});
        page->VideoImage1()->touchEnded({80, 20}, true);
        QVERIFY(!page->presentedScreen());
        QVERIFY(core::AppState::shared().selectedCameraUrl.isEmpty());
    }
};

QTEST_MAIN(CameraPageTest)
#include "tst_camera_page.moc"
