// The simulator as its peers see it: a child process on loopback, spoken to in raw HTTP.

#include "HomesimProcess.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QTcpServer>
#include <QSignalSpy>
#include <QTest>

using Path = QList<int>;

// Drops groups from the end until count are left; a shorter document comes back whole. With 6 it
// cuts the seventh group, the failure report, so two documents can be compared on their state
// alone.
static QJsonArray groupsBefore(const QJsonDocument &doc, int count)
{
    QJsonArray groups = doc.array();
    while (groups.size() > count)
        groups.removeLast();
    return groups;
}

// What group 6 holds when nothing was refused. The empty second text is part of the shape: the
// tests compare the whole array, so a bare "OK" would not match.
static const QJsonArray NoFailure{"OK", ""};

// Group 6 after a refusal: the mark, then the setting as the simulator names it, such as
// "Ontozodel" or "light:D9".
static QJsonArray failure(const QString &setting)
{
    return {"HIBA", setting};
}

// Qt Test runs the private slots in turn; one ending in _data fills the table for its namesake,
// which then runs once per row. Each run starts a simulator of its own, so lamps, slots and faults
// left by one row cannot reach the next.
class TestHomesim : public QObject
{
    Q_OBJECT
private slots:
    void directoryAnswersTheHomeAddress_data();
    void directoryAnswersTheHomeAddress();
    void defaultPortsServeBothEndpoints();
    void documentHasTheControllerLayout();
    void commandChangesTheNextDocument_data();
    void commandChangesTheNextDocument();
    void scheduleFollowsAddUpdateDelete();
    void storedSlotsAreFoundByTheirText_data();
    void storedSlotsAreFoundByTheirText();
    void rejectedSettingChangesNothingAndReportsHiba_data();
    void rejectedSettingChangesNothingAndReportsHiba();
    void hibaLastsUntilAPollHasCarriedIt();
    void requestLogHoldsTheExactLines();
    void faultOptionShapesTheControllerAnswer_data();
    void faultOptionShapesTheControllerAnswer();
    void controlSwitchesFaultsAtRunTime();
    void readingsDriftUnlessDriftIsOff();
    void malformedRequestIsRefusedAndServingGoesOn_data();
    void malformedRequestIsRefusedAndServingGoesOn();
    void badOptionStopsWithOneLine_data();
    void badOptionStopsWithOneLine();
    void busyPortStopsWithOneLine();
};

void TestHomesim::directoryAnswersTheHomeAddress_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QByteArray>("body");
    const QStringList configured{"--installation-id", "haz-17", "--home-address", "home.example.net"};
    QTest::newRow("configured id") << configured << QByteArray("?dt=server:haz-17")
                                   << QByteArray(R"([["home.example.net"]])");
    // An id that is unknown and an id that is missing get the same answer, one empty list inside
    // the outer one. The status is 200 here too, so a peer can only tell from the body.
    QTest::newRow("unknown id") << configured << QByteArray("?dt=server:haz-18") << QByteArray("[[]]");
    QTest::newRow("no id") << configured << QByteArray("") << QByteArray("[[]]");
    QTest::newRow("defaults") << QStringList() << QByteArray("?dt=server:demo")
                              << QByteArray(R"([["127.0.0.1"]])");
}

void TestHomesim::directoryAnswersTheHomeAddress()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, query);
    QFETCH(QByteArray, body);
    HomesimProcess sim;
    QVERIFY(sim.start(options));
    const HttpAnswer a = sim.lookup(query);
    QCOMPARE(a.status, 200);
    // Compared byte for byte, so even a changed space in the JSON would fail.
    QCOMPARE(a.body, body);
}

// The test runs in a network namespace of its own, so the real ports are free to take.
void TestHomesim::defaultPortsServeBothEndpoints()
{
    HomesimProcess sim;
    // On Linux a port below 1024, such as 670, normally needs a privilege to bind, so this test
    // leans on its namespace for more than free ports.
    QVERIFY(sim.start({"--directory-port", "8670", "--controller-port", "670"}));
    // The two endpoints differ in the case of their path as well as in port: "/Nuvra/" is the
    // directory, "/nuvra/" the controller.
    QCOMPARE(httpGet(8670, "/Nuvra/nuvra.php?dt=server:demo").body, QByteArray(R"([["127.0.0.1"]])"));
    QCOMPARE(httpGet(670, "/nuvra/nuvra.php").json().array().size(), 7);
}

