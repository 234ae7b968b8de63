// The camera layouts on an offscreen window, as the program hosts them: pictures drawn where the image
// views lie (the full-screen one turned a quarter turn clockwise), and real clicks reaching the models.
#include "ScreenTestSupport.h"

#include "camera/screens/Register.h"
#include "camera/screens/Kamera.h"
#include "camera/screens/Kamerak.h"
#include "core/AppState.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/Presenter.h"
#include "ui/ScrollView.h"
#include "ui/Toolkit.h"

#include "ScreenWindow.h"

#include <QPainter>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

#include <memory>

using camera::Kamera;
using camera::Kamerak;

namespace {
constexpr int kColourTolerance = 48; // the encoder's chroma subsampling blurs the colours a little
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

bool near(const QColor &seen, const QColor &wanted)
{
    return std::abs(seen.red() - wanted.red()) <= kColourTolerance
           && std::abs(seen.green() - wanted.green()) <= kColourTolerance
           && std::abs(seen.blue() - wanted.blue()) <= kColourTolerance;
}

const QColor kGreen(0, 255, 0);
constexpr int kEdgeTolerance = 3; // scaling blurs the picture's edge by a pixel or two

// The smallest rectangle holding every pixel of `colour` in `image`.
QRect boxOf(const QImage &image, const QColor &colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (near(image.pixelColor(x, y), colour))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Empty when `box` lies where `expected` does (edges within the tolerance) and is filled with `colour`.
QString boxMismatch(const QImage &image, const QRect &expected, const QColor &colour)
{
    const QRect box = boxOf(image, colour);
    const auto far = [](int a, int b) { return std::abs(a - b) > kEdgeTolerance; };
    if (far(box.left(), expected.left()) || far(box.right(), expected.right()) || far(box.top(), expected.top())
        || far(box.bottom(), expected.bottom()))
        return QString("the picture lies at %1,%2 %3x%4, not at %5,%6 %7x%8")
            .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())
            .arg(expected.x()).arg(expected.y()).arg(expected.width()).arg(expected.height());
    const QRect inner = box.adjusted(kEdgeTolerance, kEdgeTolerance, -kEdgeTolerance, -kEdgeTolerance);
    for (int y = inner.top(); y <= inner.bottom(); y += 7)
        for (int x = inner.left(); x <= inner.right(); x += 7)
            if (!near(image.pixelColor(x, y), colour))
                return QString("%1,%2 is %3 inside the picture").arg(x).arg(y).arg(image.pixelColor(x, y).name());
    return {};
}
} // namespace

class CameraLayoutsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString splitClip; // left half red, right half blue
    std::unique_ptr<Kamerak> page;
    std::unique_ptr<QQuickView> view; // goes before the screens it draws
    QList<QQmlError> warnings;

    // One window for all the tests: the toolkit's singletons serve one QML engine.
    void host(ui::Screen *screen)
    {
        if (view) {
            QVERIFY(hostScreen(view->rootObject(), screen));
            QVERIFY(QTest::qWaitFor([screen] { return screen->isInWindow(); }, kDeadlineMs));
            return;
        }
        view = showScreen(screen, QUrl::fromLocalFile(OTTHON_SOURCE_DIR "/tests/camera/screens/Host.qml"), warnings);
        QVERIFY(view);
    }

    // The centre of the piece that draws a model, in window coordinates (searched in the drawn tree:
    // layouts and presented screens are loaded into it).
    static QPoint centreOf(QQuickItem *item, QObject *model)
    {
        if (item->property("model").value<QObject *>() == model)
            return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        for (QQuickItem *child : item->childItems()) {
            const QPoint found = centreOf(child, model);
            if (found.x() >= 0)
                return found;
        }
        return {-1, -1};
    }
    QPoint centreOf(QObject *model) const { return centreOf(view->rootObject(), model); }

    QColor colourAt(QPoint point) const { return view->grabWindow().pixelColor(point); }
    // Where red meets blue down the window's middle column (the first blue below red); -1 when nowhere.
    int meetingLine() const
    {
        const QImage window = view->grabWindow();
        bool red = false;
        for (int y = 0; y < window.height(); ++y) {
            const QColor seen = window.pixelColor(window.width() / 2, y);
            red = red || near(seen, kRed);
            if (red && near(seen, kBlue))
                return y;
        }
        return -1;
    }

