// The panel's rest without a window: which state a time of no touch gives, the panel's own course through
// them (a touch wakes and is used up, the house wakes it for a while), the rest screen's wandering group and
// words, the settings as the file gives them, and what at the house counts as news.
#include "TestClock.h"

#include "core/AppState.h"
#include "net/DisplaySettings.h"
#include "panel/HouseWatch.h"
#include "panel/Panel.h"
#include "panel/RestRules.h"
#include "panel/RestScreen.h"
#include "panel/WakeFilter.h"
#include "ui/Presence.h"

#include <QSignalSpy>
#include <QWindow>
#include <QTest>

using net::DisplaySettings;
using panel::Panel;
using panel::RestState;

// Puts RestState among Qt's metatypes, which QTest uses to store and compare table cells; the
// "state" column of restAt_data depends on it. The macro has to stand at global scope, outside the
// namespace below.
Q_DECLARE_METATYPE(panel::RestState)

namespace {

// The time is shared: TestClock, owned by the panel, reads it while the test keeps this handle to
// move it on after the panel is built. The ISO text has no offset, so it is read as local time.
std::shared_ptr<TestTime> timeAt(const QString &wall)
{
    auto time = std::make_shared<TestTime>();
    time->wall = QDateTime::fromString(wall, Qt::ISODate);
    return time;
}

// Every setting but the two ends of the night keeps its default, so the usual spans for dimming,
// going home and resting still apply.
DisplaySettings withNight(const QString &start, const QString &end)
{
    DisplaySettings s;
    s.nightStart = net::parseClockTime(start);
    s.nightEnd = net::parseClockTime(end);
    return s;
}

// A window that counts what reaches it past the application's filters.
class CountingWindow : public QWindow
{
public:
    // Touches and mouse buttons share one pair of counters, and the counts run on through the
    // whole test: after one touch has come through, the next click that comes through makes
    // presses 2.
    int presses = 0;
    int releases = 0;
    int keys = 0;

protected:
    bool event(QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::TouchBegin:
        case QEvent::MouseButtonPress:
            ++presses;
            break;
        case QEvent::TouchEnd:
        case QEvent::MouseButtonRelease:
            ++releases;
            break;
        case QEvent::KeyPress:
            ++keys;
            break;
        default:
            break;
        }
        if (e->type() == QEvent::TouchBegin || e->type() == QEvent::TouchUpdate || e->type() == QEvent::TouchEnd) {
            e->accept(); // taken as a touch: no mouse press is made of it
            return true;
        }
        return QWindow::event(e);
    }
};

} // namespace