void TestHomesim::documentHasTheControllerLayout()
{
    HomesimProcess sim;
    QVERIFY(sim.start({"--no-drift"}));
    const HttpAnswer a = sim.poll();
    QCOMPARE(a.status, 200);
    const QJsonDocument doc = a.json();
    QCOMPARE(doc.array().size(), 7);

    // The numbers in braces are a path of array indexes, outermost first: {0, 5, 1} is group 0,
    // entry 5, its second element.
    const QJsonArray sensors = at(doc, {0}).toArray();
    QCOMPARE(sensors.size(), 11);
    // The readings mix JSON texts and numbers, and a client must cope with both. Each kind has to
    // turn up at least once, or the check after the loop fails.
    bool someText = false, someNumber = false;
    for (const QJsonValue &entry : sensors) {
        QVERIFY(entry[0].isString());
        someText |= entry[1].isString();
        someNumber |= entry[1].isDouble();
    }
    QVERIFY(someText && someNumber);
    const double pressure = at(doc, {0, 5, 1}).toDouble();
    QVERIFY2(pressure > 990 && pressure < 1040, qPrintable(QString::number(pressure)));
    // Only presence is checked, as the flags do not share a type: the run-time control test reads
    // entry 9 as text and entry 8 as a number.
    for (int flag : {6, 7, 8, 9})
        QVERIFY(!at(doc, {0, flag, 1}).isUndefined());

    // A missing group would be undefined, not null, and would fail here.
    QVERIFY(at(doc, {1}).isNull()); // no schedule yet
    for (int group : {2, 4, 5})
        QVERIFY(at(doc, {group}).isArray());
    QCOMPARE(at(doc, {3}).toArray().size(), 16);
    for (int output = 0; output < 16; ++output) {
        // toString() gives an empty text for a number, so a state written as 0 or 1 without quotes
        // is refused too. The message then names the output.
        const QString state = at(doc, {3, output, 2}).toString();
        QVERIFY2(state == "0" || state == "1", qPrintable(QString::number(output)));
    }
    QCOMPARE(at(doc, {6}).toArray(), NoFailure);
}

void TestHomesim::commandChangesTheNextDocument_data()
{
    QTest::addColumn<QList<QByteArray>>("commands");
    // Where the value sits in the document, as a path for at(); before and after are the texts
    // expected there.
    QTest::addColumn<Path>("position");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    using C = QList<QByteArray>;
    // Lamp Dn is entry n-1 of group 2: D1 is {2, 0, 2}, D7 is {2, 6, 2}.
    QTest::newRow("lamp D1") << C{"light:D1"} << Path{2, 0, 2} << "0" << "1";
    QTest::newRow("lamp D7") << C{"light:D7"} << Path{2, 6, 2} << "0" << "1";
    // A light command toggles and carries no value, so the same one sent twice ends where it
    // began: "0", "1", "0".
    QTest::newRow("lamp D4 twice") << C{"light:D4", "light:D4"} << Path{2, 3, 2} << "0" << "0";
    // D8 goes through the light command but is no entry of group 2 here; it flips the text at
    // entry 7 of group 0, and I8 below flips entry 6.
    QTest::newRow("alarm armed") << C{"light:D8"} << Path{0, 7, 1} << "0" << "1";
    QTest::newRow("alarm disarmed") << C{"light:D8", "light:D8"} << Path{0, 7, 1} << "0" << "0";
    QTest::newRow("gate unlocked") << C{"light:I8"} << Path{0, 6, 1} << "1" << "0";
    QTest::newRow("shower on") << C{"Lampsett:Zuhany:1"} << Path{3, 13, 2} << "0" << "1";
    QTest::newRow("counter-current on") << C{"Lampsett:Aramoltato:1"} << Path{3, 14, 2} << "0" << "1";
    QTest::newRow("pool lamp off") << C{"Lampsett:MedenceLampa:0"} << Path{3, 15, 2} << "1" << "0";
    // Lampsett sets the value it is given. A toggle would have turned this lamp, which starts at
    // "1", off.
    QTest::newRow("pool lamp kept on") << C{"Lampsett:MedenceLampa:1"} << Path{3, 15, 2} << "1" << "1";
    // Ten values follow the name. The first four, 1:1:0:1, are what the rows below expect at
    // outputs 2, 3, 4 and 5 of group 3, so the "0" in third place leaves zone 1 off.
    const QByteArray sett = "Ontozosett:1:1:0:1:0:0:0:0:0:0";
    QTest::newRow("all-zones output") << C{sett} << Path{3, 2, 2} << "0" << "1";
    QTest::newRow("master output") << C{sett} << Path{3, 3, 2} << "0" << "1";
    QTest::newRow("zone 2 output") << C{sett} << Path{3, 5, 2} << "0" << "1";
    QTest::newRow("zone 1 output") << C{sett} << Path{3, 4, 2} << "0" << "0";
    // The first command alone would leave "1" at this output, as the zone 2 row shows, so the "0"
    // has to come from the second.
    QTest::newRow("all off again") << C{sett, "Ontozosett:0:0:0:0:0:0:0:0:0:0"} << Path{3, 5, 2} << "0" << "0";
}

