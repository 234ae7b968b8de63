// The entry editor: the wheels' opening rows and titles, the save (command, local overwrite,
// the list's rebuild) and the settings hold.
#include "ScreenTest.h"

#include "irrigation/OntozoBeallitasok.h"
#include "irrigation/OntozoTable.h"
#include "irrigation/Schedule.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/Spinner.h"

#include <QSignalSpy>
#include <QTest>


using irrigation::OntozoBeallitasok;

// The inherited init() and cleanup() give each data row a new controller and navigation stack. The
// editor pointer is set by open(), or left unused where a test reaches the editor through the
// list, and must not be carried from one case to the next.
class TestEditor : public ScreenTest
{
    Q_OBJECT

    OntozoBeallitasok *editor = nullptr;

    // The row goes into the shared state before the editor is created, since nothing else tells
    // the editor which entry to show. openPage() must come before the push because it creates the
    // stack.
    void open(const QByteArray &schedule, qint64 row)
    {
        core::AppState::shared().selectedRow = row;
        openPage(fixtures::document(schedule));
        editor = qobject_cast<OntozoBeallitasok *>(ui::Layout::shared().instantiate("OntozoBeallitasok"));
        QVERIFY(editor);
        stack->push(editor);
    }

    // This order is the one that rows(), titles() and the data tables' lists rely on. It differs
    // from the tags, where minute is 1 and hour is 2.
    QList<ui::WheelPicker *> wheels() const // zone, hour, minute, duration
    {
        return {editor->OntozoZonak(), editor->OntozoOra(), editor->OntozoPerc(), editor->OntozoIdotartam()};
    }

    QList<int> rows() const
    {
        QList<int> list;
        for (ui::WheelPicker *w : wheels())
            list << w->selectedRow(0);
        return list;
    }

    // Titles are asked of the editor for the row each wheel stands on, so they show what the user
    // would read there.
    QStringList titles() const
    {
        QStringList list;
        for (ui::WheelPicker *w : wheels())
            list << editor->titleForRow(w, w->selectedRow(0), 0);
        return list;
    }

    // Reads the entry from the shared document, which is where a save leaves its local overwrite.
    QString storedEntry(qint64 p) const
    {
        const auto schedule = irrigation::readSchedule(core::AppState::shared().statusDocument);
        return irrigation::entryText(irrigation::readEntry(schedule, p));
    }

private slots:

    void wheels_haveTheirTagsAndRows()
    {
        open(R"([["Z2","18:45","20"]])", 0);
        QCOMPARE(editor->OntozoZonak()->tag(), 0);
        QCOMPARE(editor->OntozoOra()->tag(), 2);
        QCOMPARE(editor->OntozoPerc()->tag(), 1);
        QCOMPARE(editor->OntozoIdotartam()->tag(), 3);
        for (ui::WheelPicker *w : wheels()) {
            QCOMPARE(editor->numberOfComponents(w), 1);
            QCOMPARE(editor->numberOfRows(w, 0), 1200);
        }
        // A wheel with a tag the editor does not know gets an empty title.
        ui::WheelPicker stranger;
        stranger.setTag(7);
        QCOMPARE(editor->titleForRow(&stranger, 5, 0), QString());
        // The six zones repeat down the wheel: 1199 mod 6 is 5, the sixth zone. Number wheels are
        // shifted by one, so row 0 reads 1 and the 0 comes at the end of a round.
        QCOMPARE(editor->titleForRow(editor->OntozoZonak(), 1199, 0), QString("Zóna 6"));
        QCOMPARE(editor->titleForRow(editor->OntozoOra(), 0, 0), QString("1"));
    }

