// The QML pieces on an offscreen window: they load cleanly, draw their models, and route real
// touches and mouse clicks to them.

#include "ui/Alert.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/LongPressRecognizer.h"
#include "ui/ScrollView.h"
#include "ui/SegmentedControl.h"
#include "ui/Spinner.h"
#include "ui/Switch.h"
#include "ui/TableView.h"
#include "ui/Toolkit.h"
#include "ui/WheelPicker.h"

#include "ui/Layout.h"
#include "ui/Screen.h"

#include <QElapsedTimer>
#include <QtMath>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

class Lamps : public ui::PickerDataSource
{
public:
    int numberOfComponents(ui::WheelPicker *) override { return 1; }
    // Row 600 is the middle, so the longest turn in the tests, 30 rows either way, stays far from
    // both ends.
    int numberOfRows(ui::WheelPicker *, int) override { return 1200; }
    // Titles repeat every seven rows: 600 and 607 both read "5". The tests therefore compare row
    // numbers, not titles.
    QString titleForRow(ui::WheelPicker *, int row, int) override { return QString::number(row % 7); }
};

class Rows : public ui::TableDataSource
{
public:
    QList<int> chosen;
    QList<int> deleted;
    // A test that changes this must call reloadData for the table to notice, and put 2 back for
    // the tests that follow.
    int count = 2;
    int numberOfRows(ui::TableView *) override { return count; }
    void didSelectRow(ui::TableView *, int row) override { chosen.append(row); }
    // Only records the row. The count stays as it is, so the table shows the same rows after a
    // confirmed deletion.
    void commitEditingStyle(ui::TableView *, ui::EditingStyle style, int row) override
    {
        if (style == ui::EditingStyle::Delete)
            deleted.append(row);
    }
    // Takes a cell the table has finished with, and makes a new one only when there is none. The
    // table is the parent of a new cell.
    ui::TableCell *cellForRow(ui::TableView *t, int row) override
    {
        auto *cell = t->dequeueReusableCell("cell");
        if (!cell)
            cell = new ui::TableCell("cell", t);
        // Set for reused cells as well, which still carry the text of their earlier row. Row 0
        // reads "1. Időpont".
        cell->textLabel()->setText(QStringLiteral("%1. Időpont").arg(row + 1));
        return cell;
    }
};

class TouchTest : public QObject
{
    Q_OBJECT

    // The models the page draws.
    ui::Label label;
    // The models are shared by all the tests, which run in the order they are declared, so a test
    // that changes one has to restore what later ones rely on.
    ui::Button button;
    ui::Switch switch_;
    ui::SegmentedControl segmented;
    ui::WheelPicker picker;
    ui::Spinner spinner;
    ui::ImageView image;
    ui::TableView table;
    ui::ScrollView scroll;
    Lamps lamps;
    Rows rows;

    // Declared after the models and therefore destroyed before them, so the page does not outlive
    // the objects it draws.
    std::unique_ptr<QQuickView> view;
    QList<QQmlError> qmlWarnings;
    std::unique_ptr<QPointingDevice> touchscreen; // QtTest hands it over: ours to delete

    // Finds a piece by its objectName in the loaded page; a name that is not there gives null.
    QQuickItem *item(const char *name) { return view->rootObject()->findChild<QQuickItem *>(name); }
    // A point of a piece, as a fraction of its size.
    QPoint pointIn(const char *name, double fx, double fy)
    {
        QQuickItem *i = item(name);
        Q_ASSERT(i);
        // Scene coordinates are the window's own, which is what the simulated clicks and touches
        // take.
        return i->mapToScene(QPointF(i->width() * fx, i->height() * fy)).toPoint();
    }
    QPoint centreOf(const char *name) { return pointIn(name, 0.5, 0.5); }

private slots:
    void initTestCase()
    {
        ui::registerToolkit();
        touchscreen.reset(QTest::createTouchDevice());
        label.setText("Szia");
        segmented.setTitles({"Ki", "Be"});
        picker.setDataSource(&lamps);
        // The wheel tests count their turns from this row.
        picker.selectRow(600, 0, false);
        table.setDataSource(&rows);
        table.reloadData();
        scroll.setMaximumZoomScale(4);
        scroll.setContentSize(QSizeF(1280, 960));
        QImage frame(64, 48, QImage::Format_RGB888);
        frame.fill(Qt::red);
        image.setImage(ui::Image(frame));

        view = std::make_unique<QQuickView>();
        // Connected before the page is loaded, so that warnings raised during loading are caught
        // for the first test to check.
        connect(view->engine(), &QQmlEngine::warnings, this, [this](const QList<QQmlError> &w) { qmlWarnings += w; });
        // Initial properties have to be set before setSource to be there when the page's bindings
        // are first evaluated. The page gets pointers; the models remain members of this class.
        view->setInitialProperties({{"models", QVariantMap{
            {"label", QVariant::fromValue(&label)}, {"button", QVariant::fromValue(&button)},
            {"switch_", QVariant::fromValue(&switch_)}, {"segmented", QVariant::fromValue(&segmented)},
            {"picker", QVariant::fromValue(&picker)}, {"spinner", QVariant::fromValue(&spinner)},
            {"image", QVariant::fromValue(&image)}, {"table", QVariant::fromValue(&table)},
            {"scroll", QVariant::fromValue(&scroll)}}}});
        view->setSource(QUrl::fromLocalFile(OTTHON_SOURCE_DIR "/tests/ui/tst_pieces.qml"));
        QCOMPARE(view->status(), QQuickView::Ready);
        view->show();
        // The tests grab the window's picture and send it input, so it must really be exposed
        // before the first one starts.
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }

    void pieces_loadAndDrawTheirModels()
    {
        QVERIFY2(qmlWarnings.isEmpty(), qPrintable(qmlWarnings.value(0).toString()));
        const QImage shot = view->grabWindow();
        QVERIFY(!shot.isNull());
        auto *spinnerItem = view->rootObject()->findChild<QQuickItem *>("spinner");
        QVERIFY(!spinnerItem->isVisible()); // stopped: hidden
        // The item follows its model directly: visibility is checked with no event processing in
        // between.
        spinner.startAnimating();
        QVERIFY(spinnerItem->isVisible());
        label.setHidden(true);
        QVERIFY(!item("label")->isVisible());
        label.setHidden(false);
        // The model takes radians and the item holds degrees, so a quarter turn of pi/2 must
        // arrive as 90.
        label.setRotation(M_PI / 2);
        QCOMPARE(item("label")->rotation(), 90.0);
        label.setRotation(0);

        // The decoded frame is drawn (red), not the empty named picture.
        QCOMPARE(view->grabWindow().pixelColor(centreOf("image")), QColor(Qt::red));
    }

    // A frame set while the window shows the view waits for its draw until the scene has taken it.
    void frame_awaitsItsDrawUntilTheSceneTakesIt()
    {
        ui::ImageView unseen;
        QImage frame(64, 48, QImage::Format_RGB888);
        frame.fill(Qt::blue);
        unseen.setImage(ui::Image(frame));
        QVERIFY(!unseen.frameAwaitsDraw()); // nothing draws it: nothing to wait for

        image.setImage(ui::Image(frame));
        // Nothing has been rendered since setImage, so the frame must still be waiting. The wait
        // that follows runs the event loop, which lets the window draw it.
        QVERIFY(image.frameAwaitsDraw());
        QVERIFY(QTest::qWaitFor([&] { return !image.frameAwaitsDraw(); }, 10000));
        QCOMPARE(view->grabWindow().pixelColor(centreOf("image")), QColor(Qt::blue));
        // Puts back the red frame that the page started with.
        frame.fill(Qt::red);
        image.setImage(ui::Image(frame));
        QVERIFY(image.frameAwaitsDraw());
        QVERIFY(QTest::qWaitFor([&] { return !image.frameAwaitsDraw(); }, 10000));
    }

    void wheel_userDragStopsOnARow_reported()
    {
        QSignalSpy chosen(&picker, &ui::WheelPicker::rowSelected);
        const QPoint from = centreOf("picker");
        QTest::touchEvent(view.get(), touchscreen.get()).press(0, from);
        // Seven moves of 10 points, about one display frame apart, make a drag of 70 points
        // upwards.
        for (int dy = 10; dy <= 70; dy += 10) {
            QTest::qWait(16);
            QTest::touchEvent(view.get(), touchscreen.get()).move(0, from - QPoint(0, dy));
        }
        QTest::qWait(200); // the finger rests before it lifts: no flick
        QTest::touchEvent(view.get(), touchscreen.get()).release(0, from - QPoint(0, 70));
        // The wheel may still be settling after the finger lifts, and it must report one row for
        // the whole drag, not one for each row passed.
        QTRY_COMPARE_WITH_TIMEOUT(chosen.count(), 1, 5000);
        const int row = chosen.first().first().toInt();
        // At 30 points a row, 70 points are about 2.3 rows. The check allows 601 to 605, since the
        // other test pins down the exact rows.
        QVERIFY2(row > 600 && row < 606, qPrintable(QString::number(row)));
        QCOMPARE(picker.selectedRow(0), row);
    }

