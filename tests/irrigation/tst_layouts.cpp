// The irrigation layouts on an offscreen window: each draws its screen without a QML error, and
// real clicks reach the models.
#include "Fixtures.h"

#include "irrigation/OntozoTable.h"
#include "irrigation/OntozoViewController.h"
#include "irrigation/Register.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/NavigationStack.h"
#include "ui/Switch.h"
#include "ui/Toolkit.h"

#include "ScreenWindow.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>

#include <memory>

// Puts screens on an offscreen QQuickView and checks them from the outside: the layout loads
// without QML warnings, the toolkit pieces found their models, and mouse clicks change those
// models. A test instantiates a screen by identifier, calls loadViewIfNeeded() and passes it to
// host(), which also hands over the warnings list. Clicks are aimed by finding the QML item whose
// model property is a given C++ object. Each test resets the view before the screen it draws goes
// away.
class TestLayouts : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQuickView> view;
    // Handed to showScreen() by host() and emptied by init(), so a warning from one data row
    // cannot fail the next.
    QList<QQmlError> warnings;

    // Shows the screen the way the program's window hosts one.
    void host(ui::Screen *screen)
    {
        view = showScreen(screen, ui::qmlFile(QStringLiteral("Otthon.Ui"), QStringLiteral("UiScreen.qml")), warnings);
        QVERIFY(view);
    }

    // Pieces of the toolkit (UiLabel, UiSwitch ...) whose model the layout did not find.
    QStringList piecesWithoutModel() const
    {
        QStringList missing;
        // findChildren() follows QObject parents. Items that are only visual children are not
        // reached this way, which is why the add row is looked for through childItems() further
        // down.
        for (QQuickItem *item : view->rootObject()->findChildren<QQuickItem *>()) {
            // The class name of a QML component begins with its file name and carries a generated
            // suffix, so the names are matched by their start and not as a whole.
            const QString type = QString::fromLatin1(item->metaObject()->className());
            const bool drawsAModel = item->metaObject()->indexOfProperty("model") >= 0;
            if (type.startsWith("Ui") && drawsAModel && !type.startsWith("UiTouchArea") && !type.startsWith("UiScreen")
                && !item->property("model").value<QObject *>())
                missing << type;
        }
        return missing;
    }

    // The centre of the piece that draws a model, in window coordinates.
    QPoint centreOf(QObject *model) const
    {
        for (QQuickItem *item : view->rootObject()->findChildren<QQuickItem *>()) {
            if (item->property("model").value<QObject *>() == model)
                return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        }
        // Marks a model that no item draws; the schedule button's test checks x() for it before it
        // clicks.
        return {-1, -1};
    }