private slots:
    void initTestCase()
    {
        ui::registerToolkit();
        camera::registerScreens();
        splitClip = dir.filePath("split.mkv");
        QVERIFY(makeClip(splitClip, {"-f", "lavfi", "-i", "color=c=red:s=160x240:r=25", "-f", "lavfi", "-i",
                                     "color=c=blue:s=160x240:r=25", "-filter_complex", "hstack", "-t", "300",
                                     "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"}));
    }

    void init()
    {
        warnings.clear();
        core::AppState::shared().cameraUrls[firstCamera] = splitClip;
    }

    void cleanup()
    {
        ui::Presenter::shared().dismissAll();
        if (view)
            QVERIFY(hostScreen(view->rootObject(), nullptr));
        page.reset();
    }

    void cleanupTestCase() { view.reset(); }

    void aClickOnThePicture_opensTheTurnedFullView_andItsCloseButtonReturns()
    {
        page.reset(qobject_cast<Kamerak *>(ui::Layout::shared().instantiate("Kamerak")));
        QVERIFY(page);
        page->loadViewIfNeeded();
        host(page.get());
        QVERIFY(QTest::qWaitFor([&] { return page->showsLivePicture(); }, kDeadlineMs));
        const QPoint picture = centreOf(page->VideoImage1());
        QCOMPARE(picture, QPoint(207, 181)); // 414 x 362 at the top, unscaled
        QVERIFY2(near(colourAt({100, 181}), kRed), qPrintable(colourAt({100, 181}).name()));
        QVERIFY2(near(colourAt({314, 181}), kBlue), qPrintable(colourAt({314, 181}).name()));

        QTest::mouseClick(view.get(), Qt::LeftButton, {}, picture);
        QPointer<Kamera> full = qobject_cast<Kamera *>(page->presentedScreen());
        QVERIFY(full);
        QVERIFY(QTest::qWaitFor([&] { return full->showsPicture(); }, kDeadlineMs));
        // The picture's left edge runs down the screen: its red left half on top, the blue below it.
        QVERIFY2(near(colourAt({207, 300}), kRed), qPrintable(colourAt({207, 300}).name()));
        QVERIFY2(near(colourAt({207, 550}), kBlue), qPrintable(colourAt({207, 550}).name()));

        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(full->Bezar()));
        QVERIFY(ui::Presenter::shared().screens().isEmpty());
        QVERIFY(page->nextFrameTimer && page->nextFrameTimer->isValid());
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.value(0).toString()));
    }

    // A double tap zooms to 2 around the tapped point and back to 1. The turned picture (320 x 240,
    // 414 x 552 at zoom 1) has its red half on top and the blue below, meeting at the window's middle
    // (y 368). Zoomed around y 300 the meeting line moves to 300 + 2 * 68 = 436; a zoom around the
    // middle or the top would put it elsewhere (368 or 644).
    // The buttons over the picture fade after a while without a touch and come back with the next; with
    // room beside the picture they show whole and never fade.
    void controlsFade_afterAWhileWithoutATouch()
    {
        camera::ControlsFade fade;
        fade.setBeside(true);
        QCOMPARE(fade.opacity(), 1.0);
        fade.setBeside(false);
        QCOMPARE(fade.opacity(), camera::ControlsFade::overPicture);
        QSignalSpy changed(&fade, &camera::ControlsFade::opacityChanged);
        QVERIFY(changed.wait(int(camera::ControlsFade::idleSeconds * 1000) * 3));
        QCOMPARE(fade.opacity(), camera::ControlsFade::faded);
        fade.touched();
        QCOMPARE(fade.opacity(), camera::ControlsFade::overPicture);
        fade.setBeside(true);
        QCOMPARE(fade.opacity(), 1.0);
    }

    void doubleTap_zoomsTo2AroundThePoint_andBack()
    {
        page.reset(qobject_cast<Kamerak *>(ui::Layout::shared().instantiate("Kamerak")));
        page->loadViewIfNeeded();
        host(page.get());
        QVERIFY(QTest::qWaitFor([&] { return page->showsLivePicture(); }, kDeadlineMs));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(page->VideoImage1()));
        QPointer<Kamera> full = qobject_cast<Kamera *>(page->presentedScreen());
        QVERIFY(full);
        QVERIFY(QTest::qWaitFor([&] { return full->showsPicture(); }, kDeadlineMs));
        QVERIFY(QTest::qWaitFor([&] { return near(colourAt({207, 360}), kRed) && near(colourAt({207, 376}), kBlue); },
                                kDeadlineMs));

        QTest::mouseDClick(view.get(), Qt::LeftButton, {}, {207, 300});
        QTRY_COMPARE_WITH_TIMEOUT(full->ScrollView()->zoomScale(), 2.0, kDeadlineMs);
        QVERIFY(QTest::qWaitFor([&] { return near(colourAt({207, 428}), kRed) && near(colourAt({207, 444}), kBlue); },
                                kDeadlineMs));
        QVERIFY2(near(colourAt({207, 300}), kRed), qPrintable(colourAt({207, 300}).name()));

        QTest::mouseDClick(view.get(), Qt::LeftButton, {}, {207, 300});
        QTRY_COMPARE_WITH_TIMEOUT(full->ScrollView()->zoomScale(), 1.0, kDeadlineMs);
        QVERIFY(QTest::qWaitFor([&] { return near(colourAt({207, 360}), kRed) && near(colourAt({207, 376}), kBlue); },
                                kDeadlineMs));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.value(0).toString()));
    }

    // Wheel notches zoom around the pointer: once the picture is larger than the view, the picture point
    // under it stays there. Zoomed to 2 around y 300 (the meeting line of red and blue at 436), four
    // notches up at y 500 (1.1 each) move the line to 500 - 1.1^4 * 64 = 406; four down bring it back.
    void wheelZoom_keepsThePointUnderThePointer()
    {
        page.reset(qobject_cast<Kamerak *>(ui::Layout::shared().instantiate("Kamerak")));
        page->loadViewIfNeeded();
        host(page.get());
        QVERIFY(QTest::qWaitFor([&] { return page->showsLivePicture(); }, kDeadlineMs));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(page->VideoImage1()));
        QPointer<Kamera> full = qobject_cast<Kamera *>(page->presentedScreen());
        QVERIFY(full);
        QVERIFY(QTest::qWaitFor([&] { return near(colourAt({207, 360}), kRed) && near(colourAt({207, 376}), kBlue); },
                                kDeadlineMs));
        const auto notches = [this](int count, int direction) {
            for (int i = 0; i < count; ++i) {
                const QPointF at(207, 500);
                QWheelEvent wheel(at, view->mapToGlobal(at), {}, {0, 120 * direction}, Qt::NoButton, {},
                                  Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(view.get(), &wheel);
            }
        };
        QTest::mouseDClick(view.get(), Qt::LeftButton, {}, {207, 300});
        QTRY_COMPARE_WITH_TIMEOUT(full->ScrollView()->zoomScale(), 2.0, kDeadlineMs);
        QTRY_VERIFY2_WITH_TIMEOUT(std::abs(meetingLine() - 436) <= 4, qPrintable(QString::number(meetingLine())),
                                  kDeadlineMs);
        notches(4, 1);
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(full->ScrollView()->zoomScale() - 2 * std::pow(1.1, 4)) < 0.01, kDeadlineMs);
        QTRY_VERIFY2_WITH_TIMEOUT(std::abs(meetingLine() - 406) <= 4, qPrintable(QString::number(meetingLine())),
                                  kDeadlineMs);
        notches(4, -1);
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(full->ScrollView()->zoomScale() - 2) < 0.01, kDeadlineMs);
        QTRY_VERIFY2_WITH_TIMEOUT(std::abs(meetingLine() - 436) <= 4, qPrintable(QString::number(meetingLine())),
                                  kDeadlineMs);
    }

    // Two fingers zoom around the point between them and pan with it, as a hand expects. A first
    // spread makes the picture overfill the window both ways (below about 1.33 it cannot: it is centred,
    // and no point can be held). From there a spread around y 300 holds the picture point under it:
    // the meeting line of red and blue, d px below y 300, lies d * (new zoom / old zoom) below it after.
    // Both fingers then moved 40 px up take the picture with them.
    void pinch_zoomsAroundThePointBetweenTheFingers_andPans()
    {
        page.reset(qobject_cast<Kamerak *>(ui::Layout::shared().instantiate("Kamerak")));
        page->loadViewIfNeeded();
        host(page.get());
        QVERIFY(QTest::qWaitFor([&] { return page->showsLivePicture(); }, kDeadlineMs));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(page->VideoImage1()));
        QPointer<Kamera> full = qobject_cast<Kamera *>(page->presentedScreen());
        QVERIFY(full);
        QVERIFY(QTest::qWaitFor([&] { return near(colourAt({207, 360}), kRed) && near(colourAt({207, 376}), kBlue); },
                                kDeadlineMs));
        std::unique_ptr<QPointingDevice> fingers(QTest::createTouchDevice());
        // The window delivers touch moves before its next frame, only the last of those that came
        // meanwhile: each step is let through a frame, as a hand's moves come over many.
        const auto drawn = [&] {
            QSignalSpy frame(view.get(), &QQuickWindow::frameSwapped);
            view->update();
            return frame.wait(kDeadlineMs);
        };
        const auto touch = [&] { return QTest::touchEvent(view.get(), fingers.get()); };
        const auto settled = [&] {
            drawn();
            return full->ScrollView()->zoomScale();
        };
        const auto spread = [&](int from, int by) {
            touch().press(0, {207, 300 - from}).press(1, {207, 300 + from});
            for (int step = 1; step <= 10; ++step) {
                touch().move(0, {207, 300 - from - by * step}).move(1, {207, 300 + from + by * step});
                drawn();
            }
            return settled();
        };
        const double first = spread(20, 4);
        touch().release(0, {207, 240}).release(1, {207, 360});
        QVERIFY2(first > 1.5, qPrintable(QString::number(first)));
        QTRY_VERIFY_WITH_TIMEOUT(meetingLine() > 300, kDeadlineMs);
        const int before = meetingLine();

        const double zoom = spread(50, 2);
        QVERIFY2(zoom > first * 1.1, qPrintable(QString("%1 after %2").arg(zoom).arg(first)));
        const int held = 300 + int(std::lround((before - 300) * zoom / first));
        QTRY_VERIFY2_WITH_TIMEOUT(std::abs(meetingLine() - held) <= 6,
                                  qPrintable(QString("%1, not %2").arg(meetingLine()).arg(held)), kDeadlineMs);
        const int spreadLine = meetingLine();
        for (int step = 1; step <= 10; ++step) {
            touch().move(0, {207, 230 - 4 * step}).move(1, {207, 370 - 4 * step});
            drawn();
        }
        QTRY_VERIFY2_WITH_TIMEOUT(std::abs(meetingLine() - (spreadLine - 40)) <= 6,
                                  qPrintable(QString("%1, not %2").arg(meetingLine()).arg(spreadLine - 40)),
                                  kDeadlineMs);
        touch().release(0, {207, 190}).release(1, {207, 330});
        QCOMPARE(settled(), zoom); // moving together is no zoom
    }

    // A one-colour camera: on the page its colour fills a box of the camera's aspect in the middle of
    // the picture area; in the full view at zoom 1 the whole picture, turned, as large as the window
    // allows and fully inside it.
    // In a landscape window the full view lies upright and fits the window's height: red left, blue right.
    void inALandscapeWindow_theFullViewIsUpright()
    {
        page.reset(qobject_cast<Kamerak *>(ui::Layout::shared().instantiate("Kamerak")));
        page->loadViewIfNeeded();
        host(page.get());
        QVERIFY(QTest::qWaitFor([&] { return page->showsLivePicture(); }, kDeadlineMs));
        const QSize portrait = view->size();
        const auto restore = qScopeGuard([&] { view->resize(portrait); });
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(page->VideoImage1()));
        QPointer<Kamera> full = qobject_cast<Kamera *>(page->presentedScreen());
        QVERIFY(full);
        view->resize(736, 414);
        // 320 x 240 upright by 414 / 240: 552 x 414 in the middle (from 92 to 644), its halves 276 wide.
        const auto upright = [&] {
            return full->showsLivePicture() && near(colourAt({368 - 69, 207}), kRed) && near(colourAt({368 + 69, 207}), kBlue)
                   && near(colourAt({368 - 69, 6}), kRed) && near(colourAt({368 + 69, 407}), kBlue);
        };
        QVERIFY2(QTest::qWaitFor(upright, kDeadlineMs),
                 qPrintable(colourAt({368 - 69, 207}).name() + " " + colourAt({368 + 69, 207}).name()));
        QVERIFY2(near(colourAt({60, 207}), Qt::black), qPrintable(colourAt({60, 207}).name())); // beside it: black
        QVERIFY2(near(colourAt({676, 207}), Qt::black), qPrintable(colourAt({676, 207}).name()));
        view->resize(portrait); // turned again
        QVERIFY(QTest::qWaitFor([&] { return near(colourAt({207, 300}), kRed) && near(colourAt({207, 550}), kBlue); },
                                kDeadlineMs));
    }

    void bothScreens_showTheWholePicture_withItsAspect_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QRect>("onPage");
        QTest::addColumn<QRect>("inFullView");
        // 414 x 310 in 414 x 362; turned: 240 x 320 scaled by 414 / 240 to 414 x 552, in 414 x 736.
        QTest::newRow("4:3") << QSize(320, 240) << QRect(0, 26, 414, 310) << QRect(0, 92, 414, 552);
        // 414 x 232; turned: 180 x 320 by 2.3 fills the window.
        QTest::newRow("16:9") << QSize(320, 180) << QRect(0, 65, 414, 232) << QRect(0, 0, 414, 736);
    }

    void bothScreens_showTheWholePicture_withItsAspect()
    {
        QFETCH(QSize, source);
        QFETCH(QRect, onPage);
        QFETCH(QRect, inFullView);
        const QString clip = dir.filePath(QString("green%1x%2.mkv").arg(source.width()).arg(source.height()));
        QVERIFY(makeClip(clip, {"-f", "lavfi", "-i", QString("color=c=lime:s=%1x%2:r=25").arg(source.width()).arg(source.height()),
                                "-t", "30", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"}));
        core::AppState::shared().cameraUrls[firstCamera] = clip;
        page.reset(qobject_cast<Kamerak *>(ui::Layout::shared().instantiate("Kamerak")));
        page->loadViewIfNeeded();
        host(page.get());
        QVERIFY(QTest::qWaitFor([&] { return page->showsLivePicture(); }, kDeadlineMs));
        QImage shot = view->grabWindow().copy(0, 0, 414, Kamerak::pictureHeight);
        QVERIFY2(boxMismatch(shot, onPage, kGreen).isEmpty(), qPrintable(boxMismatch(shot, onPage, kGreen)));

        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(page->VideoImage1()));
        QPointer<Kamera> full = qobject_cast<Kamera *>(page->presentedScreen());
        QVERIFY(full);
        QVERIFY(QTest::qWaitFor([&] { return full->showsPicture(); }, kDeadlineMs));
        // Pictures come turned; these cameras are smaller than the window, so at their own size.
        QVERIFY(QTest::qWaitFor([&] { return full->ScrollView()->contentSize() == QSizeF(source.transposed()); },
                                kDeadlineMs));
        shot = view->grabWindow();
        // The close, sound, snapshot and record buttons (upright, at most 132 x 56) may lie over corners of
        // the picture: count them as picture.
        for (QObject *button : {static_cast<QObject *>(full->Bezar()), static_cast<QObject *>(full->soundButton()),
                                static_cast<QObject *>(full->snapshotButton()),
                                static_cast<QObject *>(full->keeper()->recordButton())})
            QPainter(&shot).fillRect(QRect(centreOf(button) - QPoint(68, 30), QSize(136, 60)) & inFullView, kGreen);
        QVERIFY2(boxMismatch(shot, inFullView, kGreen).isEmpty(), qPrintable(boxMismatch(shot, inFullView, kGreen)));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.value(0).toString()));
    }
};

QTEST_MAIN(CameraLayoutsTest)
#include "tst_camera_layouts.moc"