void TestHomesim::commandChangesTheNextDocument()
{
    QFETCH(QList<QByteArray>, commands);
    QFETCH(Path, position);
    QFETCH(QString, before);
    QFETCH(QString, after);
    HomesimProcess sim;
    QVERIFY(sim.start({"--no-drift"}));
    // Without this check a row could pass on a value that was there from the start.
    QCOMPARE(at(sim.poll().json(), position).toString(), before);
    QJsonDocument answer;
    for (const QByteArray &c : commands)
        answer = sim.command(c).json();
    // The answer to the last command must already show the new state; the poll after it shows that
    // the state was kept and not just echoed.
    QCOMPARE(at(answer, position).toString(), after);
    const QJsonDocument next = sim.poll().json();
    QCOMPARE(at(next, position).toString(), after);
    QCOMPARE(at(next, {6}).toArray(), NoFailure);
}

void TestHomesim::scheduleFollowsAddUpdateDelete()
{
    HomesimProcess sim;
    QVERIFY(sim.start({"--no-drift"}));
    QVERIFY(at(sim.poll().json(), {1}).isNull());

    // The command gives hour, minute, duration and zone; the slot comes back as zone,
    // "hour:minute" and duration, all texts and without padding.
    QJsonDocument doc = sim.command("Ontozoadd:0:0:0:Z1").json();
    // The inner array is wrapped in a QJsonValue because a compiler may take braces around a
    // single QJsonArray as a copy of it, which would lose one level. The two-slot list further
    // down does not need this.
    QCOMPARE(at(doc, {1}).toArray(), (QJsonArray{QJsonValue(QJsonArray{"Z1", "0:0", "0"})}));
    // The same slot again is stored a second time, not merged; the update below relies on having
    // two equal ones.
    doc = sim.command("Ontozoadd:0:0:0:Z1").json();
    QCOMPARE(at(doc, {1}).toArray().size(), 2);

    // An update names the new slot first, then the old one. Of the two equal slots only the first
    // is replaced, and in its place, so Z2 stands before the Z1 that is left.
    doc = sim.command("Ontozoup:18:45:20:Z2:0:0:0:Z1").json();
    QCOMPARE(at(doc, {1}).toArray(),
             (QJsonArray{QJsonArray{"Z2", "18:45", "20"}, QJsonArray{"Z1", "0:0", "0"}}));

    sim.command("Ontozodel:0:0:0:Z1");
    doc = sim.command("Ontozodel:18:45:20:Z2").json();
    // With its last slot gone the group goes back to null, as at the start, and not to an empty
    // list.
    QVERIFY(at(doc, {1}).isNull());
    QVERIFY(at(sim.poll().json(), {1}).isNull());
    QCOMPARE(at(doc, {6}).toArray(), NoFailure);
}

void TestHomesim::storedSlotsAreFoundByTheirText_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<int>("slotCount");
    // Empty when the command deletes; the test then expects nothing at index. After the first row
    // five slots are left, 0 to 4, so index 5 is past the end.
    QTest::addColumn<QJsonArray>("slotAfter");
    QTest::addColumn<int>("index");
    // The sample keeps 05:45 with leading zeros and zone 4's duration as a JSON number.
    QTest::newRow("leading zeros") << QByteArray("Ontozodel:05:45:10:Z6") << 5 << QJsonArray() << 5;
    // The old slot's 25 is found although the sample holds it as a number, and the new slot is
    // written with the text "25".
    QTest::newRow("number duration") << QByteArray("Ontozoup:7:5:25:Z4:19:30:25:Z4") << 6
                                     << QJsonArray{"Z4", "7:5", "25"} << 3;
    // The new half is stored as it was sent, so "05:45" becomes "5:45" while the slot keeps its
    // place.
    QTest::newRow("rewritten without zeros") << QByteArray("Ontozoup:5:45:10:Z6:05:45:10:Z6") << 6
                                             << QJsonArray{"Z6", "5:45", "10"} << 5;
}

