// Manual zone switching: the output states shown at load, the switching rules through the
// controls, the command on the wire, the settings hold and the busy period of the screen.
#include "ScreenTest.h"

#include "irrigation/OntozoKiBe.h"
#include "irrigation/Schedule.h"
#include "ui/Label.h"
#include "ui/SegmentedControl.h"
#include "ui/Spinner.h"
#include "ui/Switch.h"

#include <QSignalSpy>
#include <QTest>


using irrigation::OntozoKiBe;

// Works the manual switching screen through its controls, as a user would, and checks three
// places: the shared switchStates, the controls themselves and the queries that reach the test
// controller. A change shows in the states and controls at once, while its query arrives later
// through the event loop, so the tests wait for it. Each switching also starts a hold that
// disables the controls until a timer fires. States are written as eight digits: all-zones first,
// then the master, then zones 1 to 6.
class TestSwitching : public ScreenTest
{
    Q_OBJECT

    OntozoKiBe *screen = nullptr;

    // Opens the switching screen above a page, the way the page's button does.
    void open(const QByteArray &states)
    {
        screen = qobject_cast<OntozoKiBe *>(openPage(fixtures::document("null", states))->performTransition("OntozoKiBe"));
        QVERIFY(screen);
    }

    // Joins the shared states in list order into the digit form that open() takes, so before and
    // after can be compared directly.
    static QString states()
    {
        QString text;
        for (const core::JsonValue &s : core::AppState::shared().switchStates)
            text += irrigation::stateText(s);
        return text;
    }

    // Reads either the enabled flags or the on flags of the zones. Zones count from 1, but the
    // list starts at 0, so zone 2 is its second item.
    QList<bool> zoneSwitches(bool enabled) const
    {
        QList<bool> list;
        for (int k = 1; k <= OntozoKiBe::zoneCount; ++k)
            list << (enabled ? screen->zona(k)->isEnabled() : screen->zona(k)->isOn());
        return list;
    }

private slots:

    void load_showsTheOutputGroup()
    {
        // All-zones on, master on, and of the zones only number 2, the fourth digit.
        open("11010000");
        QCOMPARE(states(), QString("11010000"));
        QCOMPARE(screen->teljesOntozo()->selectedIndex(), 1);
        QCOMPARE(screen->zonaMester()->selectedIndex(), 1);
        QCOMPARE(zoneSwitches(false), QList<bool>({false, true, false, false, false, false}));
        QCOMPARE(zoneSwitches(true), QList<bool>({true, true, true, true, false, false}));
        QVERIFY(screen->teljesOntozo()->isEnabled());
        // The master stays disabled even with irrigation on, since it follows the zones.
        QVERIFY(!screen->zonaMester()->isEnabled());
        QVERIFY(core::AppState::shared().allZonesOn);
        QCOMPARE(screen->Z1(), screen->zona(1));
        QCOMPARE(screen->ZOsszes(), screen->teljesOntozo());
        QCOMPARE(screen->zona(3)->cornerRadius(), 16.0);
        QCOMPARE(screen->Z1text()->text(), QString("  Öntöző 1"));
        QCOMPARE(screen->Z6text()->text(), QString("  Zóna 6"));
        QVERIFY(screen->Z4text()->isEnabled());
        QVERIFY(!screen->Z5text()->isEnabled() && !screen->Z6text()->isEnabled() && !screen->ZMtext()->isEnabled());
        QCOMPARE(screen->background().name(), QString("Aqua-Water-Drops.png"));
    }

