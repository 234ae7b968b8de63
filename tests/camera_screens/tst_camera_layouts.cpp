// The camera layouts on an offscreen window, as the program hosts them: pictures drawn where the image
// views lie (the full-screen one turned a quarter turn clockwise), and real clicks reaching the models.
#include "ScreenTestSupport.h"

#include "camera/Register.h"
#include "camera/screens/Kamera.h"
#include "camera/screens/Kamerak.h"
#include "core/AppState.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/Presenter.h"
#include "ui/Toolkit.h"

#include "../support/ScreenWindow.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QtTest>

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
} // namespace

class CameraLayoutsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString splitClip; // left half red, right half blue
    std::unique_ptr<Kamerak> page;
    std::unique_ptr<QQuickView> view; // goes before the screens it draws
    QList<QQmlError> warnings;

    void host(ui::Screen *screen)
    {
        view = showScreen(screen, QUrl::fromLocalFile(OTTHON_SOURCE_DIR "/tests/camera_screens/Host.qml"), warnings);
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

private slots:
    void initTestCase()
    {
        ui::registerToolkit();
        camera::registerScreens();
        splitClip = dir.filePath("split.mkv");
        QVERIFY(makeClip(splitClip, {"-f", "lavfi", "-i", "color=c=red:s=160x240:r=25", "-f", "lavfi", "-i",
                                     "color=c=blue:s=160x240:r=25", "-filter_complex", "hstack", "-t", "30",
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
        view.reset();
        page.reset();
    }

    void aClickOnThePicture_opensTheTurnedFullView_andItsCloseButtonReturns()
    {
        page.reset(qobject_cast<Kamerak *>(ui::Layout::shared().instantiate("Kamerak")));
        QVERIFY(page);
        page->loadViewIfNeeded();
        host(page.get());
        QVERIFY(QTest::qWaitFor([&] { return page->showsPicture(); }, kDeadlineMs));
        const QPoint picture = centreOf(page->VideoImage1());
        QCOMPARE(picture, QPoint(207, 181)); // 414 x 362 at the top, unscaled
        QVERIFY2(near(colourAt({100, 181}), kRed), qPrintable(colourAt({100, 181}).name()));
        QVERIFY2(near(colourAt({314, 181}), kBlue), qPrintable(colourAt({314, 181}).name()));

        QTest::mouseClick(view.get(), Qt::LeftButton, {}, picture);
        QPointer<Kamera> full = qobject_cast<Kamera *>(page->presentedScreen());
        QVERIFY(full);
        QVERIFY(QTest::qWaitFor([&] { return full->showsPicture(); }, kDeadlineMs));
        // The content's left edge runs down the screen: its red left part on top, the blue below it.
        QVERIFY2(near(colourAt({207, 300}), kRed), qPrintable(colourAt({207, 300}).name()));
        QVERIFY2(near(colourAt({207, 700}), kBlue), qPrintable(colourAt({207, 700}).name()));

        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(full->Bezar()));
        QVERIFY(ui::Presenter::shared().screens().isEmpty());
        QVERIFY(page->nextFrameTimer && page->nextFrameTimer->isValid());
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.value(0).toString()));
    }
};

QTEST_MAIN(CameraLayoutsTest)
#include "tst_camera_layouts.moc"
