// The indoor page: its drawing before any status, the lamp wheel and its commands, and the
// command hold with its order, its timing and what a swipe or a lost controller do to it.
#include "PageFixture.h"

#include "net/JsonHttp.h"
#include "pages/KozosViewController.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/WheelPicker.h"

using core::AppState;
using pages::KozosViewController;

class TestKozos : public fixture::HouseTest
{
    Q_OBJECT

    static std::unique_ptr<KozosViewController> loadPage()
    {
        return fixture::loadPage<KozosViewController>(QStringLiteral("Kozos"));
    }

private slots:
    void beforeAnyStatus_showsDashesOfflineAndTheWheelOnHalo()
    {
        state.statusReceived = false;
        auto page = fixture::loadPage<KozosViewController>(QStringLiteral("Kozos"));
        QVERIFY(page);
        QCOMPARE(page->Halotext()->text(), QStringLiteral(" Háló: –\u00a0°C "));
        QCOMPARE(page->Nappalitext()->text(), QStringLiteral(" Nappali: –\u00a0°C "));
        QCOMPARE(page->Vendegtext()->text(), QStringLiteral(" Vendég: –\u00a0°C "));
        QVERIFY(!page->Kapcsolat()->isHidden());
        QVERIFY(!page->ConnectionImage()->isHidden());
        QVERIFY(!page->ConnectionImage()->image().isNull());
        QVERIFY(!page->Lampak()->isUserInteractionEnabled());
        QVERIFY(!page->Lamp1()->isEnabled());
        QVERIFY(page->Oklabel()->isHidden());
        QVERIFY(!page->Spinner()->isAnimating());
        QCOMPARE(page->Hatterkep, QStringLiteral("nappali.png"));
        QCOMPARE(page->background().name(), QStringLiteral("nappali.png"));
        QVERIFY(!page->backgroundTiled());
        QCOMPARE(page->Lampak()->selectedRow(0), 600);
        QCOMPARE(page->Lampak()->title(600, 0), QStringLiteral("Háló"));
        QCOMPARE(page->Lamp1()->tag(), 1001);
        QCOMPARE(page->LPG1->minimumPressDuration(), 2.0);
        QCOMPARE(page->LPG1->allowableMovement(), 20.0);
        QVERIFY(page->LPG1->view() == page->Lamp1());
        QVERIFY(page->refTimer && page->refTimer->repeats());
        QCOMPARE(page->refTimer->interval(), 1.0);
    }

    void refresh_showsTheStatusValuesAndTheConnection()
    {
        auto page = fixture::loadPage<KozosViewController>(QStringLiteral("Kozos"));
        state.bedroomTemperature = core::JsonValue::number(19.5);
        state.livingRoomTemperature = core::JsonValue::string(QStringLiteral("21.34"));
        state.guestRoomTemperature = core::JsonValue::integer(20);
        state.controllerOnline = true;
        QSignalSpy ticks(page->refTimer.data(), &ui::Timer::fired);
        clock.advance(AppState::pageRefreshInterval);
        QCOMPARE(ticks.count(), 1);
        QCOMPARE(page->Halotext()->text(), QStringLiteral(" Háló: 19.5\u00a0°C "));
        QCOMPARE(page->Nappalitext()->text(), QStringLiteral(" Nappali: 21.3\u00a0°C "));
        QCOMPARE(page->Vendegtext()->text(), QStringLiteral(" Vendég: 20.0\u00a0°C "));
        QVERIFY(page->ConnectionImage()->isHidden());
        QVERIFY(page->Lampak()->isUserInteractionEnabled());
        QVERIFY(page->Lamp1()->isEnabled());
    }

