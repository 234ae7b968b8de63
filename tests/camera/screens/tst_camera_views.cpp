// The full-screen view's layout values and zoom, picture sizes on both screens, the end of a stream and
// its reopening, and what leaving a screen does to its stream; the cameras are clips that ffmpeg makes
// at test time.
#include "ScreenTestSupport.h"

#include "camera/screens/Register.h"
#include "camera/screens/Kamera.h"
#include "camera/screens/Kamerak.h"
#include "core/AppState.h"
#include "ui/Button.h"
#include "camera/LiveStream.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationStack.h"
#include "ui/Presenter.h"
#include "ui/ScrollView.h"
#include "ui/Spinner.h"
#include "ui/Timer.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using camera::Kamera;
using camera::Kamerak;

class CameraViewsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString longClip; // outlasts every test that reads it
    QString shortClip; // ends within a second, with sound

private slots:
    void initTestCase()
    {
        camera::registerScreens();
        longClip = dir.filePath("long.mkv");
        shortClip = dir.filePath("short.mkv");
        QVERIFY(makeClip(longClip, clipArguments(QSize(160, 120), 30, true)));
        QVERIFY(makeClip(shortClip, clipArguments(QSize(160, 120), 0.5, true)));
    }

    void cleanup() { ui::Presenter::shared().dismissAll(); }

    void fullView_isTurnedAQuarterTurn_andZoomsFrom1To4_overThePicture()
    {
        Kamera view;
        view.loadViewIfNeeded();
        QCOMPARE(view.ScrollView()->rotation(), 1.5707963267948966);
        QCOMPARE(view.Bezar()->rotation(), 0.0); // its words upright whatever the picture's turn
        QCOMPARE(view.ScrollView()->minimumZoomScale(), 1.0);
        QCOMPARE(view.ScrollView()->maximumZoomScale(), 4.0);
        QCOMPARE(view.ScrollView()->zoomScale(), 1.0);
        QCOMPARE(view.ScrollView()->contentSize(), QSizeF()); // the picture's, once one comes
        QCOMPARE(view.ScrollView()->zoomedView(), view.VideoImage());
        QVERIFY(view.Video1Indicator()->isAnimating());
        QVERIFY(view.STimer && view.STimer->repeats());
        QCOMPARE(view.STimer->interval(), camera::CameraScreen::startInterval);
    }

    void zoomStaysWithinItsLimits_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("pinch"); // 0: set from code instead
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("expected");
        QTest::newRow("set below the minimum") << 2.0 << 0.0 << 0.5 << 1.0;
        QTest::newRow("set within") << 1.0 << 0.0 << 2.5 << 2.5;
        QTest::newRow("set to the maximum") << 1.0 << 0.0 << 4.0 << 4.0;
        QTest::newRow("set above the maximum") << 1.0 << 0.0 << 9.0 << 4.0;
        QTest::newRow("pinched out past the maximum") << 3.0 << 2.0 << 0.0 << 4.0;
        QTest::newRow("pinched in past the minimum") << 1.5 << 0.25 << 0.0 << 1.0;
        QTest::newRow("pinched within") << 1.0 << 1.5 << 0.0 << 1.5;
    }

    void zoomStaysWithinItsLimits()
    {
        QFETCH(double, from);
        QFETCH(double, pinch);
        QFETCH(double, to);
        QFETCH(double, expected);
        Kamera view;
        view.loadViewIfNeeded();
        view.ScrollView()->setZoomScale(from);
        if (pinch > 0)
            view.ScrollView()->zoomByUser(pinch);
        else
            view.ScrollView()->setZoomScale(to);
        QCOMPARE(view.ScrollView()->zoomScale(), expected);
    }

    void pictureSizes_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("onPage");
        QTest::newRow("160 x 120") << QSize(160, 120) << QSize(414, 310);
        QTest::newRow("640 x 480") << QSize(640, 480) << QSize(414, 310);
        QTest::newRow("352 x 288") << QSize(352, 288) << QSize(414, 338);
        QTest::newRow("320 x 180") << QSize(320, 180) << QSize(414, 232);
        QTest::newRow("240 x 320") << QSize(240, 320) << QSize(271, 362);
    }

    // Before the window has drawn one, the full-screen view's pictures come at the camera's own size,
    // turned; the page's as the largest picture of the camera's aspect within 414 x 362. Both come in
    // the renderer's own pixel format.
    void pictureSizes()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, onPage);
        const QString clip = dir.filePath(QString("%1x%2.mkv").arg(source.width()).arg(source.height()));
        QVERIFY(makeClip(clip, clipArguments(source, 2, false)));
        core::AppState::shared().selectedCameraUrl = clip;
        {
            Kamera view;
            view.loadViewIfNeeded();
            view.setInWindow(true);
            QVERIFY(QTest::qWaitFor([&] { return view.showsPicture(); }, kDeadlineMs));
            QCOMPARE(view.VideoImage()->image().size(), source.transposed());
            QCOMPARE(view.VideoImage()->image().image().format(), QImage::Format_RGB32);
            QCOMPARE(view.ScrollView()->contentSize(), QSizeF(source.transposed()));
            QVERIFY(!view.Video1Indicator()->isAnimating());
        }

        const auto page = pageOn(clip);
        QVERIFY(QTest::qWaitFor([&] { return page->showsPicture(); }, kDeadlineMs));
        QCOMPARE(page->VideoImage1()->image().size(), onPage);
        QCOMPARE(page->frameSize(), onPage);
    }

    // A new picture is drawn as it comes, not on a timer: with the frame tick stopped for good (a clock
    // that never ticks), the full view still shows one new picture after another.
    void newPictures_areDrawnWithoutATick()
    {
        core::AppState::shared().selectedCameraUrl = longClip;
        Kamera view;
        view.loadViewIfNeeded();
        view.setInWindow(true);
        QVERIFY(QTest::qWaitFor([&] { return view.showsPicture(); }, kDeadlineMs));
        QVERIFY(view.nextFrameTimer);
        view.nextFrameTimer->invalidate();
        QSet<qint64> drawn;
        QVERIFY(QTest::qWaitFor([&] {
            drawn.insert(view.VideoImage()->image().image().cacheKey());
            return drawn.size() >= 10;
        }, kDeadlineMs));
    }

    // The stream ends: the last picture stays with the reason over it, the sound stops, and the camera
    // is opened again a second later without the user's doing.
    void streamEnd_keepsTheLastPicture_stopsTheSound_andOpensAgain()
    {
        CountingPlayers players;
        const auto page = pageOn(shortClip);
        QVERIFY(QTest::qWaitFor([&] { return page->showsPicture(); }, kDeadlineMs));
        QTRY_VERIFY_WITH_TIMEOUT(page->Video1Status()->text().startsWith("A kamera adása megszakadt\nA kép "),
                                 kDeadlineMs);
        QVERIFY(page->Video1Status()->text().contains("másodperce készült\nÚjrapróbálás"));
        QVERIFY(page->showsPicture());
        QVERIFY(page->pictureDimmed()); // older than the camera's present
        QVERIFY(players.stops >= 1);
        QTRY_VERIFY_WITH_TIMEOUT(page->video()->opens() >= 2, kDeadlineMs);
        QTRY_VERIFY_WITH_TIMEOUT(page->Video1Status()->isHidden(), kDeadlineMs); // pictures again
        QVERIFY(!page->pictureDimmed());
        QVERIFY(page->nextFrameTimer && page->nextFrameTimer->isValid());
        QVERIFY(players.made >= 2);
    }

    // Covered by a pushed screen it goes on; popped, its reader goes at once, and its sound with it.
    void leavingThePage_dropsItsReaderAndSound()
    {
        CountingPlayers players;
        core::AppState::shared().cameraUrls[firstCamera] = longClip;
        ui::NavigationStack stack(new ui::Screen);
        QPointer<Kamerak> page = new Kamerak;
        stack.push(page);
        page->setInWindow(true);
        QVERIFY(QTest::qWaitFor([&] { return page->showsPicture(); }, kDeadlineMs));
        QCOMPARE(players.alive.load(), 1);

        stack.push(new ui::Screen);
        QVERIFY(page->video() && page->nextFrameTimer && page->nextFrameTimer->isValid());
        stack.pop();
        QVERIFY(page->video() && page->nextFrameTimer && page->nextFrameTimer->isValid());

        stack.pop();
        QVERIFY(page); // deleted later; its stream is gone already, its thread ending on its own
        QVERIFY(!page->video());
        QVERIFY(!page->nextFrameTimer || !page->nextFrameTimer->isValid());
        QVERIFY(!page->showsPicture());
        QTRY_COMPARE_WITH_TIMEOUT(players.alive.load(), 0, kDeadlineMs);
    }

    // The full-screen view shows the page's stream (the camera is read once); closing the view leaves
    // the stream to the page, which shows pictures again.
    void closingTheFullView_leavesTheStreamToThePage()
    {
        CountingPlayers players;
        const auto page = pageOn(longClip);
        QVERIFY(QTest::qWaitFor([&] { return page->showsPicture(); }, kDeadlineMs));

        tap(page->VideoImage1());
        QPointer<Kamera> view = qobject_cast<Kamera *>(page->presentedScreen());
        QVERIFY(view);
        view->setInWindow(true);
        QVERIFY(QTest::qWaitFor([&] { return view->showsPicture(); }, kDeadlineMs));
        QCOMPARE(players.alive.load(), 1); // the camera is read once
        QCOMPARE(view->video(), page->video());
        QCOMPARE(page->video()->status().state, camera::StreamState::Live);

        view->Close();
        QVERIFY(ui::Presenter::shared().screens().isEmpty());
        QVERIFY(!page->presentedScreen());
        QVERIFY(view && !view->video());
        QCOMPARE(page->video().use_count(), 1);
        QCOMPARE(players.alive.load(), 1);
        QVERIFY(page->video() && page->nextFrameTimer && page->nextFrameTimer->isValid());
        QSignalSpy pagePictures(page->VideoImage1(), &ui::ImageView::imageChanged);
        QTRY_VERIFY_WITH_TIMEOUT(pagePictures.count() >= 5, kDeadlineMs);
        QTRY_VERIFY_WITH_TIMEOUT(!view, kDeadlineMs);
    }
};

QTEST_MAIN(CameraViewsTest)
#include "tst_camera_views.moc"
