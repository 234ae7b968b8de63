// The real window on the offscreen platform: it loads cleanly, and a finger swiping across the
// pager turns the page, clearing commandBusy.

#include "AppWindow.h"

#include "core/AppState.h"
#include "shell/AppDelegate.h"
#include "shell/RootViewController.h"
#include "ui/Layout.h"
#include "ui/NavigationStack.h"
#include "ui/PageContainer.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>

using core::AppState;

class WindowTest : public QObject
{
    Q_OBJECT

    QTemporaryFile settings;
    std::unique_ptr<shell::AppDelegate> app;
    std::unique_ptr<QPointingDevice> finger; // QtTest hands it over: ours to delete

    ui::PageContainer *pager() { return app->rootViewController()->pageViewController; }
    QString shownPage() { return pager()->currentPage()->identifier(); }

    // A finger drawn across the window at mid height, in small steps as a real swipe comes.
    void swipe(int fromX, int toX)
    {
        QQuickWindow *w = app->window();
        const int y = w->height() / 2;
        QTest::touchEvent(w, finger.get()).press(0, QPoint(fromX, y));
        const int steps = 12;
        for (int i = 1; i <= steps; ++i) {
            QTest::qWait(16); // one frame apart
            QTest::touchEvent(w, finger.get()).move(0, QPoint(fromX + (toX - fromX) * i / steps, y));
        }
        QTest::touchEvent(w, finger.get()).release(0, QPoint(toX, y));
    }

private slots:
    void initTestCase()
    {
        // Any QML error in the window or a page fails the test.
        QTest::failOnWarning(QRegularExpression("qrc:/"));
        finger.reset(QTest::createTouchDevice());
        app = launchAppWindow(settings, 1); // nobody answers there
        QVERIFY(app);
    }

    void window_isPortrait414WideOnKulso()
    {
        QCOMPARE(app->window()->width(), 414);
        QVERIFY(app->window()->height() > app->window()->width());
        QCOMPARE(shownPage(), QStringLiteral("Kulso"));
        QVERIFY(pager()->currentPage()->isInWindow());
        QCOMPARE(pager()->indicatorCount(), 4);
        QCOMPARE(ui::PageContainer::appearance().currentPageIndicatorTintColor, QColor(Qt::white));
    }

    // The arrow keys turn the pages from the start, before anything has been focused or tapped.
    void arrowKeys_turnThePagesFromTheStart()
    {
        QTest::keyClick(app->window(), Qt::Key_Right);
        QTRY_COMPARE(shownPage(), QStringLiteral("Kozos"));
        QTest::keyClick(app->window(), Qt::Key_Left);
        QTRY_COMPARE(shownPage(), QStringLiteral("Kulso"));
    }

    // Every page has the same header, whose gear opens the settings screen.
    void everyPage_hasTheHeaderGear_openingTheSettings()
    {
        for (const QString page : {"Kulso", "Kozos", "Ontozo", "Medence"}) {
            QTRY_COMPARE(shownPage(), page);
            QTest::mouseClick(app->window(), Qt::LeftButton, {}, QPoint(32, 32));
            QTRY_VERIFY(pager()->currentPage()->presentedScreen());
            QCOMPARE(pager()->currentPage()->presentedScreen()->identifier(), QStringLiteral("Beallitasok"));
            QTest::keyClick(app->window(), Qt::Key_Escape);
            QTRY_VERIFY(!pager()->currentPage()->presentedScreen());
            QTest::keyClick(app->window(), Qt::Key_Right);
        }
        for (const QString page : {"Ontozo", "Kozos", "Kulso"}) {
            QTest::keyClick(app->window(), Qt::Key_Left);
            QTRY_COMPARE(shownPage(), page);
        }
    }

    void swipeRightOnFirstPage_showsNothingNew()
    {
        QPointer<ui::Screen> kulso = pager()->currentPage();
        swipe(60, 360);
        QTest::qWait(400); // the page springs back
        QCOMPARE(pager()->currentPage(), kulso.data());
        QCOMPARE(pager()->indicatorIndex(), 0);
    }

    void swipeLeft_turnsThePage_clearsCommandBusy()
    {
        QPointer<ui::Screen> kulso = pager()->currentPage();
        AppState::shared().commandBusy = true;
        swipe(360, 60);
        QTRY_COMPARE(shownPage(), QStringLiteral("Kozos"));
        QVERIFY(!AppState::shared().commandBusy);
        QCOMPARE(pager()->indicatorIndex(), 1);
        QTRY_VERIFY(kulso.isNull()); // the page let go is destroyed
        QTRY_VERIFY(pager()->currentPage()->isInWindow());
    }

