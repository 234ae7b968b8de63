// The irrigation page: the day in words, rain and connection pictures, its buttons' enabling, and the
// screens they open.
#include "ScreenTest.h"

#include "irrigation/OntozoViewController.h"
#include "irrigation/Today.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

#include <QSignalSpy>
#include <QTest>

using irrigation::OntozoViewController;

// Drives the irrigation page without a window: a test writes to the shared application state,
// opens the page and compares its labels, pictures and buttons with that state. What is set before
// open() is drawn on loading; later changes reach the page through INIT() or its timer. Buttons
// are pressed by calling their touch handlers, and the navigation stack then tells which screen
// came up. The day's wording is checked on the functions that build it and on the page's labels.
class TestPage : public ScreenTest
{
    Q_OBJECT

    OntozoViewController *page = nullptr;

    // Opens the page on the status document already in the shared state, so a test that needs a
    // certain document has to store it there first.
    void open()
    {
        page = qobject_cast<OntozoViewController *>(openPage(core::AppState::shared().statusDocument));
        QVERIFY(page);
    }

    // Begins and ends a touch at one point directly on the view. No window is needed, and whether
    // the button is enabled is left for the view itself to respect.
    static void tap(ui::View *view)
    {
        view->touchBegan(QPointF(1, 1));
        view->touchEnded(QPointF(1, 1), true);
    }

private slots:
    // The four combinations of connection and rain. Manual switching is allowed in just one of
    // them, reachable and dry.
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
        // Both values have to be in place before open(), because the page is compared as it stands
        // right after loading, with no refresh in between.
        core::AppState::shared().controllerOnline = online;
        core::AppState::shared().raining = raining;
        open();
        // The picture stands for a lost connection, so it is hidden when the controller is online.
        QCOMPARE(page->ConnectionImage()->isHidden(), online);
        // Offline in words as well (no status yet: the house is being looked for).
        QCOMPARE(page->Kapcsolat()->isHidden(), online);
        // Online the label is hidden, so its text is compared only when it shows.
        if (!online)
            QCOMPARE(page->Kapcsolat()->text(), QString("Kapcsolódás a házhoz…"));
        QCOMPARE(page->RainImage()->isHidden(), !raining);
        QCOMPARE(page->Eso()->isHidden(), !raining);
        // The summary and schedule buttons depend on the connection alone; rain greys only the
        // switching button.
        QCOMPARE(page->OntozoOsszefoglalas()->isEnabled(), online);
        QCOMPARE(page->OntozoBeallitas()->isEnabled(), online);
        QCOMPARE(page->OntozoBeKi()->isEnabled(), switchingEnabled);
        // A greyed button says why when tapped; an enabled one has nothing to say.
        for (const ui::Button *button : {page->OntozoOsszefoglalas(), page->OntozoBeallitas(), page->OntozoBeKi()})
            QCOMPARE(button->disabledReason().isEmpty(), button->isEnabled());
        // Online, rain is the only thing that greys the switching button, so its reason has to
        // speak of the rain.
        if (online && raining)
            QCOMPARE(page->OntozoBeKi()->disabledReason(), QString("Eső idején a kézi kapcsolás szünetel"));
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
        // Calls the timer's handler directly, so the busy case needs no waiting. While commandBusy
        // is set the page keeps its old picture: no rain, and switching still enabled.
        page->rtimer(page->refTimer);
        QVERIFY(page->RainImage()->isHidden());
        QVERIFY(page->OntozoBeKi()->isEnabled());