void TestHomesim::storedSlotsAreFoundByTheirText()
{
    QFETCH(QByteArray, command);
    QFETCH(int, slotCount);
    QFETCH(QJsonArray, slotAfter);
    QFETCH(int, index);
    HomesimProcess sim;
    QVERIFY(sim.start({"--no-drift", "--schedule"}));
    const QJsonDocument doc = sim.command(command).json();
    QCOMPARE(at(doc, {6}).toArray(), NoFailure);
    QCOMPARE(at(doc, {1}).toArray().size(), slotCount);
    if (!slotAfter.isEmpty())
        QCOMPARE(at(doc, {1, index}).toArray(), slotAfter);
    else
        QVERIFY(at(doc, {1, index}).isUndefined());
}

void TestHomesim::rejectedSettingChangesNothingAndReportsHiba_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("command");
    // The name expected in the report: the command's own for most, with the lamp or device added
    // for light and Lampsett, and without the value.
    QTest::addColumn<QString>("setting");
    const QStringList sample{"--schedule"};
    QTest::newRow("unknown command") << QStringList() << QByteArray("Szauna:1") << "Szauna";
    // With no command to name, the report gives the query parameter, "dt".
    QTest::newRow("empty command") << QStringList() << QByteArray("") << "dt";
    QTest::newRow("unknown lamp") << QStringList() << QByteArray("light:D9") << "light:D9";
    QTest::newRow("lamp with a value") << QStringList() << QByteArray("light:D1:1") << "light:D1";
    QTest::newRow("unknown pool device") << QStringList() << QByteArray("Lampsett:Szauna:1") << "Lampsett:Szauna";
    QTest::newRow("pool value 2") << QStringList() << QByteArray("Lampsett:Zuhany:2") << "Lampsett:Zuhany";
    QTest::newRow("delete, no such slot") << sample << QByteArray("Ontozodel:6:00:20:Z1") << "Ontozodel";
    // This old slot differs from the one in the next two rows by its duration alone, 31 for 30.
    // Those rows put the bad value, zone 7 or hour 24, in the new half instead.
    QTest::newRow("update, no such slot") << sample << QByteArray("Ontozoup:1:1:1:Z1:7:5:31:Z3") << "Ontozoup";
    QTest::newRow("update to zone 7") << sample << QByteArray("Ontozoup:1:1:1:Z7:7:5:30:Z3") << "Ontozoup";
    QTest::newRow("update to hour 24") << sample << QByteArray("Ontozoup:24:1:1:Z1:7:5:30:Z3") << "Ontozoup";
    QTest::newRow("add, short") << QStringList() << QByteArray("Ontozoadd:0:0:Z1") << "Ontozoadd";
    // The same command is accepted in commandChangesTheNextDocument, so the rain is the only
    // reason to refuse it.
    QTest::newRow("switch while raining") << QStringList{"--rain", "1"}
                                          << QByteArray("Ontozosett:1:1:0:1:0:0:0:0:0:0") << "Ontozosett";
    // Eight values where the accepted form has ten.
    QTest::newRow("switch, eight fields") << QStringList() << QByteArray("Ontozosett:1:1:0:1:0:0:0:0") << "Ontozosett";
    QTest::newRow("switch, state 2") << QStringList() << QByteArray("Ontozosett:2:1:0:1:0:0:0:0:0:0") << "Ontozosett";
}

void TestHomesim::rejectedSettingChangesNothingAndReportsHiba()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, command);
    QFETCH(QString, setting);
    HomesimProcess sim;
    // Drift has to be off: a reading that moved between the poll and the command's answer would
    // look like a change made by the refused command.
    QVERIFY(sim.start(options << "--no-drift"));
    const QJsonDocument before = sim.poll().json();
    const QJsonDocument answer = sim.command(command).json();
    QCOMPARE(at(answer, {6}).toArray(), failure(setting));
    // Group 6 is left out, being the one group that must differ.
    QCOMPARE(groupsBefore(answer, 6), groupsBefore(before, 6));
}

