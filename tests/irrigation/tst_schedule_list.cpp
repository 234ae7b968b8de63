// The schedule list: rows from the schedule group, edit mode, adding and deleting on the wire,
// opening the editor, the refresh notification and the busy period of the screen.
#include "ScreenTest.h"

#include "irrigation/OntozoTable.h"
#include "ui/Label.h"
#include "ui/Notifications.h"
#include "ui/Switch.h"

#include <QSignalSpy>
#include <QTest>


using irrigation::OntozoTable;
using ui::EditingStyle;

// Drives the schedule list without a window, through the calls a user's touch would end in, and
// watches the queries that reach the test's controller. An add or a delete changes the shown rows
// at once and sends a command; the controller's answer later replaces the rows with the schedule
// it holds. The tests look at the list either between these two moments or after the answer.
// open() reaches the list through the irrigation page, so the stack holds two screens when a test
// begins.
static const QByteArray threeSlots = R"([["Z1","6:0","10"],["Z2","7:0","20"],["Z4","6:0","15"]])";

class TestScheduleList : public ScreenTest
{
    Q_OBJECT

    OntozoTable *list = nullptr;

    // Goes through the page's transition and does not build the list alone, so popping and the
    // depth behave as in the program: 1 is the page, 2 the list, 3 the editor.
    void open(const QByteArray &schedule)
    {
        list = qobject_cast<OntozoTable *>(openPage(fixtures::document(schedule))->performTransition("OntozoTable"));
        QVERIFY(list);
    }

    // What the table shows, which in edit mode includes the add row at the end. The state's
    // scheduleRows holds the schedule's rows only, so the two differ by one while editing.
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const ui::TableRow &r : list->table()->rows())
            texts << r.text;
        return texts;
    }

    QList<EditingStyle> shownStyles() const
    {
        QList<EditingStyle> styles;
        for (const ui::TableRow &r : list->table()->rows())
            styles << r.editingStyle;
        return styles;
    }

    // Toggles only when the switch stands the other way, so asking for the present mode changes
    // nothing. The list and its table each keep an editing flag, and the two have to agree.
    void switchEditMode(bool on)
    {
        if (list->OntozoEdit()->isOn() != on)
            list->OntozoEdit()->toggleByUser();
        QCOMPARE(list->isEditing(), on);
        QCOMPARE(list->table()->isEditing(), on);
    }

