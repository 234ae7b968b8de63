// Reading the schedule and output groups of the status document.
#include "Fixtures.h"

#include "irrigation/Schedule.h"

#include <QSignalSpy>
#include <QTest>

using core::JsonValue;
using namespace irrigation;

// Fixes how the status document is read: the schedule group into entries, an entry into its texts
// and a duration in minutes, and the output group into eight states. Documents are built from JSON
// text, passed to readSchedule() or readOutputStates(), and the result is compared. Missing or
// malformed input has a defined result and is not an error. What is read stays tied to the
// document, since the entries are shared and not copied.
class TestSchedule : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixtures::freshState(); }

    void nullGroup_isNull_andHoldsNoEntries()
    {
        const Schedule s = readSchedule(fixtures::document("null"));
        // A null group and an empty array both count 0, so isNull is the only thing that tells
        // them apart. The schedule list relies on it: it opens in edit mode for null and not for
        // an empty array.
        QVERIFY(s.isNull);
        QCOMPARE(s.count(), 0);
        QVERIFY(!holdsUnsetEntry(s));
    }

    void emptyArray_isNotNull()
    {
        const Schedule s = readSchedule(fixtures::document("[]"));
        QVERIFY(!s.isNull);
        QCOMPARE(s.count(), 0);
    }

    void missingDocumentOrGroup_readsAsEmptyArray_data()
    {
        QTest::addColumn<QByteArray>("json"); // empty: no document at all
        QTest::newRow("no document") << QByteArray();
        QTest::newRow("document without a schedule group") << QByteArray("[[]]");
        // The schedule group is the document's second position. The row above has no such
        // position; this one and the next have it, but it holds no array.
        QTest::newRow("schedule group is a text") << QByteArray("[[],\"x\"]");
        QTest::newRow("schedule group is an object") << QByteArray("[[],{}]");
    }

    void missingDocumentOrGroup_readsAsEmptyArray()
    {
        QFETCH(QByteArray, json);
        // An empty column means no document, so it becomes nullopt and is not given to the parser.
        const core::StatusDocument doc = json.isEmpty() ? std::nullopt : JsonValue::parse(json);
        const Schedule s = readSchedule(doc);
        QVERIFY(!s.isNull);
        // Even without a document the entries are a real array, so a caller can go through them
        // without a special case.
        QVERIFY(s.entries.isArray());
        QCOMPARE(s.count(), 0);
    }

    void entriesAreSharedWithTheDocument()
    {
        const core::StatusDocument doc = fixtures::document(R"([["Z2","18:45","20"]])");
        const Schedule s = readSchedule(doc);
        // Writes through the schedule and then reads the document afresh. Had readSchedule()
        // copied the entries, the second reading would still give Z2.
        s.entries.at(0)->set(0, JsonValue::string("Z5"));
        QCOMPARE(readEntry(readSchedule(doc), 0).zoneCode, QString("Z5"));
    }

    void readEntry_keepsTexts_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("text");        // "%1$@-%2$@ %3$@"
        QTest::addColumn<int>("durationMinutes");
        QTest::addColumn<bool>("complete");
        // The start time keeps its spelling: 7:5 is not padded to 07:05, here or in the text built
        // from the entry.
        QTest::newRow("texts") << QByteArray(R"(["Z3","7:5","30"])") << "Z3-7:5 30" << 30 << true;
        QTest::newRow("number duration") << QByteArray(R"(["Z3","07:05",30])") << "Z3-07:05 30" << 30 << true;
        // The text keeps the fraction while the minutes are cut, not rounded: 30.9 gives 30.
        QTest::newRow("fraction duration") << QByteArray(R"(["Z3","7:5",30.9])") << "Z3-7:5 30.9" << 30 << true;
        // Out of range stops at the 32-bit limit, the same for a number and its digits as a text.
        QTest::newRow("number duration 1e20") << QByteArray(R"(["Z3","7:5",1e20])") << "Z3-7:5 1e+20" << 2147483647
                                              << true;
        QTest::newRow("text duration 10^20") << QByteArray(R"(["Z3","7:5","100000000000000000000"])")
                                             << "Z3-7:5 100000000000000000000" << 2147483647 << true;
        QTest::newRow("text duration 2^63") << QByteArray(R"(["Z3","7:5","9223372036854775808"])")
                                            << "Z3-7:5 9223372036854775808" << 2147483647 << true;
        // The lower limit is written as a long long because 2147483648 does not fit an int before
        // the minus is applied.
        QTest::newRow("number duration -1e20") << QByteArray(R"(["Z3","7:5",-1e20])") << "Z3-7:5 -1e+20"
                                               << int(-2147483648LL) << true;
        QTest::newRow("further positions ignored") << QByteArray(R"(["Z1","6:0","15","x",1])") << "Z1-6:0 15" << 15
                                                   << true;
        // A missing field leaves an empty text and a duration of 0. The blank before the duration
        // stays, so the expected text ends with one.
        QTest::newRow("short entry") << QByteArray(R"(["Z1","6:0"])") << "Z1-6:0 " << 0 << false;
        QTest::newRow("null field") << QByteArray(R"(["Z1",null,"5"])") << "Z1- 5" << 5 << false;
        // A text in place of an entry is not taken apart, although it looks like one: every field
        // stays empty and only the separators remain.
        QTest::newRow("not an array") << QByteArray(R"("Z1-6:0 5")") << "- " << 0 << false;
    }

    void readEntry_keepsTexts()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, text);
        QFETCH(int, durationMinutes);
        QFETCH(bool, complete);
        // The entry is wrapped into a schedule of its own, so it is always read at index 0.
        const ScheduleEntry e = readEntry(readSchedule(fixtures::document("[" + entry + "]")), 0);
        QCOMPARE(entryText(e), text);
        QCOMPARE(e.durationMinutes, durationMinutes);
        QCOMPARE(e.complete, complete);
    }

    void readEntry_pastTheEnd_isIncomplete()
    {
        const Schedule s = readSchedule(fixtures::document(R"([["Z1","6:0","15"]])"));
        // An index past the end, a negative one and any index into a null group give an incomplete
        // entry, so a caller checks complete and not the range.
        QVERIFY(!readEntry(s, 1).complete);
        QVERIFY(!readEntry(s, -1).complete);
        QVERIFY(!readEntry(readSchedule(fixtures::document("null")), 0).complete);
    }

    void lenientInteger_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("plain") << "45" << 45;
        QTest::newRow("leading zero") << "07" << 7;
        // Leading blanks are skipped, a sign is accepted and reading stops at the first character
        // that is no digit, so the x is dropped.
        QTest::newRow("blanks and sign") << "  -3x" << -3;
        QTest::newRow("plus sign") << "+5" << 5;
        QTest::newRow("no digits") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        // The point ends the number just as a letter does: 2.7 gives 2.
        QTest::newRow("decimal") << "2.7" << 2;
        // A value that does not fit stops at the nearest 32-bit limit and does not wrap round.
        QTest::newRow("beyond 32 bits") << "99999999999" << 2147483647;
        QTest::newRow("below 32 bits") << "-99999999999" << int(-2147483648LL);
    }

    void lenientInteger()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        // The namespace has to be written out: the test slot has the same name and would hide the
        // function.
        QCOMPARE(irrigation::lenientInteger(text), expected);
    }

    void splitStartTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::newRow("as the client writes it") << "7:5" << 7 << 5;
        QTest::newRow("leading zeros") << "07:05" << 7 << 5;
        QTest::newRow("midnight") << "0:0" << 0 << 0;
        QTest::newRow("evening") << "18:45" << 18 << 45;
        // Without a colon the whole text is the hour and the minute is 0.
        QTest::newRow("no colon") << "18" << 18 << 0;
        // Pieces after the second are ignored, so 1:2:3 reads as 1:02.
        QTest::newRow("three pieces") << "1:2:3" << 1 << 2;
        QTest::newRow("empty") << "" << 0 << 0;
    }

    void splitStartTime()
    {
        QFETCH(QString, text);
        QFETCH(int, hour);
        QFETCH(int, minute);
        const StartTime t = irrigation::splitStartTime(text);
        QCOMPARE(t.hour, hour);
        QCOMPARE(t.minute, minute);
    }

    void unsetEntry_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("unset");
        // An unset entry is Z1 with the start 0:0 and the duration 0, where the duration may be a
        // text or a number.
        QTest::newRow("texts") << QByteArray(R"(["Z1","0:0","0"])") << true;
        QTest::newRow("number duration") << QByteArray(R"(["Z1","0:0",0])") << true;
        // The start is compared as text: 00:00 is the same time but does not mark an unset entry.
        QTest::newRow("leading zeros") << QByteArray(R"(["Z1","00:00","0"])") << false;
        QTest::newRow("other zone") << QByteArray(R"(["Z2","0:0","0"])") << false;
        QTest::newRow("other duration") << QByteArray(R"(["Z1","0:0","1"])") << false;
        QTest::newRow("short") << QByteArray(R"(["Z1","0:0"])") << false;
    }

    void unsetEntry()
    {
        QFETCH(QByteArray, entry);
        QFETCH(bool, unset);
        // With a single entry in the schedule, the check of the entry and the check of the whole
        // schedule have to agree.
        const Schedule s = readSchedule(fixtures::document("[" + entry + "]"));
        QCOMPARE(isUnsetEntry(readEntry(s, 0)), unset);
        QCOMPARE(holdsUnsetEntry(s), unset);
    }

    void holdsUnsetEntry_findsItAnywhere()
    {
        // The unset entry stands in the middle, so looking at only the first or only the last
        // entry would miss it.
        const Schedule s = readSchedule(fixtures::document(R"([["Z2","6:0","5"],["Z1","0:0","0"],["Z3","7:0","5"]])"));
        QVERIFY(holdsUnsetEntry(s));
        QVERIFY(!holdsUnsetEntry(readSchedule(fixtures::document("[]"))));
    }

    void zoneName_ofNamedAndUnnamedCodes()
    {
        // Z1 has a name of its own, while Z6 is named from its number.
        QCOMPARE(zoneName("Z1"), QString("Öntöző 1"));
        QCOMPARE(zoneName("Z6"), QString("Zóna 6"));
        // The index counts from 0, so Z7 gives 6. Having an index does not mean having a name:
        // zoneName() returns the code Z7 unchanged.
        QCOMPARE(zoneIndex("Z7"), 6);
        QCOMPARE(zoneName("Z7"), QString("Z7"));
        // Codes are case-sensitive; -1 means that the text is no zone code.
        QCOMPARE(zoneIndex("z1"), -1);
        QCOMPARE(zoneName("Q9"), QString("Q9"));
    }

    void outputStates_arePositions2To9()
    {
        const QList<JsonValue> states = readOutputStates(fixtures::document("null", "11010000"));
        QStringList texts;
        for (const JsonValue &s : states)
            texts << stateText(s);
        // The eight characters given to the fixture come back in the same order, with none lost to
        // the positions skipped before them.
        QCOMPARE(texts, QStringList({"1", "1", "0", "1", "0", "0", "0", "0"}));
    }

    void outputStates_keepTheDocumentsValues()
    {
        // The output group is the document's fifth position. Its first two positions are skipped,
        // and the state is the third value of each one after them: the number 0, the number 1 and
        // the text 2.
        const auto doc = JsonValue::parse(R"([[],null,[],[[],[],["a","",0],["m","",1],["z","","2"]]])");
        const QList<JsonValue> states = readOutputStates(doc);
        QCOMPARE(states.size(), 8);
        // The value's kind is kept; only stateText() makes numbers and texts look alike.
        QVERIFY(states.at(0).isNumber());
        QCOMPARE(stateText(states.at(1)), QString("1"));
        QCOMPARE(stateText(states.at(2)), QString("2"));
        for (qsizetype i = 3; i < 8; ++i) // the group ends after zone 1: the rest read "0"
            QCOMPARE(stateText(states.at(i)), QString("0"));
    }

    void outputStates_withoutDocument_allRead0()
    {
        const QList<JsonValue> states = readOutputStates(std::nullopt);
        // There are eight states even without a document, so a caller can index them without
        // checking the size first.
        QCOMPARE(states.size(), 8);
        for (const JsonValue &s : states)
            QCOMPARE(stateText(s), QString("0"));
    }
};

QTEST_GUILESS_MAIN(TestSchedule)
#include "tst_schedule.moc"