        state.commandBusy = false;
        // With commandBusy cleared, the next firing has to bring in the rain set above; nothing
        // else is called to redraw the page.
        QSignalSpy fired(page->refTimer.data(), &ui::Timer::fired);
        QVERIFY(fired.wait(5000)); // the page's own timer redraws it
        QVERIFY(!page->RainImage()->isHidden());
        QVERIFY(!page->OntozoBeKi()->isEnabled());
    }

    // The first column is the name of a page property, the second the identifier of the screen it
    // opens. The two differ for the schedule and the switching button.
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
        // The button is looked up by its property name, so the names in the data rows have to
        // match the page's properties exactly.
        tap(page->property(button.toLatin1()).value<ui::Button *>());
        QCOMPARE(stack->depth(), 2);
        QCOMPARE(stack->topScreen()->identifier(), screen);
    }

    // The next slot after the minute given: today's earliest later start, else tomorrow's first;
    // slots that water nothing are passed over.
    void dayInWords_data()
    {
        // The minute column counts from midnight: 9 * 60 is 9:00.
        QTest::addColumn<QByteArray>("schedule");
        QTest::addColumn<QByteArray>("states");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("next");
        const QString none = "Most egy zóna sem öntöz";
        // At minute 540 the 7:05 slot (425) has passed, while 12:30 (750) and 18:00 (1080) are
        // still to come. The earlier of the two wins although it is listed last.
        QTest::newRow("later today, out of order")
            << QByteArray(R"([["Z2","18:00","15"],["Z1","7:05","10"],["Z3","12:30","5"]])") << QByteArray("00000000")
            << 9 * 60 << none << "Következő öntözés: 12:30, Öntöző 3, 5\u00a0perc";
        // Minute 1200 is past both slots, so the earliest of the whole list comes back as
        // tomorrow's. The third state is that of zone 1; the first two belong to no zone, which is
        // why 11000000 below still reads as no zone watering.
        QTest::newRow("past the last: tomorrow's first")
            << QByteArray(R"([["Z2","18:00","15"],["Z1","7:05","10"]])") << QByteArray("00100000") << 20 * 60
            << "Most öntöz: Öntöző 1" << "Következő öntözés: holnap 07:05, Öntöző 1, 10\u00a0perc";
        // 9:00 is minute 540, equal to now and therefore not later; 9:01 is 541 and is taken.
        QTest::newRow("a slot starting this minute is not next")
            << QByteArray(R"([["Z5","9:00","20"],["Z6","9:01","1"]])") << QByteArray("00000011") << 9 * 60
            << "Most öntöz: Zóna 5, Zóna 6" << "Következő öntözés: 09:01, Zóna 6, 1\u00a0perc";
        // The first slot has no duration, the second an hour past 23 and the third a minute past
        // 59, so nothing is left to announce.
        QTest::newRow("unset and impossible slots water nothing")
            << QByteArray(R"([["Z1","0:0","0"],["Z2","25:00","10"],["Z3","7:75","10"]])") << QByteArray("11000000") << 0
            << none << "Nincs beütemezett öntözés";
        QTest::newRow("no schedule") << QByteArray("null") << QByteArray("0") << 0 << none << "Nincs beütemezett öntözés";
    }

    void dayInWords()
    {
        QFETCH(QByteArray, schedule);
        QFETCH(QByteArray, states);
        QFETCH(int, minute);
        QFETCH(QString, now);
        QFETCH(QString, next);
        const core::StatusDocument doc = fixtures::document(schedule, states);
        // The wording is first checked on the functions themselves, where the minute can be given.
        QCOMPARE(irrigation::wateringNowText(irrigation::readOutputStates(doc)), now);
        QCOMPARE(irrigation::nextWateringText(irrigation::readSchedule(doc), minute), next);

        // On the page while the house answers; offline the connection speaks instead.
        core::AppState::shared().controllerOnline = true;
        open();
        core::AppState::shared().statusDocument = doc;
        page->INIT();
        QCOMPARE(page->MostOntoz()->text(), now);
        // INIT() is given no minute, so the next slot's wording on the page is not compared, only
        // that it shows.
        QVERIFY(!page->KovetkezoOntozes()->isHidden());
        core::AppState::shared().controllerOnline = false;
        page->INIT();
        QVERIFY(page->MostOntoz()->isHidden());
        QVERIFY(page->KovetkezoOntozes()->isHidden());
    }

    void disabledButtonOpensNothing()
    {
        core::AppState::shared().controllerOnline = true;
        // Online but raining greys the switching button; the tap is still delivered, and the depth
        // has to stay at the page alone.
        core::AppState::shared().raining = true;
        open();
        tap(page->OntozoBeKi());
        QCOMPARE(stack->depth(), 1);
    }
};

// No window is shown, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(TestPage)
#include "tst_page.moc"
