// The whole program on the offscreen platform against the simulated house on port 670: a real
// 2.2 s press on the gate button reaches the house as its exact query, nothing is polled during
// the hold, and the page later shows the gate's new state. The pages draw without a QML warning.
#include "AppWindow.h"
#include "HomesimProcess.h"
#include "QuickItems.h"

#include "core/AppState.h"
#include "pages/KozosViewController.h"
#include "pages/Kulso.h"
#include "shell/AppDelegate.h"
#include "shell/RootViewController.h"
#include "ui/Alert.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/PageContainer.h"
#include "ui/Spinner.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>

using core::AppState;

namespace {

const QString pollLine = QStringLiteral("GET /nuvra/nuvra.php HTTP/1.1");
const QString gateLine = QStringLiteral("GET /nuvra/nuvra.php?dt=light:I8 HTTP/1.1");

// A press as the hand makes it: longer than the two seconds a command needs.
constexpr int pressMs = 2200;


// The text of the visible row drawn at a point of the scene, if any.
QString rowAt(QQuickItem *root, QPointF scenePoint)
{
    for (QQuickItem *child : root->childItems()) {
        const QString found = rowAt(child, scenePoint);
        if (!found.isEmpty())
            return found;
    }
    const QVariant text = root->property("text");
    const bool inside = root->contains(root->mapFromScene(scenePoint));
    return text.isValid() && inside && root->isVisible() && root->opacity() > 0.5 ? text.toString() : QString();
}


// The visible controls (pieces that take input) whose area meets a rectangle of the scene.
QStringList controlsMeeting(QQuickItem *root, const QRectF &area)
{
    QStringList met;
    if (!root->isVisible())
        return met;
    const QRectF own = root->mapRectToScene(QRectF(0, 0, root->width(), root->height()));
    if (root->property("control").toBool() && own.intersects(area))
        met << QStringLiteral("%1 at %2,%3").arg(root->property("accessibleName").toString()).arg(own.x()).arg(own.y());
    for (QQuickItem *child : root->childItems())
        met << controlsMeeting(child, area);
    return met;
}

// Where each visible control inside the window is drawn, by its name and place in the tree.
QMap<QString, QRectF> controlRects(QQuickItem *root, const QRectF &window, const QString &path = QString())
{
    QMap<QString, QRectF> rects;
    if (!root->isVisible())
        return rects;
    const QRectF own = root->mapRectToScene(QRectF(0, 0, root->width(), root->height()));
    if (root->property("control").toBool() && own.intersects(window))
        rects.insert(path + u'/' + root->property("accessibleName").toString(), own);
    const QList<QQuickItem *> children = root->childItems();
    for (qsizetype i = 0; i < children.size(); ++i)
        rects.insert(controlRects(children[i], window, path + u'/' + QString::number(i)));
    return rects;
}

// A page's day card (a piece with a reading's chart and a title) drawn now.
bool visibleDayCard(QQuickItem *root)
{
    if (!root->isVisible())
        return false;
    if (!root->property("chart").toString().isEmpty() && root->property("title").isValid())
        return true;
    const QList<QQuickItem *> children = root->childItems();
    return std::any_of(children.begin(), children.end(), visibleDayCard);
}

} // namespace

class PagesWindowTest : public QObject
{
    Q_OBJECT

    HomesimProcess house;
    QTemporaryFile settings;
    std::unique_ptr<shell::AppDelegate> app;
    std::unique_ptr<QPointingDevice> finger; // QtTest hands it over: ours to delete

    ui::PageContainer *pager() { return app->rootViewController()->pageViewController; }

    // The controller's alert, shown on the current page, covers none of its controls.
    void checkAlertCoversNoControl()
    {
        ui::AlertCenter::shared().show(QStringLiteral("Sikertelen Zuhany beállítás!"));
        QQuickItem *banner = itemNamed(app->window()->contentItem(), QStringLiteral("alertBanner"));
        QVERIFY(banner);
        QTRY_VERIFY(banner->isVisible());
        const QRectF area = banner->mapRectToScene(QRectF(0, 0, banner->width(), banner->height()));
        const QStringList covered = controlsMeeting(app->window()->contentItem(), area);
        ui::AlertCenter::shared().clear();
        QVERIFY2(covered.isEmpty(), qPrintable(covered.join(", ")));
    }
    qsizetype polls() const { return house.logLines().count(pollLine); }

private slots:
    void initTestCase()
    {
        QTest::failOnWarning(QRegularExpression("qrc:/"));
        finger.reset(QTest::createTouchDevice());
        QVERIFY(house.start({"--controller-port", "670", "--no-drift"}));
        app = launchAppWindow(settings, house.directoryPort());
        QVERIFY(app);
    }