    // Turns in rows from row 600; the wheel is 150 points high with five rows: 30 points a row.
    void wheel_tapsDragsAndNotchesLandOnTheirRows_data()
    {
        QTest::addColumn<QString>("how");
        // The unit depends on "how": rows from the lens for a tap, points for a drag, and wheel
        // steps for the notches. A negative drag or notch leads to higher rows.
        QTest::addColumn<int>("amount");
        QTest::addColumn<int>("row");
        QTest::newRow("tap on the row below the lens") << "tap" << 1 << 601;
        QTest::newRow("tap two rows above") << "tap" << -2 << 598;
        QTest::newRow("tap on the lens") << "tap" << 0 << 600;
        QTest::newRow("drag up two rows") << "drag" << -60 << 602;
        // 42 points are 1.4 rows, which settles to one; dragging down goes back, so 599.
        QTest::newRow("drag down 1.4 rows") << "drag" << 42 << 599;
        // 138 points are 4.6 rows, which settles to five.
        QTest::newRow("drag up 4.6 rows") << "drag" << -138 << 605;
        QTest::newRow("30 quick notches towards the user") << "notches" << -30 << 630;
        QTest::newRow("30 quick notches away") << "notches" << 30 << 570;
        // Seven half notches make 3.5: three whole rows are turned and the remaining half is not
        // enough for a fourth.
        QTest::newRow("half notches add up") << "halfNotches" << -7 << 603;
    }
    void wheel_tapsDragsAndNotchesLandOnTheirRows()
    {
        QFETCH(QString, how);
        QFETCH(int, amount);
        QFETCH(int, row);
        // Every case starts from the same row, wherever the previous one left the shared picker.
        picker.selectRow(600, 0, false);
        const QPoint lens = centreOf("picker");
        const auto notch = [&](int angle) {
            // An ordinary mouse wheel: an angle only, with no pixel distance and no scroll phase.
            // One full notch is 120.
            QWheelEvent e(lens, view->mapToGlobal(lens), {}, QPoint(0, angle), Qt::NoButton, {}, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(view.get(), &e);
        };
        if (how == "tap") {
            QTest::mouseClick(view.get(), Qt::LeftButton, {}, lens + QPoint(0, amount * 30));
        } else if (how == "drag") {
            QTest::mousePress(view.get(), Qt::LeftButton, {}, lens);
            // Ten steps make it a drag and not one jump. The integer division shortens the steps
            // between, but the tenth lands on the full amount.
            for (int step = 1; step <= 10; ++step)
                QTest::mouseMove(view.get(), lens + QPoint(0, amount * step / 10));
            QTest::mouseRelease(view.get(), Qt::LeftButton, {}, lens + QPoint(0, amount));
        } else {
            const int angle = how == "notches" ? 120 : 60;
            for (int i = 0; i < qAbs(amount); ++i)
                notch(amount < 0 ? -angle : angle); // sent back to back, faster than any animation
        }
        QTRY_COMPARE(picker.selectedRow(0), row);
    }

    void table_tapChoosesARow_editControlsCommit()
    {
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, pointIn("table", 0.5, 0.2));
        // The list must hold this one tap, so no earlier test may leave a chosen row behind.
        QTRY_COMPARE(rows.chosen, QList<int>{0});

        table.setEditing(true, true);
        table.reloadData();
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, pointIn("table", 0.08, 0.2)); // the red minus
        QTest::qWait(50);
        QVERIFY(rows.deleted.isEmpty()); // the confirmation button comes first
        // The same height as the minus, but at the right edge, where the confirmation button has
        // appeared.
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, pointIn("table", 0.95, 0.2));
        QTRY_COMPARE(rows.deleted, QList<int>{0});
        table.setEditing(false, false);
    }

    // A reload keeps where the list was scrolled; the row just worked on stays in view.
    void table_reloadKeepsTheScrollPosition()
    {
        QQuickItem *list = nullptr;
        // Looked up by class name because QQuickListView is not a public Qt class.
        for (QQuickItem *child : item("table")->findChildren<QQuickItem *>()) {
            if (child->inherits("QQuickListView"))
                list = child;
        }
        QVERIFY(list);
        // Forty rows make the list long enough to be scrolled to 600.
        rows.count = 40;
        table.reloadData();
        list->setProperty("contentY", 600.0);
        table.reloadData();
        QCOMPARE(list->property("contentY").toDouble(), 600.0);
        table.setEditing(true, true);
        table.reloadData(); // edit mode on: nothing moves either
        QCOMPARE(list->property("contentY").toDouble(), 600.0);
        table.setEditing(false, false);

        // The user chose row 30, far below; after the reload that follows, it is in view.
        table.selectByUser(30);
        table.reloadData();
        const double rowHeight = item("table")->property("rowHeight").toDouble();
        const double top = list->property("contentY").toDouble();
        // Row 30 reaches from 30 to 31 row heights, and both edges must lie within the visible
        // part, with one point allowed for rounding.
        QVERIFY2(30 * rowHeight >= top - 1 && 31 * rowHeight <= top + list->height() + 1, qPrintable(QString::number(top)));
        // Back to the two rows at the top that the other tests expect.
        rows.count = 2;
        rows.chosen.clear();
        table.reloadData();
        list->setProperty("contentY", 0.0);
    }

    void screenHost_brokenLayoutIsReported()
    {
        ui::Layout::shared().registerScreen<ui::Screen>("Hibas", QUrl("qrc:/nincs/Hibas.qml"));
        std::unique_ptr<ui::Screen> broken(ui::Layout::shared().instantiate("Hibas"));
        // Loading the screen itself succeeds; the missing layout shows only when UiScreen.qml
        // tries to draw it.
        broken->loadViewIfNeeded();
        QSignalSpy failed(&ui::Layout::shared(), &ui::Layout::layoutFailed);
        QQuickView host;
        host.setInitialProperties({{"screen", QVariant::fromValue(broken.get())}});
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Hibas.qml"));
        host.setSource(ui::qmlFile(QStringLiteral("Otthon.Ui"), QStringLiteral("UiScreen.qml")));
        // Compared without waiting, so the failure must be reported while setSource runs.
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().toString(), QStringLiteral("Hibas"));
    }

    void longPress_realTouchHeldPastTwoSeconds_beganThenEnded()
    {
        QList<int> states;
        QElapsedTimer held;
        // -1 stands for not begun, as an elapsed time cannot be negative.
        qint64 beganAt = -1;
        auto *lp = new ui::LongPressRecognizer(&button, [&](ui::GestureRecognizer *r) {
            states.append(r->state());
            if (r->state() == ui::GestureRecognizer::Began)
                beganAt = held.elapsed();
        });
        button.addGestureRecognizer(lp);
        const QPoint at = centreOf("button");

        // Started before the press, so the measured time includes the whole hold.
        held.start();
        QTest::touchEvent(view.get(), touchscreen.get()).press(0, at);
        QTRY_VERIFY_WITH_TIMEOUT(beganAt >= 0, 5000);
        QVERIFY(beganAt >= 2000);
        // Waits only for what is left of the 2.2 s; the lower bound of 0 covers a slow run in
        // which that time has already passed.
        QTest::qWait(qMax<qint64>(0, 2200 - held.elapsed())); // the finger stays down 2.2 s
        // A finger trembles: moving 3 and 2 points must not break off the hold.
        QTest::touchEvent(view.get(), touchscreen.get()).move(0, at + QPoint(3, 2));
        QTest::touchEvent(view.get(), touchscreen.get()).release(0, at + QPoint(3, 2));
        QTRY_VERIFY(states.contains(ui::GestureRecognizer::Ended));
        QCOMPARE(states.first(), int(ui::GestureRecognizer::Began));
        QCOMPARE(states.last(), int(ui::GestureRecognizer::Ended));
        // Taken off the shared button before the later tests tap it.
        delete lp;
    }

    void mouseClicks_reachButtonSwitchAndSegments()
    {
        QSignalSpy tapped(&button, &ui::Button::tapped);
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf("button"));
        QTRY_COMPARE(tapped.count(), 1);

        QSignalSpy toggled(&switch_, &ui::Switch::valueChanged);
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf("switch"));
        QTRY_COMPARE(toggled.count(), 1);
        QVERIFY(switch_.isOn());

        button.setEnabled(false);
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf("button"));
        // A stray tap needs time to arrive; without the wait the unchanged count would prove
        // nothing.
        QTest::qWait(50);
        QCOMPARE(tapped.count(), 1);
        button.setEnabled(true);

        // A disabled control that knows why says so when tapped, and nothing reaches its model.
        switch_.setEnabled(false);
        switch_.setDisabledReason("Előbb kapcsolja be az öntözést");
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf("switch"));
        QTRY_COMPARE(item("switch")->property("hintShown").toString(), QString("Előbb kapcsolja be az öntözést"));
        QCOMPARE(toggled.count(), 1);
        // Above every neighbour and inside the window, however narrow it is.
        auto *bubble = item("switch")->property("hintBubble").value<QQuickItem *>();
        QVERIFY(bubble && bubble->isVisible());
        // The bubble hangs from the window's content item and not from the switch, so no
        // neighbouring piece can cover it.
        QCOMPARE(bubble->parentItem(), view->contentItem());
        const QRectF drawn = bubble->mapRectToScene(QRectF(0, 0, bubble->width(), bubble->height()));
        QVERIFY2(QRectF(0, 0, view->width(), view->height()).contains(drawn), qPrintable(QString::number(drawn.right())));
        // The hint goes away by itself, with no second tap.
        QTRY_COMPARE_WITH_TIMEOUT(item("switch")->property("hintShown").toString(), QString(), 5000);
        switch_.setEnabled(true);
        switch_.setDisabledReason(QString());
    }

    // Tab reaches the controls, Space on a button acts as a tap.
    void keyboard_tabFocusesAControl_spaceActivatesIt()
    {
        // Key focus counts as active only in an active window, so without this hasActiveFocus
        // would stay false.
        view->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
        QSignalSpy tapped(&button, &ui::Button::tapped);
        // Stops as soon as the button has the focus. The limit of eight lets the test fail instead
        // of going round for ever.
        for (int i = 0; i < 8 && !item("button")->hasActiveFocus(); ++i)
            QTest::keyClick(view.get(), Qt::Key_Tab);
        QVERIFY(item("button")->hasActiveFocus());
        QVERIFY(!item("label")->property("activeFocusOnTab").toBool()); // a reading is no stop
        QTest::keyClick(view.get(), Qt::Key_Space);
        QTRY_COMPARE(tapped.count(), 1);
    }

    // A held Space repeats as release and press pairs that are not all marked as repeats: still one
    // press, so a hold control's hold completes.
    void keyboard_heldSpaceIsOneHold()
    {
        view->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
        QList<int> states;
        auto *lp = new ui::LongPressRecognizer(&button, [&](ui::GestureRecognizer *r) { states.append(r->state()); });
        button.addGestureRecognizer(lp);
        for (int i = 0; i < 8 && !item("button")->hasActiveFocus(); ++i)
            QTest::keyClick(view.get(), Qt::Key_Tab);
        QVERIFY(item("button")->hasActiveFocus());
        QElapsedTimer held;
        held.start();
        QTest::keyPress(view.get(), Qt::Key_Space);
        // Longer than the two seconds a long press needs, so the hold can complete only if the
        // pairs are joined into one press.
        while (held.elapsed() < 2500) {
            QTest::qWait(30); // a typical repeat rate
            // The release and the next press follow with no wait between them, which is what sets
            // a repeat apart from the final release below.
            QTest::keyRelease(view.get(), Qt::Key_Space);
            QTest::keyPress(view.get(), Qt::Key_Space);
        }
        QTest::keyRelease(view.get(), Qt::Key_Space);
        QTRY_VERIFY(states.contains(ui::GestureRecognizer::Ended));
        // An exact list: a hold that started over at a repeat would add further states.
        QCOMPARE(states, QList<int>({ui::GestureRecognizer::Began, ui::GestureRecognizer::Ended}));
        delete lp;
    }

    void alert_drawnOverEverything()
    {
        QImage before = view->grabWindow();
        ui::AlertCenter::shared().show("Sikertelen Zuhany beállítás!");
        QImage during = view->grabWindow();
        QVERIFY(before != during);
        // The centre is shared, so an alert left showing would stay over the page.
        ui::AlertCenter::shared().clear();
    }
};

QTEST_MAIN(TouchTest)
#include "tst_touch.moc"
#include <memory>