    void load_withAllZonesOff_onlyTheAllZonesControlWorks()
    {
        // Zone 1 is reported on while all-zones is off, so a zone that is on is locked as well.
        open("01100000");
        QCOMPARE(zoneSwitches(true), QList<bool>({false, false, false, false, false, false}));
        QVERIFY(screen->teljesOntozo()->isEnabled());
        QVERIFY(!core::AppState::shared().allZonesOn);
        screen->Z1()->toggleByUser(); // disabled: the user cannot flip it
        QCOMPARE(states(), QString("01100000"));
        // A tap on a disabled control says why.
        QCOMPARE(screen->Z1()->disabledReason(), QString("Előbb kapcsolja be az öntözést"));
        QCOMPARE(screen->Z5()->disabledReason(), QString("Ez a zóna csak kijelez, kézzel nem kapcsolható"));
        QCOMPARE(screen->ZMaster()->disabledReason(), QString("A mester a zónákat követi, kézzel nem kapcsolható"));
    }

    void load_withAShortOutputGroup_readsMissingStatesAs0()
    {
        // The output group holds just two outputs, all-zones and master, both "1". The six missing
        // zone states count as 0.
        const auto doc = core::JsonValue::parse(R"([[],null,[],[[],[],["a","","1"],["m","","1"]]])");
        screen = qobject_cast<OntozoKiBe *>(openPage(doc)->performTransition("OntozoKiBe"));
        QVERIFY(screen);
        QCOMPARE(states(), QString("11000000"));
    }