    void pushedScreen_coversThePage_backBarPopsIt()
    {
        ui::Layout::shared().registerTransition("proba", "Ontozo", ui::Layout::TransitionKind::Push);
        ui::Screen *page = pager()->currentPage();
        QPointer<ui::Screen> pushed = page->performTransition("proba");
        QVERIFY(pushed);
        QTRY_VERIFY(pushed->isInWindow());
        QVERIFY(!page->isInWindow());

        QTest::mouseClick(app->window(), Qt::LeftButton, {}, QPoint(40, 22)); // "‹ Vissza"
        QTRY_VERIFY(pushed.isNull());
        QCOMPARE(pager()->currentStack()->depth(), 1);
        QTRY_VERIFY(page->isInWindow());
    }

    void presentedScreen_coversTheWindow_dismissedWithoutAnimation()
    {
        ui::Layout::shared().registerTransition("teljes", "Medence", ui::Layout::TransitionKind::Present);
        ui::Screen *page = pager()->currentPage();
        QPointer<ui::Screen> shown = page->performTransition("teljes");
        QVERIFY(shown);
        QTRY_VERIFY(shown->isInWindow());
        // It covers the whole window, the page indicator's black strip included.
        const QPoint corner(5, app->window()->height() - 5);
        QVERIFY(app->window()->grabWindow().pixelColor(corner) != QColor(Qt::black));
        shown->dismiss();
        QTRY_VERIFY(shown.isNull());
        QVERIFY(!page->presentedScreen());
        QCOMPARE(app->window()->grabWindow().pixelColor(corner), QColor(Qt::black));
    }

    // Esc closes what lies over the pages, newest first, like the back control.
    void escape_closesThePresentedScreen_thenThePushedOne()
    {
        ui::Layout::shared().registerTransition("vissza-proba", "Ontozo", ui::Layout::TransitionKind::Push);
        ui::Layout::shared().registerTransition("teljes-proba", "Medence", ui::Layout::TransitionKind::Present);
        ui::Screen *page = pager()->currentPage();
        QPointer<ui::Screen> pushed = page->performTransition("vissza-proba");
        QPointer<ui::Screen> shown = pushed->performTransition("teljes-proba");
        QTRY_VERIFY(shown && shown->isInWindow());
        QTest::keyClick(app->window(), Qt::Key_Escape);
        QTRY_VERIFY(shown.isNull());
        QVERIFY(pushed);
        QTest::keyClick(app->window(), Qt::Key_Escape);
        QTRY_VERIFY(pushed.isNull());
        QTest::keyClick(app->window(), Qt::Key_Escape); // only the page: nothing to close
        QCOMPARE(pager()->currentPage(), page);
    }

    void f11_togglesFullScreen()
    {
        QQuickWindow *w = app->window();
        QTest::keyClick(w, Qt::Key_F11);
        QTRY_COMPARE(w->visibility(), QWindow::FullScreen);
        QTest::keyClick(w, Qt::Key_F11);
        QTRY_VERIFY(w->visibility() != QWindow::FullScreen);
    }

    // The portrait layout keeps its proportions: scaled to the height, centred; never wider than the window.
    // A window with room for two such columns shows two pages side by side.
    void resizedWindow_scalesTheLayoutToTheHeight_centred_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRectF>("layout");
        QTest::addColumn<int>("pages");
        QTest::newRow("designed size") << QSize(414, 736) << QRectF(0, 0, 414, 736) << 1;
        QTest::newRow("landscape panel") << QSize(1280, 800) << QRectF(190.0, 0, 900.0, 800) << 2;
        QTest::newRow("landscape, just too narrow for two") << QSize(820, 736) << QRectF(203, 0, 414, 736) << 1;
        QTest::newRow("tall portrait") << QSize(828, 1472) << QRectF(0, 0, 828, 1472) << 1;
        QTest::newRow("narrow and tall") << QSize(414, 900) << QRectF(0, 0, 414, 900) << 1;
    }
    void resizedWindow_scalesTheLayoutToTheHeight_centred()
    {
        QFETCH(QSize, size);
        QFETCH(QRectF, layout);
        QFETCH(int, pages);
        QQuickWindow *w = app->window();
        w->resize(size);
        QTRY_COMPARE(w->size(), size);
        auto *stage = w->findChild<QQuickItem *>("stage");
        QVERIFY(stage);
        auto placed = [stage] { return stage->mapRectToScene(QRectF(0, 0, stage->width(), stage->height())); };
        auto near = [&] {
            const QRectF p = placed();
            return qAbs(p.x() - layout.x()) < 1 && qAbs(p.y() - layout.y()) < 1 && qAbs(p.width() - layout.width()) < 1
                   && qAbs(p.height() - layout.height()) < 1;
        };
        // The window reports its new size to the layout a little later; the check below says where it ended.
        const bool settled = QTest::qWaitFor(near, 20000);
        const QRectF p = placed();
        QVERIFY2(settled, qPrintable(QStringLiteral("%1,%2 %3x%4").arg(p.x()).arg(p.y()).arg(p.width()).arg(p.height())));
        QTRY_COMPARE(pager()->columns(), pages);
        w->resize(414, 736);
        QTRY_COMPARE(pager()->columns(), 1);
    }

    void cleanupTestCase()
    {
        app.reset();
    }
};

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
#include <memory>