void TestHomesim::hibaLastsUntilAPollHasCarriedIt()
{
    HomesimProcess sim;
    QVERIFY(sim.start({"--no-drift"}));
    QCOMPARE(at(sim.command("light:D9").json(), {6}).toArray(), failure("light:D9"));
    // A later good command neither clears the report nor loses its own effect.
    const QJsonDocument good = sim.command("light:D2").json();
    // A command's answer shows the report but does not use it up; only a poll does.
    QCOMPARE(at(good, {6}).toArray(), failure("light:D9"));
    QCOMPARE(at(good, {2, 1, 2}).toString(), "1");
    // A newer refusal takes the place of the older one.
    QCOMPARE(at(sim.command("Ontozodel:1:1:1:Z1").json(), {6}).toArray(), failure("Ontozodel"));
    // A poll cut short before the error group does not count as reporting it.
    QVERIFY(sim.control("short=3").answered);
    // Cut to groups 0 to 2, so group 6 was not in this answer and the report must still be
    // waiting.
    QCOMPARE(sim.poll().json().array().size(), 3);
    QVERIFY(sim.control("short=7").answered);
    // The first whole poll carries the report, and the one after it is back to "OK".
    QCOMPARE(at(sim.poll().json(), {6}).toArray(), failure("Ontozodel"));
    QCOMPARE(at(sim.poll().json(), {6}).toArray(), NoFailure);
}

void TestHomesim::requestLogHoldsTheExactLines()
{
    HomesimProcess sim;
    QVERIFY(sim.start({}));
    // The log is expected to keep what was sent: the percent signs stay undecoded, and a path that
    // is not served is logged as well.
    const QList<QByteArray> targets{
        "/Nuvra/nuvra.php?dt=server:demo",
        "/nuvra/nuvra.php",
        "/nuvra/nuvra.php?dt=light:D4",
        "/nuvra/nuvra.php?dt=Ontozoup:18:45:20:Z2:7:5:30:Z3",
        "/nuvra/nuvra.php?dt=%C3%96nt%20x",
        "/nuvra/other.php",
    };
    QStringList expected;
    for (const QByteArray &t : targets) {
        // Each request is answered before the next goes out, which fixes the order of the log
        // lines. Both endpoints write to the same log.
        QVERIFY(httpGet(t.startsWith("/Nuvra") ? sim.directoryPort() : sim.controllerPort(), t).answered);
        expected << "GET " + t + " HTTP/1.1";
    }
    QCOMPARE(sim.control("rain=0").status, 200); // the harness's own requests stay out of the log
    // Refused for its method, yet logged, with the HTTP version it came with.
    QCOMPARE(sendRaw(sim.controllerPort(), "POST /nuvra/nuvra.php HTTP/1.0\r\n\r\n").status, 405);
    expected << "POST /nuvra/nuvra.php HTTP/1.0";
    QCOMPARE(sim.logLines(), expected);
}

void TestHomesim::faultOptionShapesTheControllerAnswer_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("groups"); // -1: the body is not JSON
    QTest::addColumn<QString>("hiba");
    QTest::addColumn<int>("minimumDelayMs");
    QTest::newRow("no fault") << QStringList() << true << 200 << 7 << "" << 0;
    // Of the two error statuses only this one has a body that does not parse; http-error sends 500
    // with all seven groups, so a client cannot judge by the body alone.
    QTest::newRow("non-json") << QStringList{"--non-json"} << true << 503 << -1 << "" << 0;
    QTest::newRow("http-error") << QStringList{"--http-error"} << true << 500 << 7 << "" << 0;
    // No answer at all reads as status 0 and a body that is not JSON.
    QTest::newRow("drop") << QStringList{"--drop"} << false << 0 << -1 << "" << 0;
    QTest::newRow("short 3") << QStringList{"--short", "3"} << true << 200 << 3 << "" << 0;
    // An empty array is still valid JSON, hence 0 groups and not -1.
    QTest::newRow("short 0") << QStringList{"--short", "0"} << true << 200 << 0 << "" << 0;
    QTest::newRow("hiba") << QStringList{"--hiba", "Kapu"} << true << 200 << 7 << "Kapu" << 0;
    QTest::newRow("latency") << QStringList{"--latency", "1200"} << true << 200 << 7 << "" << 1200;
    // The delay comes before the connection is dropped, so the failure itself arrives late.
    QTest::newRow("latency with drop") << QStringList{"--latency", "800", "--drop"} << false << 0 << -1 << "" << 800;
}