    void userChanges_applyTheRulesAndSendTheStates_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("control"); // "all", "master" or the zone number
        QTest::addColumn<QString>("after");
        // Digit 5 goes on and digit 4 off, while the master stays on.
        QTest::newRow("zone 3 on turns zone 2 off") << QByteArray("11010000") << "3" << "11001000";
        // The master goes off although zone 1 remains on.
        QTest::newRow("zone 2 off takes the master with it") << QByteArray("11110000") << "2" << "10100000";
        QTest::newRow("all-zones off") << QByteArray("11010000") << "all" << "00000000";
        // Switching all-zones on sets the first digit alone and starts no zone.
        QTest::newRow("all-zones on") << QByteArray("00000000") << "all" << "10000000";
    }

    void userChanges_applyTheRulesAndSendTheStates()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, control);
        QFETCH(QString, after);
        open(before);
        // The control has two segments, so 1 minus the selected index picks the other one.
        if (control == "all")
            screen->ZOsszes()->selectByUser(1 - screen->ZOsszes()->selectedIndex());
        else
            screen->zona(control.toInt())->toggleByUser();
        // Checked before any waiting: the rules are applied during the user's action, not when an
        // answer arrives.
        QCOMPARE(states(), after);
        QTRY_COMPARE_WITH_TIMEOUT(controller->queries().size(), 1, 5000);
        QString expected = "?dt=Ontozosett";
        for (QChar c : after)
            expected += QString(":") + c;
        // The query is the command name, the eight states each after a colon, then two fixed
        // zeros. For the zone 3 row that is ?dt=Ontozosett:1:1:0:0:1:0:0:0:0:0.
        QCOMPARE(controller->queries().first(), (expected + ":0:0").toLatin1());
    }

    void zone3On_showsAtOnce_andHoldsTheControls()
    {
        open("11010000");
        // This has to stand before the toggle that logs the text. QTest fails the test if the
        // message does not come, and the space at its end is part of the match.
        QTest::ignoreMessage(QtInfoMsg, "?dt=Ontozosett:1:1:0:0:1:0:0:0:0:0 "); // the query, written to the log too
        screen->Z3()->toggleByUser();
        QVERIFY(screen->Z3()->isOn());
        QVERIFY(!screen->Z2()->isOn()); // shown before the controller answers
        QVERIFY(screen->ZonaKiBeSpiner()->isAnimating());
        QVERIFY(!core::AppState::shared().switchControlsEnabled);
        QCOMPARE(zoneSwitches(true), QList<bool>({false, false, false, false, false, false}));
        QVERIFY(!screen->teljesOntozo()->isEnabled());
        QCOMPARE(screen->Z1()->disabledReason(), QString("Várjon: a parancs úton van"));
        QCOMPARE(screen->teljesOntozo()->disabledReason(), QString("Várjon: a parancs úton van"));
        QVERIFY(screen->timer);
        QCOMPARE(screen->timer->interval(), 3.0);
        QVERIFY(!screen->timer->repeats());

        // The hold lasts three seconds and runs once. The wait allows ten, so a slow machine does
        // not fail the test.
        QSignalSpy ended(screen->timer.data(), &ui::Timer::fired);
        QVERIFY(ended.wait(10000));
        QVERIFY(!screen->ZonaKiBeSpiner()->isAnimating());
        QVERIFY(core::AppState::shared().switchControlsEnabled);
        // The end of the hold does not simply enable everything: zones 5 and 6 and the master stay
        // disabled.
        QCOMPARE(zoneSwitches(true), QList<bool>({true, true, true, true, false, false}));
        QVERIFY(screen->teljesOntozo()->isEnabled());
        QVERIFY(!screen->zonaMester()->isEnabled());
        QCOMPARE(screen->Z6()->disabledReason(), QString("Ez a zóna csak kijelez, kézzel nem kapcsolható"));
    }

    void allZonesOff_leavesTheZonesDisabledAfterTheHold()
    {
        open("11010000");
        screen->ZOsszes()->selectByUser(0);
        // Calls the timer's handler directly, which ends the hold without waiting three seconds.
        screen->updateActivityIndicator(screen->timer);
        QVERIFY(!screen->timer || !screen->timer->isValid());
        // With all-zones off the zones stay locked after the hold, and only the all-zones control
        // comes back.
        QCOMPARE(zoneSwitches(true), QList<bool>({false, false, false, false, false, false}));
        QVERIFY(screen->teljesOntozo()->isEnabled());
    }

    void answers_doNotChangeTheShownStates()
    {
        // The controller will answer with every output off, the opposite of what the screen is
        // about to show.
        controller->answer = fixtures::documentJson("null", "00000000");
        open("11010000");
        screen->Z3()->toggleByUser();
        QTRY_COMPARE_WITH_TIMEOUT(controller->queries().size(), 1, 5000);
        // Waits until the answer has reached the status document. Without this the checks below
        // could pass before there was any answer to ignore.
        QTRY_VERIFY(irrigation::readOutputStates(core::AppState::shared().statusDocument).at(0).toString() == "0");
        QCOMPARE(states(), QString("11001000"));
        QVERIFY(screen->Z3()->isOn());
    }

    void unansweredSwitching_showsTheControllersStatesAgain_andSaysSo()
    {
        open("11010000");
        // Changed after the screen has opened, so that the switching command is what fails.
        core::AppState::shared().baseUrl = "http://127.0.0.1:1/nuvra/nuvra.php"; // nothing listens there
        screen->Z3()->toggleByUser();
        QVERIFY(screen->Z3()->isOn()); // shown at once, as sent
        QTRY_COMPARE_WITH_TIMEOUT(screen->NemKapcsolva()->text(), QString("Nincs kapcsolva: a vezérlő nem válaszolt"), 10000);
        // The change is taken back: zone 2 is on again and zone 3 off, as the status document had
        // them.
        QCOMPARE(states(), QString("11010000"));
        QVERIFY(!screen->Z3()->isOn());
        QVERIFY(screen->Z2()->isOn());
        // The next switching starts with a clean slate.
        core::AppState::shared().baseUrl = controller->baseUrl();
        // Ends the hold first, because a toggle on a disabled control would do nothing.
        screen->updateActivityIndicator(screen->timer);
        screen->Z3()->toggleByUser();
        QCOMPARE(screen->NemKapcsolva()->text(), QString());
    }

    void commandBusy_fromLoadUntilClosed()
    {
        open("11010000");
        // The flag is set by opening the screen, before any switching, and closing the screen has
        // to clear it.
        QVERIFY(core::AppState::shared().commandBusy);
        stack->pop();
        QVERIFY(!core::AppState::shared().commandBusy);
    }
};

QTEST_GUILESS_MAIN(TestSwitching)
#include "tst_switching.moc"
