// The alert rules over status sequences on a test clock (thresholds, hysteresis, ends, flapping, silences
// of the controller, a restart in the middle); the board's acknowledging, snoozing and ending; the words;
// the chime's quiet hours.
#include "alerts/AlertLog.h"
#include "alerts/AlertText.h"
#include "alerts/Board.h"
#include "alerts/Chime.h"
#include "alerts/Rules.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace alerts;
using history::AlertRecord;
using history::Sample;

namespace {

// In milliseconds, so offsets built from it add straight to epoch times.
constexpr qint64 minute = 60000;
// 2027-01-04 13:00 local time: where every sequence starts.
const qint64 start = QDateTime(QDate(2027, 1, 4), QTime(13, 0)).toMSecsSinceEpoch();

// One step of a sequence: at `minutes` after the start a status with these states (or none: the controller
// silent), and the rules' keys due then.
struct Step
{
    // Fractions allow a step just inside a threshold: 9.9 is six seconds short of the gate's ten
    // minutes.
    double minutes;
    // No value is not the same as an empty map: without one, no status is observed at this step
    // and due() is told that the controller is offline.
    std::optional<QMap<QString, int>> states;
    double outdoor = 10;
    // Every key due at this step, not just the new ones. The whole list is compared, so leaving it
    // out asserts that nothing is due.
    QStringList due = {};
};

// Makes the sample that observe() takes. A NaN `outdoor` leaves the reading out altogether, which
// is how a step stands for a status without a temperature.
Sample status(qint64 atMs, const QMap<QString, int> &states, double outdoor)
{
    Sample s;
    s.atMs = atMs;
    s.states = states;
    if (std::isfinite(outdoor))
        s.readings.insert(history::reading::outdoor, outdoor);
    return s;
}

// Keeps the keys alone, sorted, so a comparison does not hang on the order in which due() lists
// them. The start times are lost here; tests that care about them compare whole Due values.
QStringList keysOf(const QList<Due> &due)
{
    QStringList keys;
    for (const Due &d : due)
        keys << d.key;
    keys.sort();
    return keys;
}

// In these maps gate 1 is closed and 0 open, and alarm 2 is the fault. No zone or shower is named,
// and the zone's row below expects that absence to end its alert.
const QMap<QString, int> quiet{{history::device::gate, 1}, {history::device::alarm, 0}};
const QMap<QString, int> gateOpen{{history::device::gate, 0}, {history::device::alarm, 0}};
const QMap<QString, int> alarmFault{{history::device::gate, 1}, {history::device::alarm, 2}};
const QMap<QString, int> zone3On{{history::device::gate, 1}, {history::device::zone(3), 1}};
const QMap<QString, int> showerOn{{history::device::gate, 1}, {history::device::shower, 1}};

} // namespace

// Lets a test data column carry the steps. The macro specialises a Qt template, so it has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<Step>)