    // Wheels open near the middle of their 1200 rows, so they can turn both ways: value v stands
    // on row 599 + v and zone n on 599 + n. For 18:45 that is 617 and 644.
    void wheels_openOnTheEntry_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QList<int>>("rows");      // zone, hour, minute, duration
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("Z2 18:45 20") << QByteArray(R"(["Z2","18:45","20"])") << QList<int>{601, 617, 644, 619}
                                     << QStringList{"Öntöző 2", "18", "45", "20"};
        QTest::newRow("unset entry") << QByteArray(R"(["Z1","0:0",0])") << QList<int>{600, 599, 599, 599}
                                     << QStringList{"Öntöző 1", "0", "0", "0"};
        QTest::newRow("leading zeros") << QByteArray(R"(["Z6","07:05","5"])") << QList<int>{605, 606, 604, 604}
                                       << QStringList{"Zóna 6", "7", "5", "5"};
        // Row 599 + 75 = 674 exists, but minutes wrap at 60, so its title is 675 mod 60 = 15.
        QTest::newRow("duration above an hour") << QByteArray(R"(["Z1","6:0","75"])")
                                                << QList<int>{600, 605, 599, 674}
                                                << QStringList{"Öntöző 1", "6", "0", "15"};
        QTest::newRow("zone without a name opens on zone 1") << QByteArray(R"(["Z7","6:0","5"])")
                                                             << QList<int>{600, 605, 599, 604}
                                                             << QStringList{"Öntöző 1", "6", "0", "5"};
        // 599 + 5000 lies past the last row, 1199, and the wheel stands on row 619, titled 20,
        // instead.
        QTest::newRow("value beyond the wheel") << QByteArray(R"(["Z1","6:0","5000"])")
                                                << QList<int>{600, 605, 599, 619}
                                                << QStringList{"Öntöző 1", "6", "0", "20"};
    }

    void wheels_openOnTheEntry()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QList<int>, rows);
        QFETCH(QStringList, titles);
        open("[" + entry + "]", 0);
        // The fetched locals hide the member functions of the same names, hence this->.
        QCOMPARE(this->rows(), rows);
        QCOMPARE(this->titles(), titles);
        QCOMPARE(editor->background().name(), QString("Aqua-Water-Drops.png"));
    }

    // The command's first half comes from the wheels' titles and its second half from the entry as
    // stored. Saving without turning a wheel can therefore still change the entry: 07:05 becomes
    // 7:5, and a duration of 75 becomes 15.
    void save_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QList<int>>("turnTo"); // rows chosen by the user; empty: unchanged
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QString>("stored");
        QTest::newRow("unchanged") << QByteArray(R"(["Z2","18:45","20"])") << QList<int>()
                                   << QByteArray("?dt=Ontozoup:18:45:20:Z2:18:45:20:Z2") << "Z2-18:45 20";
        QTest::newRow("new zone, time and duration")
            << QByteArray(R"(["Z3","7:5","30"])") << QList<int>{601, 617, 644, 619}
            << QByteArray("?dt=Ontozoup:18:45:20:Z2:7:5:30:Z3") << "Z2-18:45 20";
        QTest::newRow("old time as stored") << QByteArray(R"(["Z1","07:05","10"])") << QList<int>()
                                            << QByteArray("?dt=Ontozoup:7:5:10:Z1:07:05:10:Z1") << "Z1-7:5 10";
        QTest::newRow("duration above an hour") << QByteArray(R"(["Z4","6:0",75])") << QList<int>()
                                                << QByteArray("?dt=Ontozoup:6:0:15:Z4:6:0:75:Z4") << "Z4-6:0 15";
        QTest::newRow("midnight") << QByteArray(R"(["Z1","0:0","0"])") << QList<int>{600, 599, 599, 599 + 45}
                                  << QByteArray("?dt=Ontozoup:0:0:45:Z1:0:0:0:Z1") << "Z1-0:0 45";
    }

    void save()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QList<int>, turnTo);
        QFETCH(QByteArray, query);
        QFETCH(QString, stored);
        // The entry under test is second, so a save that wrote to the wrong position would show in
        // the Z5 entry.
        open(R"([["Z5","5:0","5"],)" + entry + "]", 1);
        for (int i = 0; i < turnTo.size(); ++i)
            wheels().at(i)->selectByUser(turnTo.at(i), 0);
        // Touching the button, instead of calling beallitas(), also covers the link between the
        // two.
        editor->OntozoBeallitasSet()->touchBegan(QPointF(1, 1));
        editor->OntozoBeallitasSet()->touchEnded(QPointF(1, 1), true);
        // No event loop has run since the touch, so the overwrite is shown not to wait for the
        // controller's answer.
        QCOMPARE(storedEntry(1), stored);
        QCOMPARE(storedEntry(0), QString("Z5-5:0 5"));
        const auto saved = irrigation::readSchedule(core::AppState::shared().statusDocument).entries.at(1);
        // Zone, time and duration are stored as text even where the entry held a number, as in the
        // row with 75.
        for (qsizetype f = 0; f < 3; ++f)
            QVERIFY(saved->at(f)->isString());
        // The request reaches the recorder only while events are processed, which this macro does
        // until the lists match or five seconds pass.
        QTRY_COMPARE_WITH_TIMEOUT(controller->queries(), QList<QByteArray>({query}), 5000);
    }

    // The recorder has no answer set and holds both requests, so what the second save sends as old
    // values can come only from the first save's local overwrite.
    void save_holdsTheControls_andASecondSaveSendsTheFirstsValues()
    {
        open(R"([["Z3","7:5","30"]])", 0);
        editor->OntozoOra()->selectByUser(599 + 8, 0);
        editor->beallitas();
        QVERIFY(editor->OntozoSpiner()->isAnimating());
        QVERIFY(!editor->OntozoBeallitasSet()->isEnabled());
        for (ui::WheelPicker *w : wheels())
            QVERIFY(!w->isUserInteractionEnabled());
        QVERIFY(editor->timer);
        QCOMPARE(editor->timer->interval(), 3.0);
        QVERIFY(!editor->timer->repeats());

        // The timer's handler is called directly, which ends the hold without waiting for the
        // interval.
        editor->updateActivityIndicator(editor->timer);
        QVERIFY(!editor->timer || !editor->timer->isValid());
        QVERIFY(!editor->OntozoSpiner()->isAnimating());
        QVERIFY(editor->OntozoBeallitasSet()->isEnabled());
        for (ui::WheelPicker *w : wheels())
            QVERIFY(w->isUserInteractionEnabled());
        QCOMPARE(rows(), QList<int>({602, 607, 604, 629})); // where the user left them

        editor->OntozoPerc()->selectByUser(599 + 10, 0);
        editor->beallitas();
        QTRY_COMPARE_WITH_TIMEOUT(controller->queries().size(), 2, 5000);
        // The second command's old half is 8:5:30:Z3, the first one's new half. A set is compared
        // because the two requests may arrive in either order.
        QCOMPARE(controller->querySet(),
                 QSet<QByteArray>({"?dt=Ontozoup:8:5:30:Z3:7:5:30:Z3", "?dt=Ontozoup:8:10:30:Z3:8:5:30:Z3"}));
    }

    // Here the editor is opened by choosing a row in the list, so the list lies below it on the
    // stack. Both the shared rows and the table's own rows must show the new zone right after the
    // save, with no events processed between.
    void save_rebuildsTheListBelow()
    {
        openPage(fixtures::document(R"([["Z1","6:0","10"],["Z3","7:5","30"]])"))->performTransition("OntozoTable");
        auto *list = qobject_cast<irrigation::OntozoTable *>(stack->topScreen());
        list->table()->selectByUser(1);
        auto *pushed = qobject_cast<OntozoBeallitasok *>(stack->topScreen());
        QVERIFY(pushed);
        pushed->OntozoZonak()->selectByUser(601, 0);
        pushed->beallitas();
        QCOMPARE(core::AppState::shared().scheduleRows.last(), QString("2. Időpont / Öntöző 2-7:5 30 /"));
        QCOMPARE(list->table()->rows().last().text, QString("2. Időpont / Öntöző 2-7:5 30 /"));
    }

    // The comparison goes by value, not spelling: "07:05" matches hour 7 and minute 5, and the
    // number 30 matches the text "30". An entry lacking its duration, or a null schedule, gives
    // false.
    void confirmation_findsTheEntry_data()
    {
        QTest::addColumn<QByteArray>("schedule");
        QTest::addColumn<bool>("holds"); // zone 3 at 7:05 for 30 minutes
        QTest::newRow("as sent") << QByteArray(R"([["Z1","6:0","10"],["Z3","7:5","30"]])") << true;
        QTest::newRow("leading zeros and a number") << QByteArray(R"([["Z3","07:05",30]])") << true;
        QTest::newRow("old duration") << QByteArray(R"([["Z3","7:5","20"]])") << false;
        QTest::newRow("other zone") << QByteArray(R"([["Z2","7:5","30"]])") << false;
        QTest::newRow("incomplete entry") << QByteArray(R"([["Z3","7:5"]])") << false;
        QTest::newRow("no schedule") << QByteArray("null") << false;
    }

    void confirmation_findsTheEntry()
    {
        QFETCH(QByteArray, schedule);
        QFETCH(bool, holds);
        const auto doc = fixtures::document(schedule);
        QCOMPARE(irrigation::scheduleHolds(irrigation::readSchedule(doc), {"7", "5", "30", "Z3"}), holds);
    }

    void save_withoutAnEntry_sendsNothing()
    {
        // Row 1 is one past the single entry at position 0.
        open(R"([["Z1","6:0","10"]])", 1); // a row the controller does not hold
        editor->beallitas();
        QVERIFY(!editor->OntozoSpiner()->isAnimating());
        QCOMPARE(storedEntry(0), QString("Z1-6:0 10"));
        // Events are processed for a while first; without that the list of targets would be empty
        // even if a request had been sent.
        QTest::qWait(200);
        QVERIFY(controller->targets.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestEditor)
#include "tst_editor.moc"