    void longPressOnTheGate_reachesTheHouse_andThePageShowsTheNewState()
    {
        auto *page = qobject_cast<pages::Kulso *>(pager()->currentPage());
        QVERIFY(page);
        // Once the house answers, the page's next refresh shows it as reachable, and the gate's state.
        QTRY_VERIFY_WITH_TIMEOUT(page->ConnectionImage()->isHidden() && page->Kapu1()->isEnabled()
                                     && page->Kapu1()->picture().name() != QLatin1String("ismeretlen.png"),
                                 10000);
        const bool wasLocked = AppState::shared().gateLocked;
        const QString before = wasLocked ? QStringLiteral("lakatbe2.png") : QStringLiteral("lakat2ki.png");
        const QString after = wasLocked ? QStringLiteral("lakat2ki.png") : QStringLiteral("lakatbe2.png");
        QCOMPARE(page->Kapu1()->picture().name(), before);

        QQuickItem *gate = pieceOf(app->window()->contentItem(), page->Kapu1());
        QVERIFY(gate);
        const QPoint centre = gate->mapToScene(QPointF(gate->width() / 2, gate->height() / 2)).toPoint();

        // Pressed just after a poll went out, so no poll is on its way when the hold starts.
        const qsizetype pollsBefore = polls();
        QTRY_VERIFY_WITH_TIMEOUT(polls() > pollsBefore, 5000);
        QTest::touchEvent(app->window(), finger.get()).press(0, centre);
        QTest::qWait(pressMs);
        QVERIFY(!page->OKLabel()->isHidden());
        QTest::touchEvent(app->window(), finger.get()).release(0, centre);
        QVERIFY(page->OKLabel()->isHidden());
        QVERIFY(page->KulsoSpiner()->isAnimating());
        QVERIFY(!page->Kapu1()->isEnabled() && !page->Riaszto()->isEnabled() && !page->Kamera()->isEnabled());
        QVERIFY(page->myTimer2);

        QStringList atHoldEnd;
        connect(page->myTimer2.data(), &ui::Timer::fired, this, [&] { atHoldEnd = house.logLines(); });
        QTRY_VERIFY_WITH_TIMEOUT(!atHoldEnd.isEmpty(), 10000);
        QCOMPARE(atHoldEnd.count(gateLine), 1);
        QCOMPARE(atHoldEnd.last(), gateLine); // nothing after the command while holding
        QVERIFY(!page->KulsoSpiner()->isAnimating());

        QTRY_COMPARE_WITH_TIMEOUT(page->Kapu1()->picture().name(), after, 5000);
        QCOMPARE(pieceOf(app->window()->contentItem(), page->Kapu1()), gate);
        QVERIFY(house.logLines().mid(atHoldEnd.size()).contains(pollLine));
        checkAlertCoversNoControl();
    }

    // The indoor page's wheel opens with "Háló" under its lens, where the user reads it.
    void indoorWheel_showsHaloUnderTheLens()
    {
        QVERIFY(pager()->turnPage(ui::PageContainer::Direction::Forward));
        auto *page = qobject_cast<pages::KozosViewController *>(pager()->currentPage());
        QVERIFY(page);
        QTRY_VERIFY(page->isInWindow());
        QQuickItem *wheel = pieceOf(app->window()->contentItem(), page->Lampak());
        QVERIFY(wheel);
        const QPointF lens = wheel->mapToScene(QPointF(wheel->width() / 2, wheel->height() / 2));
        QTRY_VERIFY(rowAt(wheel, lens) == QStringLiteral("Háló"));
    }

    // Every page of the pager draws from its layout without a warning (failOnWarning above),
    // and the alert leaves every control uncovered.
    void everyPageDraws()
    {
        checkAlertCoversNoControl();
        for (const char *id : {"Ontozo", "Medence"}) {
            QVERIFY(pager()->turnPage(ui::PageContainer::Direction::Forward));
            QCOMPARE(pager()->currentPage()->identifier(), QString(id));
            QTRY_VERIFY(pager()->currentPage()->isInWindow());
            checkAlertCoversNoControl();
        }
    }

    // What the page says of the house never moves a control: every page's controls are where they
    // were, online, raining and with the controller unreachable.
    void controlsStayPut_online_raining_offline()
    {
        QQuickItem *root = app->window()->contentItem();
        const QRectF window(0, 0, app->window()->width(), app->window()->height());
        QCOMPARE(house.control("fault=none&rain=0").status, 200);
        while (pager()->turnPage(ui::PageContainer::Direction::Reverse)) {
        }
        QSignalSpy frames(app->window(), &QQuickWindow::frameSwapped);
        // Laid out and drawn: a frame asked for now comes after every pending layout.
        const auto settled = [&] {
            frames.clear();
            app->window()->update();
            return frames.wait(5000);
        };
        for (int i = 0; i < 4; ++i) {
            ui::Screen *page = pager()->currentPage();
            auto *words = page->property("Kapcsolat").value<ui::Label *>();
            QVERIFY(words);
            QTRY_VERIFY_WITH_TIMEOUT(words->isHidden() && !AppState::shared().raining, 10000);
            QVERIFY(settled());
            const QMap<QString, QRectF> online = controlRects(root, window);
            QVERIFY(!online.isEmpty());
            // No history is kept here: no day card, and a reading is no button to a chart.
            QVERIFY2(std::none_of(online.keyBegin(), online.keyEnd(),
                                  [](const QString &k) { return k.contains("hőmérséklet") || k.contains("Légnyomás"); }),
                     qPrintable(online.keys().join(", ")));
            QVERIFY(!visibleDayCard(root));

            QCOMPARE(house.control("rain=1").status, 200);
            QTRY_VERIFY_WITH_TIMEOUT(AppState::shared().raining, 10000);
            if (auto *rain = page->property("Eso").value<ui::Label *>())
                QTRY_VERIFY_WITH_TIMEOUT(!rain->isHidden(), 10000);
            QVERIFY(settled());
            QCOMPARE(controlRects(root, window), online);

            QCOMPARE(house.control("fault=drop").status, 200);
            QTRY_VERIFY_WITH_TIMEOUT(!words->isHidden(), 20000);
            QVERIFY(settled());
            QCOMPARE(controlRects(root, window), online);

            QCOMPARE(house.control("fault=none&rain=0").status, 200);
            if (i < 3)
                QVERIFY(pager()->turnPage(ui::PageContainer::Direction::Forward));
        }
    }

    void cleanupTestCase()
    {
        app.reset();
    }
};

QTEST_MAIN(PagesWindowTest)
#include "tst_pages_window.moc"
#include <memory>