private slots:

    void rows_showEachEntry()
    {
        // Covers the three ways a zone is shown: a name of its own, the bare code for Z7, and a
        // name made from the number. Times and durations appear as the document spells them,
        // whether text or number.
        open(R"([["Z2","18:45","20"],["Z7","06:00",5],["Z6","7:5","30"]])");
        QCOMPARE(core::AppState::shared().scheduleRows,
                 QStringList({"1. Időpont / Öntöző 2-18:45 20 /", "2. Időpont / Z7-06:00 5 /",
                              "3. Időpont / Zóna 6-7:5 30 /"}));
        QCOMPARE(shownTexts(), core::AppState::shared().scheduleRows);
        QVERIFY(!list->isEditing());
        const ui::TableRow row = list->table()->rows().first();
        QCOMPARE(row.accessory, ui::Accessory::DisclosureIndicator);
        QCOMPARE(row.editingAccessory, ui::Accessory::DisclosureIndicator);
        QVERIFY(!row.textColor.isValid()); // the theme's, light on the dark panel
        QCOMPARE(row.backgroundColor.alpha(), 0);
        QCOMPARE(row.selectionStyle, ui::SelectionStyle::None);
        QCOMPARE(list->table()->deleteConfirmationTitle(0), QString("Törlés"));
        QCOMPARE(list->OntozoEdit()->cornerRadius(), 16.0);
        QCOMPARE(shownStyles(), QList<EditingStyle>({EditingStyle::None, EditingStyle::None, EditingStyle::None}));
    }

    void nullSchedule_opensInEditModeWithTheAddRow()
    {
        open("null");
        // No switch was touched: a null schedule puts the list into edit mode by itself, and the
        // switch has to show it.
        QVERIFY(list->isEditing());
        QVERIFY(list->OntozoEdit()->isOn());
        QCOMPARE(shownTexts(), QStringList({"Új időpont hozzáadása"}));
        QCOMPARE(shownStyles(), QList<EditingStyle>({EditingStyle::Insert}));
    }

    void emptySchedule_showsNoRows_untilEditModeShowsTheAddRow()
    {
        open("[]");
        // Unlike a null schedule, an empty one opens outside edit mode, with no row at all.
        QVERIFY(!list->isEditing());
        QVERIFY(shownTexts().isEmpty());
        switchEditMode(true);
        QCOMPARE(shownTexts(), QStringList({"Új időpont hozzáadása"}));
        QCOMPARE(shownStyles(), QList<EditingStyle>({EditingStyle::Insert}));
        switchEditMode(false);
        QVERIFY(shownTexts().isEmpty());
    }

    void unsetEntry_refusesAnotherAdd()
    {
        // The second entry is the unset one, with its duration as a number. While it is there, the
        // last row refuses to add and has no control.
        open(R"([["Z3","7:0","5"],["Z1","0:0",0]])");
        switchEditMode(true);
        QCOMPARE(shownTexts().last(), QString("Időpont nem adható hozzá"));
        QCOMPARE(shownStyles(), QList<EditingStyle>({EditingStyle::Delete, EditingStyle::Delete, EditingStyle::None}));
        QVERIFY(list->checkOntozo());
        // Index 2 is the refusing row; committing it must neither add a row nor send a command.
        list->table()->commitByUser(2);
        QCOMPARE(shownTexts().size(), 3);
        // A command would take a moment to arrive, so an empty list of targets means something
        // only after a wait.
        QTest::qWait(200);
        QVERIFY(controller->targets.isEmpty());
    }

    void add_appendsTheLocalRow_sendsTheCommand_andLeavesEditMode()
    {
        open(R"([["Z1","6:0","10"],["Z2","7:0","20"]])");
        switchEditMode(true);
        // With two entries at 0 and 1, index 2 is the add row.
        list->table()->commitByUser(2);
        // This row is made locally before any answer. It says Zóna 1, where an entry read from the
        // schedule would be shown as Öntöző 1.
        QCOMPARE(core::AppState::shared().scheduleRows.last(), QString("3. Időpont / Zóna 1-0:0 0 /"));
        QVERIFY(!list->isEditing());
        QVERIFY(!list->OntozoEdit()->isOn());
        QCOMPARE(shownTexts().size(), 3);
        // The fields are hour, minute, duration and zone code, so an added slot starts as the
        // unset entry: 0:0 for 0 minutes on Z1.
        QTRY_COMPARE_WITH_TIMEOUT(controller->queries(), QList<QByteArray>({"?dt=Ontozoadd:0:0:0:Z1"}), 5000);
    }

    void add_onANullSchedule()
    {
        open("null");
        // The list is already in edit mode and has no entries, so the add row is at index 0 and no
        // switching is needed.
        list->table()->commitByUser(0);
        QCOMPARE(shownTexts(), QStringList({"1. Időpont / Zóna 1-0:0 0 /"}));
        QTRY_COMPARE_WITH_TIMEOUT(controller->queries(), QList<QByteArray>({"?dt=Ontozoadd:0:0:0:Z1"}), 5000);
    }

    void delete_removesTheRow_andSendsItsFields()
    {
        open(threeSlots);
        switchEditMode(true);
        QCOMPARE(shownStyles().first(), EditingStyle::Delete);
        // Index 2 is Z4 at 6:0 for 15 minutes, which has to arrive as 6:0:15:Z4. Z1 starts at the
        // same time, so the time alone would not tell the two slots apart.
        list->table()->commitByUser(2);
        QTRY_COMPARE_WITH_TIMEOUT(controller->queries(), QList<QByteArray>({"?dt=Ontozodel:6:0:15:Z4"}), 5000);
        list->table()->commitByUser(0);
        // The remaining row keeps its number 2: a local delete takes the row away and does not
        // number the others again.
        QCOMPARE(core::AppState::shared().scheduleRows, QStringList({"2. Időpont / Öntöző 2-7:0 20 /"}));
        QTRY_COMPARE_WITH_TIMEOUT(controller->queries().size(), 2, 5000);
        // The first delete had already arrived before the second was made, so the order is certain
        // and the last query can be compared alone.
        QCOMPARE(controller->queries().last(), QByteArray("?dt=Ontozodel:6:0:10:Z1"));
    }

    // A delete's outcome is the controller's word: taken, answered without it, or no answer; the
    // rows then show the controller's schedule and what did not happen is said.
    void delete_endsWithTheControllersSchedule_data()
    {
        QTest::addColumn<QByteArray>("answer"); // empty: nobody listens
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("notice");
        // The controller's schedule no longer holds the slot, so nothing has to be said. Its rows
        // are numbered from 1 again.
        QTest::newRow("taken") << QByteArray(R"([["Z2","7:0","20"],["Z4","6:0","15"]])")
                               << QStringList({"1. Időpont / Öntöző 2-7:0 20 /", "2. Időpont / Öntöző 4-6:0 15 /"})
                               << QString();
        const QStringList all = {"1. Időpont / Öntöző 1-6:0 10 /", "2. Időpont / Öntöző 2-7:0 20 /",
                                 "3. Időpont / Öntöző 4-6:0 15 /"};
        // The controller answers, but its schedule still holds the slot. The row comes back and
        // the notice names it.
        QTest::newRow("not taken") << threeSlots << all
                                   << QString("Nincs törölve: Öntöző 1, 6:00, 10 perc (a vezérlő nem vette át)");
        QTest::newRow("no answer") << QByteArray() << all
                                   << QString("Nincs törölve: Öntöző 1, 6:00, 10 perc (a vezérlő nem válaszolt)");
    }

    void delete_endsWithTheControllersSchedule()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, rows);
        QFETCH(QString, notice);
        open(threeSlots);
        // An empty answer stands for silence: the state is pointed at a local port where nobody
        // listens, so the command fails without reaching the test's controller.
        if (answer.isEmpty())
            core::AppState::shared().baseUrl = "http://127.0.0.1:1/nuvra/nuvra.php";
        else
            controller->answer = fixtures::documentJson(answer);
        switchEditMode(true);
        list->table()->commitByUser(0);
        QCOMPARE(core::AppState::shared().scheduleRows.size(), 2); // gone at once, as asked
        // In the taken case the two rows left locally are still numbered 2 and 3, while the
        // expected ones are 1 and 2, so this passes only once the answer has been applied.
        QTRY_COMPARE_WITH_TIMEOUT(core::AppState::shared().scheduleRows, rows, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(list->NemMentve()->text(), notice, 10000);
    }

    // Fixed: the second of two quick deletes used to take its fields from the schedule group at
    // the row's index, which still held the first deleted slot, and so deleted the wrong slot.
    void quickDeletes_eachSendTheSlotItsRowShows()
    {
        open(threeSlots); // the controller holds every answer back
        switchEditMode(true);
        list->table()->commitByUser(0);
        // The same index again, but the first delete has moved Z2 up to it, so this one has to
        // name Z2.
        list->table()->commitByUser(0);
        QCOMPARE(shownTexts(), QStringList({"3. Időpont / Öntöző 4-6:0 15 /", "Új időpont hozzáadása"}));
        QTRY_COMPARE_WITH_TIMEOUT(controller->queries().size(), 2, 5000);
        // Compared as a set, because two requests under way together may arrive in either order.
        QCOMPARE(controller->querySet(),
                 QSet<QByteArray>({"?dt=Ontozodel:6:0:10:Z1", "?dt=Ontozodel:7:0:20:Z2"}));
    }

    // An entry missing a field cannot be named in a delete or an edit: its row says so and
    // offers neither the delete control nor the editor.
    void incompleteEntry_saysWhy_offersNoControl()
    {
        // The second entry has no duration.
        open(R"([["Z1","6:0","10"],["Z2","7:0"]])");
        switchEditMode(true);
        // Only the first two styles are compared; the add row follows them.
        QCOMPARE(shownStyles().mid(0, 2), QList<EditingStyle>({EditingStyle::Delete, EditingStyle::None}));
        const ui::TableRow incomplete = list->table()->rows().at(1);
        QVERIFY2(incomplete.text.endsWith(QStringLiteral("hiányos, nem módosítható")), qPrintable(incomplete.text));
        QCOMPARE(incomplete.editingAccessory, ui::Accessory::None);
        // Even a commit that reaches the incomplete row is refused, and both rows stay.
        list->table()->commitByUser(1);
        QCOMPARE(core::AppState::shared().scheduleRows.size(), 2);
        switchEditMode(false);
        QCOMPARE(list->table()->rows().at(1).accessory, ui::Accessory::None);
        QCOMPARE(list->table()->rows().at(0).accessory, ui::Accessory::DisclosureIndicator);
    }

    void choosingARow_opensTheEditorOnItsEntry()
    {
        open(threeSlots);
        list->table()->selectByUser(1);
        // The row's index is stored in the shared state, counted from 0, so the editor opens on
        // the second entry.
        QCOMPARE(core::AppState::shared().selectedRow, qint64(1));
        QCOMPARE(stack->depth(), 3);
        QCOMPARE(stack->topScreen()->identifier(), QString("OntozoBeallitasok"));
    }

    void inEditMode_rowsCannotBeChosen()
    {
        open(threeSlots);
        switchEditMode(true);
        list->table()->selectByUser(0);
        // Three entries take 0 to 2, so 3 is the add row. Neither kind of row may open a screen
        // while editing.
        list->table()->selectByUser(3); // the add row
        QCOMPARE(stack->depth(), 2);
    }

    // Fixed: a row added before the controller's answer arrived opened the editor on an entry
    // past the end of the schedule group.
    void addedRow_opensTheEditorOnlyOnceTheControllerHoldsIt()
    {
        open(R"([["Z1","6:0","10"]])");
        switchEditMode(true);
        list->table()->commitByUser(1);
        // The command has arrived but is not answered yet: the list shows two rows while the
        // schedule group holds one entry.
        QTRY_COMPARE_WITH_TIMEOUT(controller->queries().size(), 1, 5000);
        // Index 1 has a row but no entry behind it, so the editor must stay closed.
        list->table()->selectByUser(1);
        QCOMPARE(stack->depth(), 2);

        controller->answerHeld(fixtures::documentJson(R"([["Z1","6:0","10"],["Z1","0:0","0"]])"));
        // Waits until the answer is in the state and not merely sent, since the entry has to be
        // there before the row can be chosen.
        QTRY_COMPARE_WITH_TIMEOUT(irrigation::readSchedule(core::AppState::shared().statusDocument).count(), 2, 5000);
        list->table()->selectByUser(1);
        QCOMPARE(stack->depth(), 3);
        QCOMPARE(core::AppState::shared().selectedRow, qint64(1));
    }

    void deletedRow_opensNoOtherEntryBeforeTheAnswer()
    {
        open(threeSlots);
        switchEditMode(true);
        list->table()->commitByUser(0);
        // Edit mode alone would refuse the choice, so it is left first. What is tested is the
        // mismatch between the row and the group.
        switchEditMode(false);
        list->table()->selectByUser(0); // shows slot 2 while the group still starts with slot 1
        QCOMPARE(stack->depth(), 2);
    }

    void refreshNotification_rebuildsTheRows()
    {
        open(threeSlots);
        // The list observes the notification exactly once; a second registration would rebuild the
        // rows twice for one post.
        QCOMPARE(ui::NotificationCenter::shared().observerCount(OntozoTable::refreshNotification), 1);
        switchEditMode(true);
        list->table()->commitByUser(0);
        // The delete above changed only the rows. The group still holds all three slots, so index
        // 1 is Z2.
        auto entry = irrigation::readSchedule(core::AppState::shared().statusDocument).entries.at(1);
        entry->set(0, core::JsonValue::string("Z5"));
        // Posted by its text and not by the list's constant, so the name itself is checked too.
        ui::NotificationCenter::shared().post("OntozoTableRefresh");
        // The rows are rebuilt from the group as it stands: the locally deleted slot is back, the
        // change to Z5 shows, and the numbers run from 1.
        QCOMPARE(core::AppState::shared().scheduleRows,
                 QStringList({"1. Időpont / Öntöző 1-6:0 10 /", "2. Időpont / Zóna 5-7:0 20 /",
                              "3. Időpont / Öntöző 4-6:0 15 /"}));
        QCOMPARE(shownTexts().size(), 4); // still in edit mode: the add row follows
    }

    void commandBusy_fromLoadUntilClosed_notWhenTheEditorCoversIt()
    {
        open(threeSlots);
        // Set as soon as the list is loaded; the irrigation page does not refresh itself while it
        // is set.
        QVERIFY(core::AppState::shared().commandBusy);
        list->table()->selectByUser(0);
        QCOMPARE(stack->depth(), 3);
        QVERIFY(core::AppState::shared().commandBusy);
        // Closing the editor only uncovers the list, so the busy period goes on.
        stack->pop();
        QVERIFY(core::AppState::shared().commandBusy);
        // Now the list itself is closed, and this ends the busy period at once, as the check right
        // after it requires.
        stack->pop();
        QVERIFY(!core::AppState::shared().commandBusy);
        // The observer may be removed a little later than the pop, so this is waited for.
        QTRY_COMPARE(ui::NotificationCenter::shared().observerCount(OntozoTable::refreshNotification), 0);
    }
};

// The list is driven through its models and the network, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestScheduleList)
#include "tst_schedule_list.moc"
