// Zone totals and the overlap report of the schedule summary.
#include "Fixtures.h"

#include "irrigation/OntozoOsszefoglalas.h"
#include "irrigation/Register.h"
#include "irrigation/Summary.h"
#include "ui/Label.h"
#include "ui/Layout.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace irrigation;

// Runs schedules through readSchedule() and summarize() and checks the zone totals, the overlap
// report and the day's timeline, then the same results as words on the summary screen. Most tests
// are pairs: a _data() function fills a table and its partner runs once per row. A schedule is
// JSON text that fixtures::document() wraps into a status document. The screen test goes through
// the shared AppState instead, so the document has to be stored there before the screen loads. The
// metatype declared here lets a table column hold a list of timeline pieces.
Q_DECLARE_METATYPE(QList<irrigation::TimelinePiece>)

class TestSummary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { irrigation::registerScreens(); }
    // QTest calls this before each data row, not just once per function, so what one row leaves in
    // the shared AppState does not reach the next.
    void init() { fixtures::freshState(); }

    // An entry is zone code, "hour:minute" and duration in minutes. The report names the later
    // entry of an overlapping pair, by its position in the list counted from 1 and its zone.
    void summarize_data()
    {
        QTest::addColumn<QByteArray>("schedule");
        QTest::addColumn<QStringList>("totals"); // zones 1 to 6
        QTest::addColumn<QString>("report");
        const QStringList zeros{"0", "0", "0", "0", "0", "0"};
        QTest::newRow("null") << QByteArray("null") << zeros << "Nincsen";
        QTest::newRow("empty") << QByteArray("[]") << zeros << "Nincsen";
        // Z1 covers minutes 360 to 389 of the day and Z2 starts at 380, so entry 2 is reported.
        QTest::newRow("second starts inside the first")
            << QByteArray(R"([["Z1","6:0","30"],["Z2","6:20","15"]])") << QStringList{"30", "15", "0", "0", "0", "0"}
            << "Időpont 2 Öntöző 2\n";
        // The end is exclusive: 360 + 30 = 390, which is the first free minute and the start of
        // Z2.
        QTest::newRow("second starts the minute after the first ends")
            << QByteArray(R"([["Z1","6:0","30"],["Z2","6:30","15"]])") << QStringList{"30", "15", "0", "0", "0", "0"}
            << "Nincsen";
        // Entry 3 starts at minute 12, after entry 1 has ended at 10, and meets only entry 2,
        // which covers 5 to 14. Zone 1 totals 10 + 9 = 19.
        QTest::newRow("a chain of three")
            << QByteArray(R"([["Z1","0:0","10"],["Z3","0:5","10"],["Z1","0:12","9"]])")
            << QStringList{"19", "0", "10", "0", "0", "0"} << "Időpont 2 Öntöző 3\nIdőpont 3 Öntöző 1\n";
        QTest::newRow("same zone, same time")
            << QByteArray(R"([["Z4","7:0","5"],["Z4","7:0","5"]])") << QStringList{"0", "0", "0", "10", "0", "0"}
            << "Időpont 2 Öntöző 4\n";
        // Z1 covers 1430 to 1449 and Z2 covers 5 to 14. The overlap check keeps counting past
        // 1440, so the two do not meet, although the timeline draws the rest of such a slot at the
        // start of the day.
        QTest::newRow("minutes are not wrapped at midnight")
            << QByteArray(R"([["Z1","23:50","20"],["Z2","0:5","10"]])")
            << QStringList{"20", "10", "0", "0", "0", "0"} << "Nincsen";
        QTest::newRow("duration 0 covers nothing")
            << QByteArray(R"([["Z1","6:0","0"],["Z2","6:0","10"]])") << QStringList{"0", "10", "0", "0", "0", "0"}
            << "Nincsen";
        // The total is a plain sum, -5 + 10 = 5, while the negative slot covers no minute that
        // entry 2 could run into.
        QTest::newRow("negative duration still counts") << QByteArray(R"([["Z1","6:0","-5"],["Z1","6:0","10"]])")
                                                        << QStringList{"5", "0", "0", "0", "0", "0"} << "Nincsen";
        // The last duration is a JSON number, not a text, and is read the same way.
        QTest::newRow("zones 5 and 6 take part")
            << QByteArray(R"([["Z5","8:0","10"],["Z6","8:5",10]])") << QStringList{"0", "0", "0", "0", "10", "10"}
            << "Időpont 2 Zóna 6\n";
        QTest::newRow("one slot over several is reported once")
            << QByteArray(R"([["Z1","6:0","10"],["Z2","6:20","10"],["Z3","6:0","60"]])")
            << QStringList{"10", "10", "60", "0", "0", "0"} << "Időpont 3 Öntöző 3\n";
        // Z3 starts at 372, past the end of Z1 at 370 but inside Z2, which covers 365 to 374. A
        // slot that is itself in conflict therefore still blocks its minutes for later ones.
        QTest::newRow("minutes added by a conflicting slot still count")
            << QByteArray(R"([["Z1","6:0","10"],["Z2","6:5","10"],["Z3","6:12","3"]])")
            << QStringList{"10", "10", "3", "0", "0", "0"} << "Időpont 2 Öntöző 2\nIdőpont 3 Öntöző 3\n";
        QTest::newRow("totals exceed an hour")
            << QByteArray(R"([["Z2","6:0","45"],["Z2","20:0","45"]])") << QStringList{"0", "90", "0", "0", "0", "0"}
            << "Nincsen";
        // Z7 and Q9 have no place in the six totals, yet their starts at 370 and 380 fall inside
        // Z1's 360 to 389 and are reported.
        QTest::newRow("zones without a name are reported by their code")
            << QByteArray(R"([["Z1","6:0","30"],["Z7","6:10","5"],["Q9","6:20","1"]])")
            << QStringList{"30", "0", "0", "0", "0", "0"} << "Időpont 2 Z7\nIdőpont 3 Q9\n";
        // "6" is read as 6:00, so Z1 covers 360 to 369 and Z2 at 365 meets it.
        QTest::newRow("start time without a minute") << QByteArray(R"([["Z1","6","10"],["Z2","6:5","1"]])")
                                                     << QStringList{"10", "1", "0", "0", "0", "0"}
                                                     << "Időpont 2 Öntöző 2\n";
        QTest::newRow("malformed entries add nothing")
            << QByteArray(R"(["x",["Z1"],["Z1","6:0","5"]])") << QStringList{"5", "0", "0", "0", "0", "0"}
            << "Nincsen";
        // 2147483647 + 10 wraps to -2147483639 in a qint32. The second slot starts at minute 6000,
        // well inside the first.
        QTest::newRow("longest duration, 32-bit total wraps")
            << QByteArray(R"([["Z1","0:0","2147483647"],["Z1","100:0","10"]])")
            << QStringList{"-2147483639", "0", "0", "0", "0", "0"} << "Időpont 2 Öntöző 1\n";
        // 35791394 * 60 + 7 = 2147483647, the largest qint32, so the second minute of Z1 wraps to
        // -2147483648. That is exactly where Z2 starts: -35791394 * 60 - 8.
        QTest::newRow("minute of day wraps at 32 bits")
            << QByteArray(R"([["Z1","35791394:7","2"],["Z2","-35791394:-8","1"]])")
            << QStringList{"2", "1", "0", "0", "0", "0"} << "Időpont 2 Öntöző 2\n";
    }

    void summarize()
    {
        QFETCH(QByteArray, schedule);
        QFETCH(QStringList, totals);
        QFETCH(QString, report);
        const Summary s = irrigation::summarize(readSchedule(fixtures::document(schedule)));
        QStringList texts;
        for (qint32 t : s.totals)
            texts << QString::number(t);
        // Comparing whole lists also pins the number of totals to six.
        QCOMPARE(texts, totals);
        QCOMPARE(s.report(), report);
    }

    // A schedule far longer than any controller holds (40,000 entries, inside the status's size cap) is
    // read as its first entries: the summary, its timeline and its words stay in proportion, and say so.
    void aHugeSchedule_isReadAsItsFirstEntries()
    {
        QByteArray entries = "[";
        for (int i = 0; i < 40000; ++i)
            entries += QByteArray(i ? "," : "") + "[\"Z1\",\"6:0\",\"1\"]";
        entries += "]";
        const irrigation::Schedule schedule = readSchedule(fixtures::document(entries));
        QVERIFY(schedule.isCut());
        QCOMPARE(schedule.count(), irrigation::Schedule::maxReadEntries);
        const Summary s = irrigation::summarize(schedule);
        QCOMPARE(s.conflicts.size(), irrigation::Schedule::maxReadEntries - 1); // all but the first overlap it
        // A slot that runs past midnight is drawn as two pieces, hence twice the entry limit as
        // the upper bound.
        QVERIFY(s.timeline.size() <= 2 * irrigation::Schedule::maxReadEntries);
        // Each entry that is read adds one minute to zone 1, so the total equals the number of
        // entries read.
        QCOMPARE(s.totals[0], qint32(irrigation::Schedule::maxReadEntries));
        // The 500 is spelled out here, whereas the checks above follow maxReadEntries.
        QVERIFY(s.report().endsWith("\n(csak az első 500 időpont számítva)"));
        // A schedule that was not cut gets no such note.
        QCOMPARE(irrigation::summarize(readSchedule(fixtures::document("[]"))).report(), QStringLiteral("Nincsen"));
    }

    // The day's timeline: a lane per named zone, the overlapping slots marked as the report names them,
    // a slot past midnight going on from the day's start.
    void timeline_marksTheOverlaps_data()
    {
        // A piece is lane, first minute, end minute and overlap mark. Lanes count from 0, so Z1 is
        // lane 0, and the end is exclusive: 6:00 for 30 minutes gives 360 to 390.
        QTest::addColumn<QByteArray>("schedule");
        QTest::addColumn<QList<TimelinePiece>>("pieces");
        QTest::newRow("second starts inside the first")
            << QByteArray(R"([["Z1","6:0","30"],["Z2","6:20","15"]])")
            << QList<TimelinePiece>{{0, 360, 390, false}, {1, 380, 395, true}};
        QTest::newRow("back to back") << QByteArray(R"([["Z1","6:0","30"],["Z2","6:30","15"]])")
                                      << QList<TimelinePiece>{{0, 360, 390, false}, {1, 390, 405, false}};
        QTest::newRow("a chain of three")
            << QByteArray(R"([["Z1","0:0","10"],["Z3","0:5","10"],["Z1","0:12","9"]])")
            << QList<TimelinePiece>{{0, 0, 10, false}, {2, 5, 15, true}, {0, 12, 21, true}};
        // 23:50 is minute 1430 and the slot would end at 1450, so it is split at 1440 into 1430 to
        // 1440 and 0 to 10, both in lane 3.
        QTest::newRow("past midnight, and a zone without a name left out")
            << QByteArray(R"([["Z4","23:50","20"],["Z9","1:0","5"]])")
            << QList<TimelinePiece>{{3, 1430, 1440, false}, {3, 0, 10, false}};
    }

    void timeline_marksTheOverlaps()
    {
        QFETCH(QByteArray, schedule);
        QFETCH(QList<TimelinePiece>, pieces);
        QCOMPARE(irrigation::summarize(readSchedule(fixtures::document(schedule))).timeline, pieces);
    }

    void lastRun_inWords_data()
    {
        QTest::addColumn<int>("daysAgo");
        QTest::addColumn<QString>("text");
        QTest::newRow("today") << 0 << "ma 06:00, 20\u00a0perc";
        QTest::newRow("yesterday") << 1 << "tegnap 06:00, 20\u00a0perc";
        // An empty text means that the expected words are built in the test, because the date goes
        // through QLocale.
        QTest::newRow("earlier") << 3 << QString();
    }

    void lastRun_inWords()
    {
        QFETCH(int, daysAgo);
        QFETCH(QString, text);
        // A fixed "now" keeps the words independent of the day the test runs. Three days back
        // gives 7 June.
        const QDateTime now(QDate(2026, 6, 10), QTime(12, 0));
        const QDateTime start(now.date().addDays(-daysAgo), QTime(6, 0));
        const QString said = OntozoOsszefoglalas::runText(start.toMSecsSinceEpoch(),
                                                           start.addSecs(20 * 60).toMSecsSinceEpoch(), now.toMSecsSinceEpoch());
        QCOMPARE(said, text.isEmpty() ? QLocale().toString(start.date(), "MM.dd.") + " 06:00, 20\u00a0perc" : text);
    }

    void screen_showsTheSummaryOfTheScheduleAtLoad_data()
    {
        QTest::addColumn<QByteArray>("schedule");
        QTest::addColumn<QStringList>("totals");
        QTest::addColumn<QString>("report");
        QTest::newRow("null") << QByteArray("null") << QStringList{"0\u00a0perc", "0\u00a0perc", "0\u00a0perc", "0\u00a0perc", "0\u00a0perc", "0\u00a0perc"} << "Nincsen";
        QTest::newRow("overlap") << QByteArray(R"([["Z1","6:0","30"],["Z2","6:20","15"],["Z5","8:0",5]])")
                                 << QStringList{"30\u00a0perc", "15\u00a0perc", "0\u00a0perc", "0\u00a0perc", "5\u00a0perc", "0\u00a0perc"} << "Időpont 2 Öntöző 2\n";
        // Longer than a label's line: every conflict is still listed.
        QByteArray crowded = "[";
        QString everyConflict;
        // All 14 slots share the minute 6:00, so entries 2 to 14 give 13 report lines, while the
        // total is 14.
        for (int p = 1; p <= 14; ++p) {
            crowded += QByteArray(p > 1 ? "," : "") + R"(["Z1","6:0","1"])";
            if (p > 1)
                everyConflict += QStringLiteral("Időpont %1 Öntöző 1\n").arg(p);
        }
        QTest::newRow("14 slots in one minute") << crowded + "]" << QStringList{"14\u00a0perc", "0\u00a0perc", "0\u00a0perc", "0\u00a0perc", "0\u00a0perc", "0\u00a0perc"}
                                                << everyConflict;
    }

    void screen_showsTheSummaryOfTheScheduleAtLoad()
    {
        QFETCH(QByteArray, schedule);
        QFETCH(QStringList, totals);
        QFETCH(QString, report);
        core::AppState::shared().statusDocument = fixtures::document(schedule);
        // The screen is created by name and not pushed on any stack, so the test owns it. A wrong
        // type or an unknown name ends at the check below.
        std::unique_ptr<irrigation::OntozoOsszefoglalas> screen(
            qobject_cast<irrigation::OntozoOsszefoglalas *>(ui::Layout::shared().instantiate("OntozoOsszefoglalas")));
        QVERIFY(screen);
        screen->loadViewIfNeeded();
        QCOMPARE(screen->Utkozesduma()->text(), QString("Ütközés a beállított öntözőzónák időpontjaiban:"));
        QCOMPARE(screen->Ontozoutkozes()->text(), report);
        const QStringList names{"  Öntöző 1", "  Öntöző 2", "  Öntöző 3", "  Öntöző 4", "  Zóna 5", "  Zóna 6"};
        for (int k = 1; k <= 6; ++k) {
            QCOMPARE(screen->nev(k)->text(), names.at(k - 1));
            QCOMPARE(screen->ido(k)->text(), totals.at(k - 1));
            QCOMPARE(screen->nev(k)->isEnabled(), k <= 4); // zones 5 and 6 greyed
            QCOMPARE(screen->ido(k)->isEnabled(), k <= 4);
        }
        QCOMPARE(screen->background().name(), QString("Aqua-Water-Drops.png"));
        // Showing the summary does not mark a command as busy, unlike the switching screen, which
        // does so from load until it is closed.
        QVERIFY(!core::AppState::shared().commandBusy);

        // Computed once: a later document does not change the open screen.
        core::AppState::shared().statusDocument = fixtures::document("[]");
        QCOMPARE(screen->Ontozoutkozes()->text(), report);
    }
};

QTEST_GUILESS_MAIN(TestSummary)
#include "tst_summary.moc"