// QTest runs the private slots one by one, and a slot ending in _data fills the table for the slot
// of the same name. Each panel test makes its own time and Panel, so no untouched span carries
// over to the next; ui::Presence::shared() is one object for the whole program.
class PanelTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives settings, seconds untouched and a time of day, then what restAt must answer.
    // The cells after each name follow the order of the columns, and the column names are the
    // strings that QFETCH and QTEST look up.
    void restAt_data()
    {
        QTest::addColumn<DisplaySettings>("settings");
        QTest::addColumn<int>("idle");
        QTest::addColumn<QString>("time");
        QTest::addColumn<RestState>("state");
        QTest::addColumn<bool>("night");
        QTest::addColumn<bool>("screenOff");
        QTest::addColumn<bool>("home");

        // The rows using this rely on the defaults: dim at 60 s, home at 120 s, rest at 300 s.
        // Each limit counts as reached at its own second, so 59 is still Active and 60 is Dimmed.
        // A changed default breaks these rows.
        const DisplaySettings usual;
        DisplaySettings never;
        // Zero means never, not at once: with all three at 0, even 100000 s untouched stays Active
        // and does not go home.
        never.dimAfterSeconds = never.clockAfterSeconds = never.homeAfterSeconds = 0;
        DisplaySettings restFirst; // a rest screen earlier than the dimming skips the dimming
        // 30 s comes before the default 60 s of dimming. Going home keeps its own 120 s, so the
        // row at 30 s expects Resting without home.
        restFirst.clockAfterSeconds = 30;
        // The start is later than the end, so this night runs over midnight: 23:00 and 02:00 are
        // inside, 12:00 is outside.
        const DisplaySettings night = withNight("22:00", "06:30");
        // A night within one day, where the plain order holds: 20:00 is inside, 23:30 is after it.
        const DisplaySettings evening = withNight("18:00", "23:00");

        QTest::newRow("just touched") << usual << 0 << "12:00" << RestState::Active << false << false << false;
        QTest::newRow("a second short of dimming") << usual << 59 << "12:00" << RestState::Active << false << false << false;
        QTest::newRow("dimmed") << usual << 60 << "12:00" << RestState::Dimmed << false << false << false;
        QTest::newRow("dimmed, home") << usual << 120 << "12:00" << RestState::Dimmed << false << false << true;
        QTest::newRow("rest screen") << usual << 300 << "12:00" << RestState::Resting << false << false << true;
        QTest::newRow("nothing ever") << never << 100000 << "12:00" << RestState::Active << false << false << false;
        QTest::newRow("rest before dim") << restFirst << 30 << "12:00" << RestState::Resting << false << false << false;
        // Night alone does not switch the screen off. Active and Dimmed rows at night keep
        // screenOff false; only Resting and night together make it true.
        QTest::newRow("night, awake") << night << 10 << "23:00" << RestState::Active << true << false << false;
        QTest::newRow("night, dimmed") << night << 100 << "02:00" << RestState::Dimmed << true << false << false;
        QTest::newRow("night, resting: off") << night << 300 << "02:00" << RestState::Resting << true << true << true;
        // The start belongs to the night and the end does not: 22:00 is already night, while 06:30
        // in the next row is day again.
        QTest::newRow("night starts at its minute") << night << 300 << "22:00" << RestState::Resting << true << true << true;
        QTest::newRow("night ends at its minute") << night << 300 << "06:30" << RestState::Resting << false << false << true;
        QTest::newRow("day within the wrap") << night << 300 << "12:00" << RestState::Resting << false << false << true;
        QTest::newRow("evening night") << evening << 300 << "20:00" << RestState::Resting << true << true << true;
        QTest::newRow("after the evening night") << evening << 300 << "23:30" << RestState::Resting << false << false << true;
        // Equal ends mean no night at all, not a night of 24 hours: even 22:00 itself counts as
        // day.
        QTest::newRow("a night of no length") << withNight("22:00", "22:00") << 300 << "22:00" << RestState::Resting << false
                                               << false << true;
    }

    // Calls the rule directly, without a Panel or a clock, so a failure here lies in the rule and
    // not in how the panel applies it.
    void restAt()
    {
        QFETCH(DisplaySettings, settings);
        QFETCH(int, idle);
        QFETCH(QString, time);
        const panel::RestStep step = panel::restAt(settings, idle, QTime::fromString(time, QStringLiteral("HH:mm")));
        QTEST(step.state, "state");
        QTEST(step.night, "night");
        QTEST(step.screenOff, "screenOff");
        QTEST(step.goHome, "home");
    }

    // Left alone, the panel dims, goes home once and rests; the touch that wakes it is used up, the next is not.
    void panel_dimsGoesHomeOnceAndRests_andTheWakingTouchIsUsedUp()
    {
        auto time = timeAt("2027-01-04T12:00:00");
        // The second argument switches the panel's rest on; panelOff_staysAwake passes false. The
        // panel owns the clock, the test steers it through time.
        Panel p(DisplaySettings(), true, std::make_unique<TestClock>(time));
        QSignalSpy home(&p, &Panel::homeWanted);
        // Moving the time on is only half a step: the test then calls tick() to have the panel
        // look at the clock and change its state.
        time->advance(60);
        p.tick();
        QVERIFY(p.dimmed());
        QCOMPARE(p.cover(), 0.7); // the window darkened to the dim level, 30 %
        p.setBacklightDims(true);
        QCOMPARE(p.cover(), 0.0); // the backlight dims instead
        // 60 + 60 = 120 s untouched, the default limit for going home.
        time->advance(60);
        p.tick();
        QCOMPARE(home.size(), 1);
        time->advance(180);
        // 120 + 180 = 300 s brings the rest screen. The second tick at the same instant checks
        // that a state already reached is not announced again: home stays at 1.
        p.tick();
        p.tick();
        QVERIFY(p.resting());
        QVERIFY(ui::Presence::shared().resting());
        QCOMPARE(home.size(), 1);
        // advance() moves the wall clock along with the untouched time, so 300 s after 12:00 the
        // screen reads 12:05.
        QCOMPARE(p.restScreen()->timeText(), QStringLiteral("12:05"));

        // userInput() answers whether the touch was used up by waking. The first one is; the
        // second finds the panel awake, returns false and may act.
        QVERIFY(p.userInput());
        QVERIFY(!p.resting() && !p.dimmed());
        QVERIFY(!ui::Presence::shared().resting());
        QVERIFY(!p.userInput());
        time->advance(120);
        p.tick();
        QCOMPARE(home.size(), 2); // a new span alone, a new return home
    }

    // The house wakes a resting panel for 45 s with the gate's camera, then it rests again; a touch meanwhile
    // hands it to the household, who then has it as after any touch.
    void houseWakesTheResting_forAWhile_unlessTouched()
    {
        auto time = timeAt("2027-01-04T12:00:00");
        DisplaySettings s;
        s.gateCamera = 2;
        Panel p(s, true, std::make_unique<TestClock>(time));
        QSignalSpy gate(&p, &Panel::gateCameraWanted);
        QSignalSpy ended(&p, &Panel::eventWakeEnded);
        p.wakeFor(Panel::WakeReason::GateOpened);
        QCOMPARE(gate.size(), 0); // an awake panel is left as it is
        // Past the default 300 s, so the panel rests; the house can only wake a panel that does.
        time->advance(400);
        p.tick();
        QVERIFY(p.resting());

        p.wakeFor(Panel::WakeReason::GateOpened);
        QVERIFY(!p.resting());
        QCOMPARE(gate.size(), 1);
        // The signal carries the camera number from the settings, here 2.
        QCOMPARE(gate.first().first().toInt(), 2);
        // By now nobody has touched the panel for 400 + 44 = 444 s, far past the limit for
        // resting, yet the house's wake keeps it fully awake, not even dimmed. One second more
        // ends it, and it goes straight back to rest.
        time->advance(Panel::eventWakeSeconds - 1);
        p.tick();
        QVERIFY(!p.resting() && !p.dimmed());
        time->advance(1);
        p.tick();
        QCOMPARE(ended.size(), 1);
        QVERIFY(p.resting());

        p.wakeFor(Panel::WakeReason::AlarmFault);
        // The touch also ends the house's wake without eventWakeEnded, so the count stays at 1
        // below. Untouched time starts anew from here, and 45 s is short of the 60 s for dimming.
        QVERIFY(!p.userInput()); // awake already: the touch acts
        time->advance(Panel::eventWakeSeconds);
        p.tick();
        QCOMPARE(ended.size(), 1);
        QVERIFY(!p.resting() && !p.dimmed());
    }

    // The wall clock set a year on, or a day back, neither rests nor wakes the panel: only time untouched does;
    // the night follows the clock as it now reads.
    void wallClockJumps_neitherRestNorWake()
    {
        auto time = timeAt("2027-01-04T12:00:00");
        Panel p(withNight("22:00", "06:00"), true, std::make_unique<TestClock>(time));
        // Sets the wall clock directly instead of calling advance(), so the date jumps while the
        // untouched time stands still.
        time->wall = time->wall.addDays(430);
        p.tick();
        QVERIFY(!p.dimmed() && !p.resting() && !p.night());
        time->wall = QDateTime::fromString("2027-01-03T23:00:00", Qt::ISODate);
        p.tick();
        QVERIFY(!p.dimmed() && !p.resting());
        QVERIFY(p.night());
        // Real untouched time this time: 300 s brings rest, and the wall clock, now 23:05, lies in
        // the night, so the screen goes off as well.
        time->advance(300);
        p.tick();
        QVERIFY(p.resting() && p.step().screenOff);
    }

    void panelOff_staysAwake()
    {
        auto time = timeAt("2027-01-04T12:00:00");
        Panel p(DisplaySettings(), false, std::make_unique<TestClock>(time));
        // Long past every default limit; with the panel's rest switched off, neither the time nor
        // the house changes anything, and no touch is used up.
        time->advance(100000);
        p.tick();
        p.wakeFor(Panel::WakeReason::GateOpened);
        QVERIFY(!p.dimmed() && !p.resting());
        QVERIFY(!p.userInput());
    }

    // A whole day of minutes: the group stays inside the screen and stands somewhere else every minute.
    void restGroup_staysOnScreen_andMovesEveryMinute()
    {
        const QSizeF group(260, 240);
        for (const QSizeF area : {QSizeF(414, 736), QSizeF(1280, 800), QSizeF(200, 200)}) {
            // How far the group's top left corner can travel: 154 by 496 on the 414 by 736 screen.
            // On 200 by 200 the group is larger than the screen, and the room is held at 0 rather
            // than going negative.
            const QSizeF room(std::max(0.0, area.width() - group.width()), std::max(0.0, area.height() - group.height()));
            // Far off the screen, so the first minute, which has no earlier place to compare with,
            // passes the check on movement.
            QPointF last(-1000, -1000);
            for (qint64 minute = 29000000; minute < 29000000 + 24 * 60; ++minute) {
                const QPointF at = panel::RestScreen::groupPosition(panel::RestScreen::placeInMinute(minute), area, group);
                QVERIFY(at.x() >= 0 && at.y() >= 0);
                // Where the group is wider than the screen, the bound is the group's own width,
                // which together with x >= 0 leaves only x = 0. The height works the same way.
                QVERIFY(at.x() + group.width() <= std::max(area.width(), group.width()));
                QVERIFY(at.y() + group.height() <= std::max(area.height(), group.height()));
                // isEmpty() is true when either side is 0, so the screen too small for the group
                // is not asked to show movement.
                if (!room.isEmpty()) {
                    const QPointF step = at - last;
                    // A fifth of the room along one axis is enough: on the 414 by 736 screen, 30.8
                    // across or 99.2 down.
                    QVERIFY2(std::abs(step.x()) >= room.width() / 5 || std::abs(step.y()) >= room.height() / 5,
                             qPrintable(QString("minute %1 moved only %2,%3").arg(minute).arg(step.x()).arg(step.y())));
                }
                last = at;
            }
        }
    }

    void restScreen_saysTheHouseInWords()
    {
        core::AppState state;
        panel::RestScreen rest;
        // The 29 seconds matter: 1 s and 2 s later is still 07:05, while 40 s later is 07:06:09, a
        // new minute.
        const QDateTime now = QDateTime::fromString("2027-01-04T07:05:29", Qt::ISODate);
        rest.show(now, state, false);
        QCOMPARE(rest.temperatureText(), QStringLiteral("Kint –\u00a0°C"));
        QCOMPARE(rest.gateText(), QStringLiteral("A kapu állapota ismeretlen"));

        state.statusReceived = true;
        state.controllerOnline = true;
        // Shown to one decimal, rounded: -3.26 reads -3.3.
        state.outdoorTemperature = core::JsonValue::number(-3.26);
        state.gateLocked = false;
        state.alarmArmed = true;
        state.alarmFault = true;
        QSignalSpy changed(&rest, &panel::RestScreen::changed);
        // The fourth argument has the screen drawn though the minute is the same as in the first
        // call; without it, the later calls within 07:05 change nothing.
        rest.show(now, state, false, true);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(rest.timeText(), QStringLiteral("07:05")); // no seconds
        QCOMPARE(rest.temperatureText(), QStringLiteral("Kint -3.3\u00a0°C"));
        QCOMPARE(rest.gateText(), QStringLiteral("A kapu nyitva"));
        QCOMPARE(rest.alarmText(), QStringLiteral("A riasztó élesítve, hibát jelez"));
        QCOMPARE(rest.linkText(), QStringLiteral("A ház válaszol"));
        QVERIFY(rest.spokenText().contains(QStringLiteral("07:05. ")));
        rest.show(now.addSecs(1), state, false); // the same minute: nothing to draw
        QCOMPARE(changed.size(), 1);
        state.outdoorTemperature = core::JsonValue::number(-3.4);
        rest.show(now.addSecs(2), state, false); // a new tenth waits for the minute
        QCOMPARE(changed.size(), 1);
        rest.show(now.addSecs(40), state, false);
        QCOMPARE(rest.temperatureText(), QStringLiteral("Kint -3.4\u00a0°C"));

        state.controllerOnline = false;
        state.offlineSince = now.addSecs(-600);
        rest.show(now, state, true);
        QVERIFY(rest.linkText().contains(QStringLiteral("nincs kapcsolat")));
        QVERIFY(rest.night());
    }

    // A value that can't be used leaves the default in place, which is what "shown" expects: 60
    // for the dimming, 30 for the level, 0 for the gate camera, empty for the night and the panel
    // mode.
    void displaySettings_fromTheFile_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("shown"); // the key's value as the settings hold it after reading
        QTest::addColumn<bool>("usable");
        QTest::newRow("dim") << "45" << "dimAfterSeconds" << "45" << true;
        QTest::newRow("dim never") << "0" << "dimAfterSeconds" << "0" << true;
        QTest::newRow("dim negative") << "-5" << "dimAfterSeconds" << "60" << false;
        QTest::newRow("dim words") << "soon" << "dimAfterSeconds" << "60" << false;
        QTest::newRow("level over 100") << "150" << "dimLevel" << "30" << false;
        // Spaces around the number are dropped before it is read.
        QTest::newRow("clock") << " 600 " << "clockAfterSeconds" << "600" << true;
        QTest::newRow("gate camera") << "3" << "gateCamera" << "3" << true;
        QTest::newRow("gate camera 5") << "5" << "gateCamera" << "0" << false;
        QTest::newRow("night") << "22:30" << "nightStart" << "22:30" << true;
        QTest::newRow("night 24:00") << "24:00" << "nightStart" << "" << false;
        // The hour needs both digits, so 7:00 is refused.
        QTest::newRow("night 7:00") << "7:00" << "nightStart" << "" << false;
        // Empty is a proper answer, meaning no night. The held value is the same as for a refused
        // time; only "usable" tells the two apart.
        QTest::newRow("night empty") << "" << "nightStart" << "" << true;
        QTest::newRow("panel on") << "1" << "panelMode" << "1" << true;
        QTest::newRow("panel yes") << "yes" << "panelMode" << "" << false;
    }

    void displaySettings_fromTheFile()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QStringList unusable;
        const DisplaySettings s = DisplaySettings::fromValues({{key, text}}, &unusable);
        QString shown;
        // The settings are read back through values(), as text by key. A setting with no value
        // comes as an empty optional and is turned into an empty string, to match the "" cells.
        for (const auto &[k, v] : s.values())
            if (k == key)
                shown = v.value_or(QString());
        QTEST(shown, "shown");
        QTEST(unusable.isEmpty(), "usable");
    }

    // HouseWatch compares each state with the one it was given before, so the order of the calls
    // matters: each call to changes() also sets what the next one is measured against.
    void houseWatch_tellsTheGateOpeningAndAFault_notWhatWasSoAtStart()
    {
        core::AppState state;
        panel::HouseWatch watch;
        QVERIFY(watch.changes(state).isEmpty()); // no status yet
        state.statusReceived = true;
        state.gateLocked = false;
        state.alarmFault = true;
        QVERIFY(watch.changes(state).isEmpty()); // open and in fault from the start: no news
        // Locking and the end of a fault are no news themselves, but they must be seen by the
        // watch, or the opening and the fault further down would not count as changes.
        state.gateLocked = true;
        state.alarmFault = false;
        QVERIFY(watch.changes(state).isEmpty());
        state.gateLocked = false;
        QCOMPARE(watch.changes(state), QList<Panel::WakeReason>{Panel::WakeReason::GateOpened});
        QVERIFY(watch.changes(state).isEmpty()); // still open
        state.alarmFault = true;
        QCOMPARE(watch.changes(state), QList<Panel::WakeReason>{Panel::WakeReason::AlarmFault});
    }

    // The touch, click or key that wakes reaches nothing, press to release; the next one does.
    void wakeFilter_usesUpTheWakingGestureWhole()
    {
        auto time = timeAt("2027-01-04T12:00:00");
        Panel p(DisplaySettings(), true, std::make_unique<TestClock>(time));
        // From here on, input reaches the window only if the filter lets it by; the window's
        // counters show what did.
        panel::WakeFilter filter(&p);
        CountingWindow window;
        window.resize(200, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
        const QPoint at(50, 50);
        // Each part below starts from a resting panel: 400 s is past the default 300 s, counted
        // from the last touch or key of the part before.
        auto rest = [&] {
            time->advance(400);
            p.tick();
            QVERIFY(p.resting());
        };

        rest();
        // QTest sends a touch when the temporary sequence object is destroyed at the end of the
        // statement, so press, move and release arrive as three separate events.
        QTest::touchEvent(&window, finger.get()).press(0, at);
        QVERIFY(!p.resting());
        // The panel is awake by now, yet the move and the release still belong to the waking
        // gesture. Were they let through, the window would get a release without its press.
        QTest::touchEvent(&window, finger.get()).move(0, at + QPoint(30, 0));
        QTest::touchEvent(&window, finger.get()).release(0, at + QPoint(30, 0));
        QCOMPARE(window.presses, 0);
        QCOMPARE(window.releases, 0);
        QTest::touchEvent(&window, finger.get()).press(0, at);
        QTest::touchEvent(&window, finger.get()).release(0, at);
        QCOMPARE(window.presses, 1);
        QCOMPARE(window.releases, 1);

        rest();
        QTest::mouseMove(&window, at + QPoint(10, 10)); // passing over wakes none
        QVERIFY(p.resting());
        QTest::mouseClick(&window, Qt::LeftButton, {}, at);
        QVERIFY(!p.resting());
        QCOMPARE(window.presses, 1);
        QTest::mouseClick(&window, Qt::LeftButton, {}, at);
        QCOMPARE(window.presses, 2);

        rest();
        // keyClick sends a press and a release, but the window counts presses only, so a key let
        // through adds 1.
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!p.resting());
        QCOMPARE(window.keys, 0);
        QTest::keyClick(&window, Qt::Key_Escape);
        QCOMPARE(window.keys, 1);
    }
};

// Makes main() with an application object, which the window in the last test needs. The .moc file
// is included after it because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(PanelTest)
#include "tst_panel.moc"