class AlertsTest : public QObject
{
    Q_OBJECT

private slots:
    void rules_overStatusSequences_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        const QString gate = rule::gate;
        // The threshold itself counts: nothing at 9.9, due at exactly 10. It is still due at 30,
        // because due() tells what holds now, not what has just begun.
        QTest::newRow("gate open: an alert after ten minutes, not before")
            << QList<Step>{{0, gateOpen}, {9.9, gateOpen}, {10, gateOpen, 10, {gate}}, {30, gateOpen, 10, {gate}}};
        // The second opening is at 7, so at 12 only five minutes count, though the first was
        // twelve minutes ago; 7 + 10 gives 17.
        QTest::newRow("gate closed meanwhile: the ten minutes start again")
            << QList<Step>{{0, gateOpen}, {6, quiet}, {7, gateOpen}, {12, gateOpen}, {17, gateOpen, 10, {gate}}};
        // Open for 9, 8.9 and 8.9 minutes: nearly 27 together, but no single opening reaches ten,
        // and they are not added up.
        QTest::newRow("flapping under the threshold: never an alert")
            << QList<Step>{{0, gateOpen}, {9, quiet}, {9.1, gateOpen}, {18, quiet}, {18.1, gateOpen}, {27, gateOpen}};
        QTest::newRow("the gate closing ends it")
            << QList<Step>{{0, gateOpen}, {11, gateOpen, 10, {gate}}, {12, quiet}};
        QTest::newRow("the alarm's fault at once")
            << QList<Step>{{0, quiet}, {1, alarmFault, 10, {rule::alarmFault}}, {2, quiet}};
        // Between the two limits the answer depends on what came before: 1.4 keeps a running frost
        // alert, while 1.2, after the end at 1.5, does not start one. Only 1.0 or less does.
        QTest::newRow("frost at or below the threshold, ending half a degree above it")
            << QList<Step>{{0, quiet, 1.1}, {1, quiet, 1.0, {rule::frost}}, {2, quiet, 1.4, {rule::frost}},
                           {3, quiet, 1.5}, {4, quiet, 1.2}, {5, quiet, -3, {rule::frost}}};
        // The step at 45 keeps the gaps between statuses under an hour. A longer gap would start
        // the zone's time again, and 90 would then not be enough.
        QTest::newRow("a zone on longer than ninety minutes")
            << QList<Step>{{0, zone3On}, {45, zone3On}, {89, zone3On}, {90, zone3On, 10, {rule::zone(3)}}, {91, quiet}};
        // The first gap is exactly an hour, which is not yet long enough to start the time again,
        // so the full 120 minutes count.
        QTest::newRow("the neck shower on longer than two hours")
            << QList<Step>{{0, showerOn}, {60, showerOn}, {119, showerOn}, {120, showerOn, 10, {rule::shower}}};
        // The last status is at 1, so the silence reaches three minutes at 4. By 11 the gate has
        // passed its ten minutes too, yet only the silence is reported. Once the controller
        // answers at 12 the gate is due at once, since so short a silence did not break its time.
        QTest::newRow("the controller silent: three minutes, then its alert alone")
            << QList<Step>{{0, gateOpen}, {1, gateOpen}, {2, std::nullopt}, {3.9, std::nullopt},
                           {4, std::nullopt, 10, {rule::offline}}, {11, std::nullopt, 10, {rule::offline}},
                           {12, gateOpen, 10, {gate}}};
        // From 0 to 70 no status comes, so the opening seen at 0 no longer counts: the gate is
        // timed from 70 and is due at 80, not at 70.
        QTest::newRow("a silence longer than an hour: the gate's time starts again")
            << QList<Step>{{0, gateOpen}, {1, std::nullopt}, {70, gateOpen}, {75, gateOpen}, {80, gateOpen, 10, {gate}}};
        // A missing reading neither ends the alert nor counts as warm; it takes a real one, here
        // 2.0, to end it.
        QTest::newRow("no reading: the frost is not known to end")
            << QList<Step>{{0, quiet, 0.5, {rule::frost}}, {1, quiet, qQNaN(), {rule::frost}}, {2, quiet, 2.0}};
    }
    // Replays one row. observe() folds each status into the state carried from step to step, and
    // due() is asked after every step, the silent ones included, because time alone can make an
    // alert due.
    void rules_overStatusSequences()
    {
        QFETCH(QList<Step>, steps);
        const net::AlertSettings settings;
        Observed observed = resumed({}, start);
        for (const Step &step : steps) {
            const qint64 at = start + qint64(step.minutes * minute);
            if (step.states)
                observed = observe(observed, status(at, *step.states, step.outdoor), settings);
            QStringList wanted = step.due;
            wanted.sort();
            QCOMPARE(keysOf(due(observed, step.states.has_value(), at, settings)), wanted);
        }
    }

    // The gate open since 13:50, the program restarted at 13:55: the alert still comes at 14:00.
    void restart_keepsTheConditionsTime()
    {
        const net::AlertSettings settings;
        const qint64 opened = start + 50 * minute;
        history::AlertResume resume;
        // The stored event is what carries 13:50 over the restart. Timed from the first status
        // after it, at 13:55:02, the gate would not be due at 14:00. The whole Due is compared
        // below, so its start must be the opening itself.
        resume.lastEvents.insert(history::device::gate, {opened, history::device::gate, 0});
        resume.lastStatusMs = start + 55 * minute - 1000;
        Observed observed = resumed(resume, start + 55 * minute);
        observed = observe(observed, status(start + 55 * minute + 2000, gateOpen, 10), settings);
        QVERIFY(due(observed, true, start + 59 * minute, settings).isEmpty());
        const QList<Due> now = due(observed, true, start + 60 * minute, settings);
        QCOMPARE(now, (QList<Due>{{rule::gate, opened}}));

        // Stopped for longer than an hour, the program cannot vouch for the gate: its time starts again.
        resume.lastStatusMs = start;
        // Last status 13:00, start 14:05: 65 minutes unseen. Five minutes later, at 14:10, the
        // gate is not due although the stored opening is twenty minutes old.
        observed = observe(resumed(resume, start + 65 * minute), status(start + 65 * minute, gateOpen, 10), settings);
        QVERIFY(due(observed, true, start + 70 * minute, settings).isEmpty());
        // And the controller's silence counts from the start, not from a week-old status.
        QCOMPARE(due(resumed(resume, start + 65 * minute), false, start + 69 * minute, settings),
                 (QList<Due>{{rule::offline, start + 65 * minute}}));
    }

    void rules_offInTheSettings()
    {
        // Each rule has its own way of being off: zero minutes, false, or no threshold. The one
        // status below has the gate open, the alarm at fault and -5 degrees, and ten hours later
        // still nothing may be due.
        net::AlertSettings settings;
        settings.gateMinutes = 0;
        settings.alarmFault = false;
        settings.frostBelow.reset();
        Observed observed = resumed({}, start);
        QMap<QString, int> all = alarmFault;
        all.insert(history::device::gate, 0);
        observed = observe(observed, status(start, all, -5), settings);
        QVERIFY(due(observed, true, start + 600 * minute, settings).isEmpty());
    }

    void board_acknowledgeSnoozeAndEnd()
    {
        // The board reads its time from this variable through the lambda, so the test moves the
        // clock by adding to it.
        qint64 now = start + 12 * minute;
        Board board([&] { return now; });
        QSignalSpy raised(&board, &Board::raised);
        QSignalSpy records(&board, &Board::recordChanged);
        // The two fifties cancel out, so the gate counts from 13:00 and, with the clock at 13:12,
        // the text says twelve minutes.
        const QList<Due> gateDue{{rule::gate, start + 50 * minute - 50 * minute}};
        board.update(gateDue, true, 10);
        QCOMPARE(raised.size(), 1);
        QCOMPARE(board.shown().size(), 1);
        QVERIFY(board.wantsAttention());
        QCOMPARE(board.shown().first().text, QStringLiteral("A kapu 12 perce nyitva, 13:00 óta"));

        // Snoozed: gone for thirty minutes, then back while the gate is still open.
        board.snooze(rule::gate);
        QVERIFY(board.shown().isEmpty() && !board.wantsAttention());
        // One second short of the snooze the alert is still hidden; at exactly snoozeMs it is
        // back.
        now += Board::snoozeMs - 1000;
        board.update(gateDue, true, 10);
        QVERIFY(board.shown().isEmpty());
        now += 1000;
        board.update(gateDue, true, 10);
        QCOMPARE(board.shown().size(), 1);
        QCOMPARE(raised.size(), 1); // the same alert, not a new one

        // Acknowledged: quiet until it ends...
        board.acknowledge(rule::gate);
        QVERIFY(board.shown().isEmpty());
        board.update(gateDue, true, 10);
        QVERIFY(board.shown().isEmpty());
        board.update({}, true, 10);
        QVERIFY(board.shown().isEmpty()); // an acknowledged alert ends in silence
        // ...and happens again: a new alert.
        board.update({{rule::gate, now}}, true, 10);
        // Acknowledging belongs to one occurrence, not to the key: after the empty update ended
        // the first, the same key is raised anew and shown.
        QCOMPARE(raised.size(), 2);

        // Its end is said for ten seconds, then it goes.
        board.update({}, true, 10);
        QCOMPARE(board.shown().size(), 1);
        QVERIFY(board.shown().first().ended);
        QCOMPARE(board.shown().first().text, QStringLiteral("A kapu ismét zárva"));
        QVERIFY(!board.wantsAttention());
        now += Board::endedShownMs;
        // tick() is enough here: an ended alert leaves by time alone, with no new list of what is
        // due.
        board.tick();
        QVERIFY(board.shown().isEmpty());

        // Every change went to the history: raised, snoozed, acknowledged, ended; raised, ended.
        QCOMPARE(records.size(), 6);
        const auto last = records.last().first().value<AlertRecord>();
        QCOMPARE(last.key, rule::gate);
        QVERIFY(last.endedMs > 0 && last.raisedMs > 0);
    }

    // The controller silent: the house's alerts neither end nor start; its own silence ends when it answers.
    void board_silentController_endsNothingOfTheHouse()
    {
        qint64 now = start;
        Board board([&] { return now; });
        board.update({{rule::gate, start - 11 * minute}}, true, 10);
        // With false for the controller, the gate's absence from the list does not end it, so both
        // stand. The next update passes true, and there the missing offline key does end.
        board.update({{rule::offline, start - 4 * minute}}, false, 10);
        QCOMPARE(board.current().size(), 2);
        QCOMPARE(board.shown().first().key, rule::offline); // newest first
        board.update({{rule::gate, start - 11 * minute}}, true, 10);
        QCOMPARE(board.current().size(), 1);
        QCOMPARE(board.current().first().key, rule::gate);
    }

    // Enter acknowledges the top banner; Esc snoozes it, or takes an ended one away.
    void board_topBanner()
    {
        qint64 now = start;
        Board board([&] { return now; });
        QVERIFY(!board.acknowledgeTop() && !board.snoozeTop());
        board.update({{rule::gate, start - 11 * minute}}, true, 10);
        // The second in between makes the alarm's fault the later one, and so the top banner.
        now += 1000;
        board.update({{rule::gate, start - 11 * minute}, {rule::alarmFault, now}}, true, 10);
        QCOMPARE(board.shown().first().key, rule::alarmFault);
        QVERIFY(board.snoozeTop());
        QCOMPARE(board.shown().first().key, rule::gate);
        QVERIFY(board.acknowledgeTop());
        QVERIFY(board.shown().isEmpty());
    }

    // Five at once: three banners, the rest in words; acknowledging the top one brings the next up.
    void board_atMostThreeBanners()
    {
        // Five shown less three banners leaves two in words; acknowledging one leaves four, so
        // three banners again and one in words.
        Board board([] { return start; });
        board.update({{rule::gate, start}, {rule::alarmFault, start}, {rule::frost, start}, {rule::zone(1), start},
                      {rule::shower, start}},
                     true, -1);
        QCOMPARE(board.shown().size(), 5);
        QCOMPARE(board.banners().size(), 3);
        QCOMPARE(board.moreText(), QStringLiteral("és még 2 figyelmeztetés"));
        QVERIFY(board.acknowledgeTop());
        QCOMPARE(board.banners().size(), 3);
        QCOMPARE(board.moreText(), QStringLiteral("és még 1 figyelmeztetés"));
    }

    // An alert the last run left open goes on, acknowledged or not, without being raised again.
    void board_resumesOpenAlerts()
    {
        qint64 now = start;
        Board board([&] { return now; });
        QSignalSpy raised(&board, &Board::raised);
        // Begun twenty minutes ago, raised ten and acknowledged five minutes ago. The update gives
        // a start 400 ms later than the record, and must still be taken for the same alert.
        board.resume({{rule::gate, start - 20 * minute, start - 10 * minute, start - 5 * minute}});
        board.update({{rule::gate, start - 20 * minute + 400}}, true, 10);
        QCOMPARE(raised.size(), 0);
        QVERIFY(board.shown().isEmpty()); // still acknowledged
        QCOMPARE(board.current().size(), 1);
    }

    void texts_data()
    {
        // An `endedMs` of 0 means the alert is still on; any other value, here 1, asks for the
        // words of its end.
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("endedMs");
        QTest::addColumn<QString>("text");
        QTest::newRow("gate") << rule::gate << qint64(0) << "A kapu 12 perce nyitva, 13:00 óta";
        QTest::newRow("alarm") << rule::alarmFault << qint64(0) << "A riasztó hibát jelez, 13:00 óta";
        QTest::newRow("offline") << rule::offline << qint64(0) << "A ház 12 perce nem válaszol, 13:00 óta";
        QTest::newRow("frost") << rule::frost << qint64(0) << "Fagy: kint -2,5\u00a0°C, 13:00 óta";
        QTest::newRow("zone") << rule::zone(4) << qint64(0) << "Öntöző 4 12 perce öntöz, 13:00 óta";
        QTest::newRow("counter-current") << rule::counterCurrent << qint64(0)
                                         << "Az ellenáramoltató 12 perce bekapcsolva, 13:00 óta";
        QTest::newRow("frost over") << rule::frost << qint64(1) << "Elmúlt a fagy: kint -2,5\u00a0°C";
        QTest::newRow("zone stopped") << rule::zone(2) << qint64(1) << "Öntöző 2 leállt";
    }
    void texts()
    {
        QFETCH(QString, key);
        QFETCH(qint64, endedMs);
        QFETCH(QString, text);
        // The expected texts have a decimal comma, so the locale is set here and not left to the
        // machine.
        QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
        AlertRecord alert{key, start, start};
        alert.endedMs = endedMs;
        // Asked at twelve and a half minutes, the text says 12: part of a minute is dropped.
        QCOMPARE(AlertText::of(alert, start + 12 * minute + 30000, -2.5), text);
    }

    void log_listsStartAcknowledgementAndEnd()
    {
        AlertLog log;
        const qint64 now = start + 60 * minute;
        // The raising at 13:15 does not appear in the line of times, which has only the start, the
        // acknowledgement and the end. The second record has no end, so it is listed as open.
        log.show({{rule::gate, start + 5 * minute, start + 15 * minute, start + 20 * minute, 0, start + 40 * minute},
                  {rule::alarmFault, start - 24 * 60 * minute, start - 24 * 60 * minute}},
                 now);
        QCOMPARE(log.rows().size(), 2);
        const QVariantMap gate = log.rows().first().toMap();
        QCOMPARE(gate.value("title").toString(), QStringLiteral("A kapu nyitva"));
        QCOMPARE(gate.value("times").toString(), QStringLiteral("Kezdete: 13:05, nyugtázva: 13:20, vége: 13:40"));
        const QVariantMap alarm = log.rows().last().toMap();
        QVERIFY(alarm.value("open").toBool());
        QVERIFY2(alarm.value("times").toString().endsWith(QStringLiteral("még tart")), qPrintable(alarm.value("times").toString()));
        QVERIFY(log.emptyText().isEmpty());
        log.show({}, now);
        QCOMPARE(log.emptyText(), QStringLiteral("Még nem volt figyelmeztetés"));
    }

    // Quiet hours silence the chime, never the banner; the volume 0 silences it too.
    void chime_quietHours()
    {
        QDateTime wall = QDateTime(QDate(2027, 1, 4), QTime(22, 30));
        qint64 now = wall.toMSecsSinceEpoch();
        Board board([&] { return now; });
        net::AlertSettings settings;
        // The quiet span runs over midnight, so 22:30 is inside it although it is later in the day
        // than the end. The end itself is outside: at 07:00 sharp the chime rings.
        settings.quietStart = QTime(22, 0);
        settings.quietEnd = QTime(7, 0);
        Chime chime(&board, settings, [&] { return wall; });
        board.update({{rule::alarmFault, now}}, true, 10);
        QCOMPARE(board.shown().size(), 1);
        QCOMPARE(chime.rings(), 0);

        wall = QDateTime(QDate(2027, 1, 5), QTime(7, 0));
        now = wall.toMSecsSinceEpoch();
        chime.repeat(); // five minutes on: still waiting for the household
        QCOMPARE(chime.rings(), 1);
        board.acknowledge(rule::alarmFault);
        chime.repeat();
        QCOMPARE(chime.rings(), 1);

        // The clock still stands at seven, outside the quiet hours, so only the volume can keep
        // the gate's new alert from ringing.
        settings.volume = 0;
        chime.setSettings(settings);
        board.update({}, true, 10);
        board.update({{rule::gate, now}}, true, 10);
        QCOMPARE(chime.rings(), 1);
    }
};

// The include after this brings in the generated meta-object code, needed because a class with
// Q_OBJECT is defined in a source file.
QTEST_MAIN(AlertsTest)
#include "tst_alerts.moc"