private slots:
    void initTestCase()
    {
        // The types have to be known before the first layout loads, and registration lasts for the
        // whole process, so it is done once here and not in init().
        ui::registerToolkit();
        irrigation::registerScreens();
    }

    void init()
    {
        // A reachable controller with two entries, so the list has rows to draw. selectedRow
        // counts from 0: 1 is the second entry, Z2 at 6:20 for 15 minutes.
        core::AppState &state = fixtures::freshState();
        state.controllerOnline = true;
        state.statusDocument = fixtures::document(R"([["Z1","6:0","30"],["Z2","6:20","15"]])", "11010000");
        state.selectedRow = 1;
        warnings.clear();
    }

    // Runs after a test that returned early on a failed check too, so no window is carried into
    // the next one.
    void cleanup() { view.reset(); }

    void eachScreenDraws_data()
    {
        QTest::addColumn<QString>("identifier");
        // One data row for each identifier, so init() and cleanup() run between the screens and a
        // failure names the screen.
        for (const char *id : {"Ontozo", "OntozoKiBe", "OntozoTable", "OntozoBeallitasok", "OntozoOsszefoglalas"})
            QTest::newRow(id) << QString(id);
    }

    void eachScreenDraws()
    {
        QFETCH(QString, identifier);
        std::unique_ptr<ui::Screen> screen(ui::Layout::shared().instantiate(identifier));
        QVERIFY(screen);
        screen->loadViewIfNeeded();
        host(screen.get());
        // value(0) gives an empty error for an empty list, so the message can be built whether or
        // not there was a warning.
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.value(0).toString()));
        QCOMPARE(piecesWithoutModel(), QStringList());
        view.reset(); // before the screen it draws
    }

    void clickOnTheScheduleButton_pushesTheList()
    {
        auto *page = qobject_cast<irrigation::OntozoViewController *>(ui::Layout::shared().instantiate("Ontozo"));
        // The page is the root, at depth 1; the list pushed by the click makes it 2.
        ui::NavigationStack stack(page);
        page->loadViewIfNeeded();
        host(page);
        const QPoint button = centreOf(page->OntozoBeallitas());
        QVERIFY(button.x() >= 0);
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, button);
        QTRY_COMPARE(stack.depth(), 2);
        QCOMPARE(stack.topScreen()->identifier(), QString("OntozoTable"));
        view.reset();
    }

    // The add row's text, not only its "+", adds an entry.
    void clickOnTheAddRowsText_addsAnEntry()
    {
        std::unique_ptr<irrigation::OntozoTable> list(
            qobject_cast<irrigation::OntozoTable *>(ui::Layout::shared().instantiate("OntozoTable")));
        list->loadViewIfNeeded();
        host(list.get());
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(list->OntozoEdit()));
        QTRY_VERIFY(list->isEditing());
        // Counted in edit mode, so the add row is included and is the last. With the two entries
        // from init() this is 3.
        const int rows = int(list->table()->rows().size());
        QQuickItem *table = nullptr;
        for (QQuickItem *item : view->rootObject()->findChildren<QQuickItem *>()) {
            if (item->property("model").value<QObject *>() == list->table())
                table = item;
        }
        QVERIFY(table);
        // The last row's text, well right of its "+".
        const qreal rowHeight = table->property("rowHeight").toReal();
        // The middle of the last row: with 3 rows it lies 2.5 row heights down. This holds while
        // the rows are equally high and the list is not scrolled.
        const QPoint text = table->mapToScene(QPointF(table->width() * 0.6, (rows - 0.5) * rowHeight)).toPoint();
        // The rows' pieces are the list's items, not its children.
        const std::function<bool(QQuickItem *)> addRowDrawn = [&](QQuickItem *item) {
            // An item without these properties reads 0 for both, so only a piece of the last row
            // that already draws its edit control matches.
            if (item->property("index").toInt() == rows - 1 && item->property("editingStyle").toInt() == 2)
                return true;
            const QList<QQuickItem *> children = item->childItems();
            return std::any_of(children.begin(), children.end(), addRowDrawn);
        };
        // The list is in edit mode before its new row need be drawn, and a click sent earlier
        // could land on nothing.
        QTRY_VERIFY(addRowDrawn(table));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, text);
        // Leaving edit mode shows that the click on the text reached the add row.
        QTRY_VERIFY(!list->isEditing());
        // The add was sent; with no controller set it fails at once: the list keeps the controller's
        // rows and says so.
        QCOMPARE(int(list->table()->rows().size()), rows - 1);
        QCOMPARE(list->NemMentve()->text(), QString("Nincs hozzáadva az új időpont (a vezérlő nem válaszolt)"));
        view.reset();
    }

    void clickOnTheEditSwitch_showsTheAddRow()
    {
        std::unique_ptr<irrigation::OntozoTable> list(
            qobject_cast<irrigation::OntozoTable *>(ui::Layout::shared().instantiate("OntozoTable")));
        list->loadViewIfNeeded();
        host(list.get());
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(list->OntozoEdit()));
        QTRY_VERIFY(list->isEditing());
        QCOMPARE(list->table()->rows().last().text, QString("Új időpont hozzáadása"));
        QVERIFY(warnings.isEmpty());
        view.reset();
    }
};

// These tests show a window, so they need the GUI application that QTEST_MAIN creates.
QTEST_MAIN(TestLayouts)
#include "tst_layouts.moc"