void TestHomesim::faultOptionShapesTheControllerAnswer()
{
    QFETCH(QStringList, options);
    QFETCH(bool, answered);
    QFETCH(int, status);
    QFETCH(int, groups);
    QFETCH(QString, hiba);
    QFETCH(int, minimumDelayMs);
    HomesimProcess sim;
    QVERIFY(sim.start(options));
    for (int round = 0; round < 2; ++round) { // a fault holds for every answer, not just the first
        QElapsedTimer clock;
        clock.start();
        const HttpAnswer a = sim.poll();
        // Only a lower bound, so a slow machine cannot fail the test.
        QVERIFY(clock.elapsed() >= minimumDelayMs);
        QCOMPARE(a.answered, answered);
        QCOMPARE(a.status, status);
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(a.body, &error);
        // Checked both ways: a body that should parse must, and one that should not must fail to.
        QCOMPARE(error.error == QJsonParseError::NoError, groups >= 0);
        if (groups >= 0)
            QCOMPARE(doc.array().size(), groups);
        if (!hiba.isEmpty())
            QCOMPARE(at(doc, {6}).toArray(), failure(hiba));
    }
    // The faults shape the controller's answers only; the directory goes on as usual.
    QCOMPARE(sim.lookup("?dt=server:demo").body, QByteArray(R"([["127.0.0.1"]])"));
}

void TestHomesim::controlSwitchesFaultsAtRunTime()
{
    HomesimProcess sim;
    QVERIFY(sim.start({"--no-drift"}));
    // The control request answers with the settings now in force, as JSON.
    QCOMPARE(sim.control("fault=drop").json()["fault"].toString(), "drop");
    QVERIFY(!sim.poll().answered);
    QVERIFY(!sim.command("light:D2").answered); // applied, only its answer is lost
    QCOMPARE(sim.control("fault=none").status, 200);
    // Entry 1 of group 2 is lamp D2, switched by the command whose answer was dropped.
    QCOMPARE(at(sim.poll().json(), {2, 1, 2}).toString(), "1");

    QCOMPARE(sim.control("fault=non-json").status, 200);
    QCOMPARE(sim.poll().status, 503);
    // One request can carry several settings, and they combine: status 500 with a document of two
    // groups.
    QCOMPARE(sim.control("fault=http-error&short=2").status, 200);
    HttpAnswer a = sim.poll();
    QCOMPARE(a.status, 500);
    QCOMPARE(a.json().array().size(), 2);

    // short=7 asks for the whole document again, which the checks on groups 0 and 6 need.
    QCOMPARE(sim.control("fault=none&short=7&hiba=Medence&rain=1&alarmfault=1").status, 200);
    const QJsonDocument doc = sim.poll().json();
    QCOMPARE(at(doc, {6}).toArray(), failure("Medence"));
    QCOMPARE(at(doc, {0, 9, 1}).toString(), "1");
    // This flag is a number, unlike the rain flag above it; toString() would give an empty text.
    QCOMPARE(at(doc, {0, 8, 1}).toInt(), 1);
    // An empty value takes the forced report away. Polling alone does not, as the "hiba" fault row
    // shows over two rounds.
    QCOMPARE(sim.control("hiba=").status, 200);
    QCOMPARE(at(sim.poll().json(), {6}).toArray(), NoFailure);

    // A bad value refuses the whole request: the good setting next to it is not taken either.
    QCOMPARE(sim.control("latency=50&fault=sometimes").status, 400);
    // A control request without settings changes nothing and is a way to read them. Latency 0
    // shows that the 50 was not taken.
    QCOMPARE(sim.control("").json()["latency"].toInt(), 0);
    QCOMPARE(sim.control("colour=red").status, 400);
}