    void wheelRow_namesTheLampAndChoosesTheCommand_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("command");
        QTest::newRow("0") << 0 << "Nappali Sáv" << "?dt=light:D4";
        QTest::newRow("1") << 1 << "Nappali Közép" << "?dt=light:D3";
        QTest::newRow("2") << 2 << "Nappali Spot" << "?dt=light:D2";
        QTest::newRow("3") << 3 << "Előszoba" << "?dt=light:D6";
        QTest::newRow("4") << 4 << "Terasz" << "?dt=light:D7";
        QTest::newRow("5") << 5 << "Háló" << "?dt=light:D1";
        QTest::newRow("6") << 6 << "Vendég" << "?dt=light:D5";
        // The seven names repeat down the wheel: 7 % 7 = 0 gives the first lamp again.
        QTest::newRow("7 starts over") << 7 << "Nappali Sáv" << "?dt=light:D4";
        QTest::newRow("600 (opening row)") << 600 << "Háló" << "?dt=light:D1";
        // 1199 = 171 * 7 + 2, so the wheel ends on the third lamp and not on a full round of
        // names.
        QTest::newRow("1199 (last row)") << 1199 << "Nappali Spot" << "?dt=light:D2";
    }
    void wheelRow_namesTheLampAndChoosesTheCommand()
    {
        QFETCH(int, row);
        QFETCH(QString, title);
        QFETCH(QString, command);
        auto page = fixture::loadPage<KozosViewController>(QStringLiteral("Kozos"));
        QCOMPARE(page->Lampak()->componentCount(), 1);
        QCOMPARE(page->Lampak()->rowCount(0), 1200);
        QCOMPARE(page->Lampak()->title(row, 0), title);
        // The command is worked out from the row alone, without the page or a connection, and
        // nothing is sent here.
        QCOMPARE(KozosViewController::lampCommand(row), command);
    }

    // The command follows the row's remainder, not the name shown: a wheel whose names were
    // renamed still sends the command of the row's place.
    void command_followsTheRemainderNotTheName()
    {
        auto page = fixture::loadPage<KozosViewController>(QStringLiteral("Kozos"));
        // Renamed after the load, so the title below shows that the wheel reads the list when
        // asked. Terasz is also the name at place 4, whose command is D7; a lookup by name could
        // therefore send D7 instead of the expected D1.
        state.lampNameList.replace(5, QStringLiteral("Terasz"));
        QCOMPARE(page->Lampak()->title(600, 0), QStringLiteral("Terasz"));
        QCOMPARE(KozosViewController::lampCommand(600), QStringLiteral("?dt=light:D1"));
    }

    void longPress_sendsTheCommandOfTheSelectedRow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("command");
        QTest::newRow("opening row 600") << -1 << "?dt=light:D1";
        QTest::newRow("row 0") << 0 << "?dt=light:D4";
        QTest::newRow("row 1199") << 1199 << "?dt=light:D2";
    }
    void longPress_sendsTheCommandOfTheSelectedRow()
    {
        QFETCH(int, row);
        QFETCH(QString, command);
        state.controllerOnline = true;
        auto page = loadPage();
        if (row >= 0)
            page->Lampak()->selectByUser(row, 0);
        QVERIFY(fixture::longPress(page->LPG1));
        QTRY_VERIFY(house.received(command));
        QCOMPARE(house.newLines().size(), 1);
    }

    // Began shows the prompt; ended hides it, sets commandBusy, starts the spinner, takes the
    // controls away and starts the hold timer, in that order. The timer gives them back, then
    // clears commandBusy and stops the spinner.
    void hold_takesItsStepsInOrder()
    {
        state.controllerOnline = true;
        state.controlsEnabled = true;
        auto page = loadPage();
        fixture::StepLog log;
        log.watchLabel(page->Oklabel(), QStringLiteral("ok"));
        log.watchSpinner(page->Spinner());
        log.watchControl(page->Lampak(), QStringLiteral("wheel"));
        log.watchControl(page->Lamp1(), QStringLiteral("button"));

        QVERIFY(fixture::longPress(page->LPG1));
        QVERIFY(page->myTimer && page->myTimer->isValid());
        QVERIFY(!page->myTimer->repeats());
        QCOMPARE(page->myTimer->interval(), 2.0);
        QVERIFY(fixture::holdEnds(page->Spinner(), AppState::shortHoldSeconds));
        QCOMPARE(log.steps, QStringList({
                                "ok shown (busy 0, enabled 1)",
                                "ok hidden (busy 0, enabled 1)",
                                "spinner on (busy 1, enabled 1)",
                                "wheel input off (busy 1, enabled 0)",
                                "button off (busy 1, enabled 0)",
                                "wheel input on (busy 1, enabled 1)",
                                "button on (busy 1, enabled 1)",
                                "spinner off (busy 0, enabled 1)",
                            }));
        QTRY_VERIFY(house.received(QStringLiteral("?dt=light:D1")));
    }

    // While holding, the page keeps its drawing; after the hold the controls work even while the
    // controller is lost, until the next refresh applies the connection again.
    void hold_freezesTheDrawing_thenControlsComeBackUntilTheNextRefresh()
    {
        state.controllerOnline = true;
        auto page = loadPage();
        QSignalSpy answers(&net::JsonHttpEvents::shared(), &net::JsonHttpEvents::answered);
        QVERIFY(fixture::longPress(page->LPG1));
        QVERIFY(state.commandBusy);
        QVERIFY(answers.wait(5000)); // the command's own answer: it changes nothing on the page

        state.bedroomTemperature = core::JsonValue::string(QStringLiteral("23.0"));
        state.controllerOnline = false;
        page->rtimer(page->refTimer);
        QCOMPARE(page->Halotext()->text(), QStringLiteral(" Háló: 0.0\u00a0°C "));
        QVERIFY(page->ConnectionImage()->isHidden());
        QVERIFY(!page->Lamp1()->isEnabled());

        QVERIFY(fixture::holdEnds(page->Spinner(), AppState::shortHoldSeconds));
        QVERIFY(!state.commandBusy);
        QVERIFY(state.controlsEnabled);
        QVERIFY(page->Lamp1()->isEnabled());
        QVERIFY(page->Lampak()->isUserInteractionEnabled());

        page->rtimer(page->refTimer);
        QCOMPARE(page->Halotext()->text(), QStringLiteral(" Háló: 23.0\u00a0°C "));
        QVERIFY(!page->ConnectionImage()->isHidden());
        QVERIFY(!page->Lamp1()->isEnabled());
        QVERIFY(!page->Lampak()->isUserInteractionEnabled());
    }
};

// Supplies the application object that the timers, the network and the waits need; the moc include
// below is needed because the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(TestKozos)
#include "tst_kozos.moc"
