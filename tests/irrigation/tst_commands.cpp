// The four irrigation commands, byte for byte, and the switching rules.
#include "Fixtures.h"

#include "irrigation/Commands.h"
#include "irrigation/SwitchingRules.h"

#include <QSignalSpy>
#include <QTest>

using core::JsonValue;
using namespace irrigation;

namespace {

// The parse result is dereferenced without a check, so the text must be valid JSON, unlike
// fixtures::document(), which stops the run with a message.
ScheduleEntry entry(const QByteArray &json)
{
    return readEntry(*JsonValue::parse(json));
}

// Turns "1101" into four text values, one per digit, the form in which the fixtures' documents
// hold output states.
QList<JsonValue> states(const QString &digits)
{
    QList<JsonValue> list;
    for (QChar c : digits)
        list << JsonValue::string(QString(c));
    return list;
}

// Reverse of states(): the list becomes one string again, so a comparison covers its length as
// well as its values.
QString digits(const QList<JsonValue> &list)
{
    QString text;
    for (const JsonValue &s : list)
        text += stateText(s);
    return text;
}

} // namespace

class TestCommands : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so a change to
    // the shared state does not leak into the next row.
    void init() { fixtures::freshState(); }

    void add_isAlwaysTheSame()
    {
        // Asked twice in a row to show that the text does not depend on an earlier call.
        QCOMPARE(addCommand(), QString("?dt=Ontozoadd:0:0:0:Z1"));
        QCOMPARE(addCommand(), QString("?dt=Ontozoadd:0:0:0:Z1"));
    }

    // The entry holds zone, time, duration, while the query wants time, duration, zone:
    // ["Z3","7:5","30"] becomes 7:5:30:Z3.
    void deleteQuery_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("query");
        QTest::newRow("texts") << QByteArray(R"(["Z3","7:5","30"])") << "?dt=Ontozodel:7:5:30:Z3";
        QTest::newRow("pool morning") << QByteArray(R"(["Z4","6:0","15"])") << "?dt=Ontozodel:6:0:15:Z4";
        QTest::newRow("number duration") << QByteArray(R"(["Z3","7:5",30])") << "?dt=Ontozodel:7:5:30:Z3";
        // The stored time is sent back as it stands, 07:05 and not 7:5, so code that tidies
        // numbers on the way would fail here.
        QTest::newRow("stored with leading zeros") << QByteArray(R"(["Z1","07:05","5"])")
                                                   << "?dt=Ontozodel:07:05:5:Z1";
        QTest::newRow("unset entry") << QByteArray(R"(["Z1","0:0","0"])") << "?dt=Ontozodel:0:0:0:Z1";
        // Characters with a meaning in a URL are percent-encoded inside a value, & as %26 and = as
        // %3D, but the colon stays plain, as in "light:D1".
        QTest::newRow("value that would add a parameter")
            << QByteArray(R"(["Z1&dt=light:D1","7:5","30"])") << "?dt=Ontozodel:7:5:30:Z1%26dt%3Dlight:D1";
        QTest::newRow("value that would add a fragment or path")
            << QByteArray("[\"Z1\",\"7:5#x\",\"3/0 1\"]") << "?dt=Ontozodel:7:5%23x:3%2F0%201:Z1";
    }

    void deleteQuery()
    {
        // QFETCH declares a local variable named entry, which hides the helper function, hence the
        // :: in the call below.
        QFETCH(QByteArray, entry);
        QFETCH(QString, query);
        QCOMPARE(deleteCommand(::entry(entry)), query);
    }

    // The new values come first and the old entry follows in the same order, hour, minute,
    // duration, zone: 18:45:20:Z2, then 7:5:30:Z3.
    void updateQuery_data()
    {
        QTest::addColumn<QStringList>("values"); // hour, minute, duration, zone
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<QString>("query");
        QTest::newRow("new zone, time and duration")
            << QStringList{"18", "45", "20", "Z2"} << QByteArray(R"(["Z3","7:5","30"])")
            << "?dt=Ontozoup:18:45:20:Z2:7:5:30:Z3";
        QTest::newRow("unchanged") << QStringList{"18", "45", "20", "Z2"} << QByteArray(R"(["Z2","18:45","20"])")
                                   << "?dt=Ontozoup:18:45:20:Z2:18:45:20:Z2";
        // New and old time are the same moment in two spellings: the new half is written 7:5 and
        // the old half keeps 07:05. The old duration is a JSON number and still comes out as 10.
        QTest::newRow("old time as stored") << QStringList{"7", "5", "10", "Z1"}
                                            << QByteArray(R"(["Z1","07:05",10])")
                                            << "?dt=Ontozoup:7:5:10:Z1:07:05:10:Z1";
        QTest::newRow("old zone that would add a parameter")
            << QStringList{"6", "0", "5", "Z1"} << QByteArray(R"(["Z1?x=1&y","6:0","5"])")
            << "?dt=Ontozoup:6:0:5:Z1:6:0:5:Z1%3Fx%3D1%26y";
    }

    void updateQuery()
    {
        QFETCH(QStringList, values);
        QFETCH(QByteArray, old);
        QFETCH(QString, query);
        // EntryValues is filled by position, so the row's list must keep the order hour, minute,
        // duration, zone.
        const EntryValues n{values.at(0), values.at(1), values.at(2), values.at(3)};
        QCOMPARE(updateCommand(n, entry(old)), query);
    }

    // The command carries ten fields: the eight states and then two that are 0 in each row here. A
    // short list is padded, so ["1","1"] still gives ten.
    void switchQuery_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("query");
        QTest::newRow("texts") << QByteArray(R"(["1","1","0","1","0","0","0","0"])")
                               << "?dt=Ontozosett:1:1:0:1:0:0:0:0:0:0";
        QTest::newRow("all off") << QByteArray(R"(["0","0","0","0","0","0","0","0"])")
                                 << "?dt=Ontozosett:0:0:0:0:0:0:0:0:0:0";
        QTest::newRow("numbers as the document held them") << QByteArray("[1,1,0,0,0,0,0,1]")
                                                           << "?dt=Ontozosett:1:1:0:0:0:0:0:1:0:0";
        QTest::newRow("short list") << QByteArray(R"(["1","1"])") << "?dt=Ontozosett:1:1:0:0:0:0:0:0:0:0";
        QTest::newRow("state that would add a fragment") << QByteArray("[\"1#x\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\"]")
                                                         << "?dt=Ontozosett:1%23x:0:0:0:0:0:0:0:0:0";
    }

    void switchQuery()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, query);
        // The array stays in a local so that begin() and end() below refer to the same living
        // container.
        const JsonValue array = *JsonValue::parse(json);
        QList<JsonValue> list(array.arrayData()->begin(), array.arrayData()->end());
        QCOMPARE(switchCommand(list), query);
    }

    // The control is the position in the state list written as text, so zone n is control n + 1:
    // "4" switches zone 3. A zone going on brings the master on and puts the other zones off; the
    // all-zones state at position 0 is kept.
    void switchingRules_data()
    {
        QTest::addColumn<QString>("before"); // states 0 all-zones, 1 master, 2 to 7 zones 1 to 6
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("after");
        QTest::newRow("all-zones on") << "01001000" << "0" << "1" << "11001000";
        // Switching all-zones off clears the whole list, whereas switching it on changes position
        // 0 alone.
        QTest::newRow("all-zones off") << "11010000" << "0" << "0" << "00000000";
        // The master going on also clears the zones: the 1 at position 5, zone 4, is gone
        // afterwards.
        QTest::newRow("master on") << "10000100" << "1" << "1" << "11000000";
        QTest::newRow("master off") << "11010000" << "1" << "0" << "10000000";
        QTest::newRow("master off keeps all-zones off") << "01010000" << "1" << "0" << "00000000";
        QTest::newRow("zone 3 on turns zone 2 off") << "11010000" << "4" << "1" << "11001000";
        QTest::newRow("zone 6 on") << "10000000" << "7" << "1" << "11000001";
        // Zone 1 and the master go off, but zone 2 at position 3 keeps its 1.
        QTest::newRow("zone off takes the master with it") << "11110000" << "2" << "0" << "10010000";
        QTest::newRow("zone off when already off") << "10000000" << "5" << "0" << "10000000";
        QTest::newRow("short list is filled with 0") << "1" << "3" << "1" << "11010000";
    }

    void switchingRules()
    {
        QFETCH(QString, before);
        QFETCH(QString, control);
        QFETCH(QString, value);
        QFETCH(QString, after);
        // The rules change the list in place and may lengthen it, as the one-state row shows, so
        // it must be a modifiable copy.
        QList<JsonValue> list = states(before);
        applySwitchingRules(list, control, value);
        QCOMPARE(digits(list), after);
    }

    // The first state counts as on when its text is anything but "0". That makes "00" on, the
    // number 0 off like the text "0", and an empty list off.
    void allZonesOn_comparesTheText_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("on");
        QTest::newRow("text 0") << QByteArray(R"(["0"])") << false;
        QTest::newRow("text 1") << QByteArray(R"(["1"])") << true;
        QTest::newRow("number 0") << QByteArray("[0]") << false;
        QTest::newRow("text 00") << QByteArray(R"(["00"])") << true;
        QTest::newRow("empty list") << QByteArray("[]") << false;
    }

    void allZonesOn_comparesTheText()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, on);
        const JsonValue array = *JsonValue::parse(json);
        QCOMPARE(allZonesOn(QList<JsonValue>(array.arrayData()->begin(), array.arrayData()->end())), on);
    }
};

QTEST_GUILESS_MAIN(TestCommands)
#include "tst_commands.moc"