void TestHomesim::readingsDriftUnlessDriftIsOff()
{
    // Both simulators get the same short interval and seed, so --no-drift is the only difference
    // between them.
    const QStringList fast{"--drift-interval", "10", "--seed", "3"};
    HomesimProcess still;
    QVERIFY(still.start(QStringList(fast) << "--no-drift"));
    HomesimProcess drifting;
    QVERIFY(drifting.start(fast));
    const QJsonValue stillFirst = at(still.poll().json(), {0});
    const QJsonValue driftingFirst = at(drifting.poll().json(), {0});
    // Polls again until some reading has changed, for up to 15 s, so no fixed wait has to be
    // guessed.
    QTRY_VERIFY_WITH_TIMEOUT(at(drifting.poll().json(), {0}) != driftingFirst, 15000);
    // The still one has run at least as long as the drifting one took to change.
    QCOMPARE(at(still.poll().json(), {0}), stillFirst);
}

void TestHomesim::malformedRequestIsRefusedAndServingGoesOn_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("status");
    QTest::newRow("no target") << QByteArray("garbage\r\n\r\n") << 400;
    // Line ends without a carriage return are accepted, though the row stands among the refused
    // ones.
    QTest::newRow("bare line ends") << QByteArray("GET /nuvra/nuvra.php HTTP/1.1\n\n") << 200;
    // The line never ends, so the refusal has to come from the size and not from reading a
    // finished head.
    QTest::newRow("head too large") << QByteArray("GET /" + QByteArray(20000, 'a')) << 431;
}

void TestHomesim::malformedRequestIsRefusedAndServingGoesOn()
{
    QFETCH(QByteArray, request);
    QFETCH(int, status);
    HomesimProcess sim;
    QVERIFY(sim.start({}));
    QCOMPARE(sendRaw(sim.controllerPort(), request).status, status);
    // The same process must still answer an ordinary poll.
    QCOMPARE(sim.poll().status, 200);
}

void TestHomesim::badOptionStopsWithOneLine_data()
{
    QTest::addColumn<QStringList>("options");
    // One past the top of the range: 0, 3 and 7 are accepted elsewhere in these tests.
    QTest::newRow("short 8") << QStringList{"--short", "8"};
    QTest::newRow("rain 2") << QStringList{"--rain", "2"};
    QTest::newRow("negative latency") << QStringList{"--latency", "-5"};
    QTest::newRow("two answer faults") << QStringList{"--non-json", "--drop"};
    QTest::newRow("port 70000") << QStringList{"--directory-port", "70000"};
    // The option takes a bare address, so a slash or a question mark in it is refused.
    QTest::newRow("address with a path") << QStringList{"--home-address", "evil.net/x?"};
    QTest::newRow("seed not a number") << QStringList{"--seed", "x"};
    QTest::newRow("stray argument") << QStringList{"stray"};
}

void TestHomesim::badOptionStopsWithOneLine()
{
    QFETCH(QStringList, options);
    QProcess p;
    // Started directly and not through HomesimProcess, since here the program is meant to end by
    // itself.
    p.start(QStringLiteral(OTTHON_BUILD_DIR "/homesim"), options);
    QVERIFY(p.waitForFinished(15000));
    // 2 stands for a bad option; a port that cannot be taken ends with 1, as the next test checks.
    QCOMPARE(p.exitCode(), 2);
    // trimmed() removes the last line end, which would otherwise count as an extra empty line.
    // Silence would also count as one line, and the prefix check below catches that.
    const QList<QByteArray> lines = p.readAllStandardError().trimmed().split('\n');
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith("homesim: "), lines.first().constData());
    QVERIFY(p.readAllStandardOutput().isEmpty());
}

void TestHomesim::busyPortStopsWithOneLine()
{
    QTcpServer taken;
    // No port is given, so the system picks a free one; taken holds it until the test returns.
    QVERIFY(taken.listen(QHostAddress::LocalHost));
    QProcess p;
    p.start(QStringLiteral(OTTHON_BUILD_DIR "/homesim"),
            {"--directory-port", "0", "--controller-port", QString::number(taken.serverPort())});
    QVERIFY(p.waitForFinished(15000));
    // Port 0 leaves the directory's port to the system, so only the controller's port can be the
    // one that is busy.
    QCOMPARE(p.exitCode(), 1);
    QVERIFY(p.readAllStandardError().startsWith("homesim: cannot listen on 127.0.0.1:"));
}

// Gives the tests a QCoreApplication, enough for processes, sockets and timed waits, so no display
// is needed.
QTEST_GUILESS_MAIN(TestHomesim)
#include "tst_homesim.moc"
