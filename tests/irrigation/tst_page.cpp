// The irrigation page: rain and connection pictures, its buttons' enabling, and the screens they open.
#include "ScreenTest.h"

#include "irrigation/OntozoViewController.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

#include <QtTest>

using irrigation::OntozoViewController;

class TestPage : public ScreenTest
{
    Q_OBJECT

    OntozoViewController *page = nullptr;

    void open()
    {
        page = qobject_cast<OntozoViewController *>(openPage(core::AppState::shared().statusDocument));
        QVERIFY(page);
    }

    static void tap(ui::View *view)
    {
        view->touchBegan(QPointF(1, 1));
        view->touchEnded(QPointF(1, 1), true);
    }

private slots:
    void drawsConnectionAndRain_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("raining");
        QTest::addColumn<bool>("switchingEnabled");
        QTest::newRow("unreachable, dry") << false << false << false;
        QTest::newRow("unreachable, raining") << false << true << false;
        QTest::newRow("reachable, raining") << true << true << false;
        QTest::newRow("reachable, dry") << true << false << true;
    }

    void drawsConnectionAndRain()
    {
        QFETCH(bool, online);
        QFETCH(bool, raining);
        QFETCH(bool, switchingEnabled);
        core::AppState::shared().controllerOnline = online;
        core::AppState::shared().raining = raining;
        open();
        QCOMPARE(page->ConnectionImage()->isHidden(), online);
        // Offline in words as well (no status yet: the house is being looked for).
        QCOMPARE(page->Kapcsolat()->isHidden(), online);
        if (!online)
            QCOMPARE(page->Kapcsolat()->text(), QString("Kapcsolódás a házhoz…"));
        QCOMPARE(page->RainImage()->isHidden(), !raining);
        QCOMPARE(page->OntozoOsszefoglalas()->isEnabled(), online);
        QCOMPARE(page->OntozoBeallitas()->isEnabled(), online);
        QCOMPARE(page->OntozoBeKi()->isEnabled(), switchingEnabled);
        QCOMPARE(page->Hatterkep, QString("sprinkler_systems.png"));
        QCOMPARE(page->background().name(), QString("sprinkler_systems.png"));
    }

    void refresh_followsTheState_unlessCommandBusy()
    {
        core::AppState &state = core::AppState::shared();
        state.controllerOnline = true;
        open();
        QVERIFY(page->refTimer);
        QCOMPARE(page->refTimer->interval(), 1.0);
        QVERIFY(page->refTimer->repeats());

        state.raining = true;
        state.commandBusy = true;
        page->rtimer(page->refTimer);
        QVERIFY(page->RainImage()->isHidden());
        QVERIFY(page->OntozoBeKi()->isEnabled());

        state.commandBusy = false;
        QSignalSpy fired(page->refTimer.data(), &ui::Timer::fired);
        QVERIFY(fired.wait(5000)); // the page's own timer redraws it
        QVERIFY(!page->RainImage()->isHidden());
        QVERIFY(!page->OntozoBeKi()->isEnabled());
    }

    void buttonsPushTheirScreens_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("screen");
        QTest::newRow("summary") << "OntozoOsszefoglalas" << "OntozoOsszefoglalas";
        QTest::newRow("schedule") << "OntozoBeallitas" << "OntozoTable";
        QTest::newRow("switching") << "OntozoBeKi" << "OntozoKiBe";
    }

    void buttonsPushTheirScreens()
    {
        QFETCH(QString, button);
        QFETCH(QString, screen);
        core::AppState::shared().controllerOnline = true;
        core::AppState::shared().statusDocument = fixtures::document("null");
        open();
        tap(page->property(button.toLatin1()).value<ui::Button *>());
        QCOMPARE(stack->depth(), 2);
        QCOMPARE(stack->topScreen()->identifier(), screen);
    }

    void disabledButtonOpensNothing()
    {
        core::AppState::shared().controllerOnline = true;
        core::AppState::shared().raining = true;
        open();
        tap(page->OntozoBeKi());
        QCOMPARE(stack->depth(), 1);
    }
};

QTEST_GUILESS_MAIN(TestPage)
#include "tst_page.moc"
