// Widget models: actions fire for the user's changes only, pickers and tables ask their data
// source, and models notify only on change.

#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "ui/SegmentedControl.h"
#include "ui/Spinner.h"
#include "ui/Switch.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/WheelPicker.h"

#include <QSignalSpy>
#include <QTest>

// A picker source like the lamp wheel: rows by tag, titles by row modulo a list.
class TaggedSource : public ui::PickerDataSource
{
public:
    // A tag is noted when the picker asks for its component count or a title. Row count questions
    // leave no trace here.
    QList<int> askedTags;
    int numberOfComponents(ui::WheelPicker *p) override
    {
        askedTags.append(p->tag());
        return 1;
    }
    // The answer depends on the tag, so a count of 1200 shows that the picker with tag 7 passed
    // itself.
    int numberOfRows(ui::WheelPicker *p, int) override { return p->tag() == 7 ? 1200 : 3; }
    QString titleForRow(ui::WheelPicker *p, int row, int component) override
    {
        askedTags.append(p->tag());
        static const QStringList names{"a", "b", "c"};
        // Row 1199, component 0 and tag 7 give 1199 % 3 = 2, so the title is "c0/7".
        return QStringLiteral("%1%2/%3").arg(names[row % 3]).arg(component).arg(p->tag());
    }
};

// A table source with n rows, the add row in edit mode, and a record of what it was told.
class ListSource : public ui::TableDataSource
{
public:
    QStringList rows{"one", "two"};
    QList<QPair<int, int>> commits; // style, row
    QList<int> chosen;
    int cellsMade = 0;

    // In edit mode the add row has index rows.size(), one past the last string. Code that gets a
    // row number must compare it with rows.size() before it reads rows[row].
    int numberOfRows(ui::TableView *t) override { return int(rows.size()) + (t->isEditing() ? 1 : 0); }
    ui::TableCell *cellForRow(ui::TableView *t, int row) override
    {
        ui::TableCell *cell = t->dequeueReusableCell("cell");
        if (!cell) {
            cell = new ui::TableCell("cell", nullptr);
            ++cellsMade;
        }
        // A reused cell may still hold another row's values, so text and accessory are set on
        // every call, not only on a new cell.
        cell->textLabel()->setText(row < rows.size() ? rows[row] : QStringLiteral("add"));
        cell->accessoryType = ui::Accessory::DisclosureIndicator;
        return cell;
    }
    void willDisplayCell(ui::TableView *, ui::TableCell *cell, int) override
    {
        cell->textLabel()->setTextColor(Qt::black);
    }
    ui::EditingStyle editingStyleForRow(ui::TableView *, int row) override
    {
        // With the two starting rows, 0 and 1 answer Delete and 2, the add row, answers Insert.
        return row < rows.size() ? ui::EditingStyle::Delete : ui::EditingStyle::Insert;
    }
    void commitEditingStyle(ui::TableView *, ui::EditingStyle style, int row) override
    {
        commits.append({int(style), row});
    }
    void didSelectRow(ui::TableView *, int row) override { chosen.append(row); }
};

class ScrollSource : public ui::ScrollViewDelegate
{
public:
    // The source owns this view and hands out its address, so it must outlive any scroll view that
    // uses it.
    ui::View zoomed;
    ui::View *viewForZooming(ui::ScrollView *) override { return &zoomed; }
};

class WidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void switch_setFromCodeDoesNotFire_userToggleDoes()
    {
        ui::Switch sw;
        QSignalSpy action(&sw, &ui::Switch::valueChanged);
        QSignalSpy drawn(&sw, &ui::Switch::onChanged);
        sw.setOn(true);
        // The second call brings the value the switch already has, so the onChanged count below
        // must stay at 1.
        sw.setOn(true);
        QVERIFY(sw.isOn());
        QCOMPARE(action.count(), 0);
        QCOMPARE(drawn.count(), 1);

        sw.toggleByUser();
        QVERIFY(!sw.isOn());
        QCOMPARE(action.count(), 1);

        sw.setEnabled(false);
        // The switch is off at this point. A toggle that got through would turn it on and raise
        // the action count to 2.
        sw.toggleByUser();
        QVERIFY(!sw.isOn());
        QCOMPARE(action.count(), 1);
    }

    void segmented_setFromCodeDoesNotFire_userChoiceDoes()
    {
        ui::SegmentedControl seg;
        seg.setTitles({"Ki", "Be"});
        QSignalSpy action(&seg, &ui::SegmentedControl::valueChanged);
        seg.setSelectedIndex(1);
        QCOMPARE(action.count(), 0);
        seg.selectByUser(1); // already selected
        QCOMPARE(action.count(), 0);
        seg.selectByUser(0);
        QCOMPARE(seg.selectedIndex(), 0);
        QCOMPARE(action.count(), 1);
        seg.selectByUser(5);
        QCOMPARE(seg.selectedIndex(), 0);

        // From the keyboard: the arrows stop at the ends, Space and Enter go round.
        seg.setTitles({"Ki", "Be", "Auto"});
        seg.stepByUser(-1, false);
        QCOMPARE(seg.selectedIndex(), 0);
        seg.stepByUser(1, false);
        seg.stepByUser(1, false);
        seg.stepByUser(1, false);
        QCOMPARE(seg.selectedIndex(), 2);
        seg.stepByUser(1, true);
        QCOMPARE(seg.selectedIndex(), 0);
        seg.stepByUser(-1, true);
        QCOMPARE(seg.selectedIndex(), 2);
        QCOMPARE(action.count(), 5);
        seg.setSelectedIndex(ui::SegmentedControl::noSegment);
        seg.stepByUser(1, true); // none selected: Space takes the first
        QCOMPARE(seg.selectedIndex(), 0);
    }

    void picker_asksItsSourcePassingItself()
    {
        TaggedSource source;
        ui::WheelPicker picker;
        // The source notes the tag at the moment it is asked, so the tag is set before the source
        // is attached. A question under another tag would fail the last check.
        picker.setTag(7);
        picker.setDataSource(&source);
        QCOMPARE(picker.componentCount(), 1);
        QCOMPARE(picker.rowCount(0), 1200);
        QCOMPARE(picker.title(1199, 0), QStringLiteral("c0/7"));
        QCOMPARE(picker.title(1200, 0), QString()); // past the last row: not asked
        // The source ignores the component number and would answer 1200 here too, so the 0 has to
        // come from the picker, which knows of one component only.
        QCOMPARE(picker.rowCount(1), 0);
        // The check that follows is true for an empty list, so this one first makes sure that
        // something was asked.
        QVERIFY(!source.askedTags.isEmpty());
        QVERIFY(std::all_of(source.askedTags.cbegin(), source.askedTags.cend(), [](int t) { return t == 7; }));
    }

    void picker_selectionFromCodeAndFromUser()
    {
        TaggedSource source;
        ui::WheelPicker picker;
        picker.setTag(7);
        picker.setDataSource(&source);
        QSignalSpy chosen(&picker, &ui::WheelPicker::rowSelected);
        // Unlike rowSelected, which stays silent when code turns the wheel, this signal must
        // report that change as well.
        QSignalSpy follows(&picker, &ui::WheelPicker::selectionChanged);

        picker.selectRow(600, 0, false);
        QCOMPARE(picker.selectedRow(0), 600);
        QCOMPARE(follows.count(), 1);
        QCOMPARE(chosen.count(), 0);

        picker.selectByUser(601, 0);
        QCOMPARE(picker.selectedRow(0), 601);
        QCOMPARE(chosen.count(), 1);

        picker.setUserInteractionEnabled(false);
        picker.selectByUser(5, 0);
        QCOMPARE(picker.selectedRow(0), 601);
        picker.selectRow(5, 0, false); // code still turns a wheel that refuses input
        QCOMPARE(picker.selectedRow(0), 5);
        // The last row is 1199. A row past it is ignored, not cut back to the last one, so the
        // selection stays at 5.
        picker.selectRow(1200, 0, false);
        QCOMPARE(picker.selectedRow(0), 5);
    }

    void spinner_hiddenWhileStopped()
    {
        ui::Spinner spinner;
        QVERIFY(spinner.isHidden());
        spinner.startAnimating();
        QVERIFY(spinner.isAnimating());
        QVERIFY(!spinner.isHidden());
        spinner.stopAnimating();
        QVERIFY(spinner.isHidden());
    }

    void models_notifyOnlyOnChange()
    {
        ui::Label label;
        QSignalSpy text(&label, &ui::Label::textChanged);
        QSignalSpy hidden(&label, &ui::View::hiddenChanged);
        QSignalSpy enabled(&label, &ui::View::enabledChanged);
        QSignalSpy touches(&label, &ui::View::acceptsTouchesChanged);
        // The first round changes every value and the second repeats it, so a setter that notifies
        // without comparing would give a count of 2.
        for (int i = 0; i < 2; ++i) {
            label.setText(" Háló: 0.0 °C ");
            label.setHidden(true);
            label.setEnabled(false);
        }
        QCOMPARE(text.count(), 1);
        QCOMPARE(hidden.count(), 1);
        QCOMPARE(enabled.count(), 1);
        // No setter for this value is called above, so it follows from hiding and disabling. The
        // two changes together must still give a single notification.
        QCOMPARE(touches.count(), 1);
    }

    void table_loadsRowsFromCells_reusingThem()
    {
        ListSource source;
        ui::TableView table;
        table.setDataSource(&source);
        table.reloadData();
        QCOMPARE(table.rows().size(), 2);
        QCOMPARE(table.rows()[1].text, QStringLiteral("two"));
        QCOMPARE(table.rows()[0].textColor, QColor(Qt::black)); // willDisplayCell ran
        // The source would answer Delete for this row, but outside edit mode the table must show
        // no style.
        QCOMPARE(table.rows()[0].editingStyle, ui::EditingStyle::None);
        table.reloadData();
        // One cell served both rows, so the table must take a row's values out of the cell before
        // the next row refills it.
        QCOMPARE(source.cellsMade, 1);
    }

    void table_editModeStylesCommitsAndChoices()
    {
        ListSource source;
        ui::TableView table;
        table.setDataSource(&source);
        table.reloadData();

        table.selectByUser(1);
        QCOMPARE(source.chosen, QList<int>{1});
        table.commitByUser(0); // not in edit mode
        QVERIFY(source.commits.isEmpty());

        table.setEditing(true, true);
        QCOMPARE(table.rows()[0].editingStyle, ui::EditingStyle::Delete);
        // The source adds its extra row only if the table is already editing when asked, so this
        // reload has to follow setEditing: 2 + 1 = 3 rows.
        table.reloadData();
        QCOMPARE(table.rows().size(), 3);
        QCOMPARE(table.rows()[2].editingStyle, ui::EditingStyle::Insert);
        // ListSource supplies no title, so this Hungarian word for "Delete" is the default from
        // the ui side.
        QCOMPARE(table.deleteConfirmationTitle(0), QStringLiteral("Törlés"));

        // The source only records commits and keeps its rows, so after this one index 2 is still
        // the add row.
        table.commitByUser(0);
        table.commitByUser(2);
        QCOMPARE(source.commits, (QList<QPair<int, int>>{{int(ui::EditingStyle::Delete), 0},
                                                         {int(ui::EditingStyle::Insert), 2}}));
        table.selectByUser(0); // rows are not chosen in edit mode unless allowed
        QCOMPARE(source.chosen.size(), 1);
        table.setAllowsSelectionDuringEditing(true);
        table.selectByUser(0);
        QCOMPARE(source.chosen.size(), 2);
    }

    // A delete is asked for first, whichever way the row is pressed; a tap elsewhere or leaving edit mode
    // takes the question back. An insert row is its control as a whole.
    void table_deleteAsksFirst()
    {
        ListSource source;
        ui::TableView table;
        table.setDataSource(&source);
        table.setEditing(true, true);
        table.reloadData();
        QCOMPARE(table.confirmingRow(), -1);

        table.activateByUser(0); // the keyboard or a screen reader: asks
        QCOMPARE(table.confirmingRow(), 0);
        QVERIFY(source.commits.isEmpty());
        table.activateByUser(0); // again: deletes
        QCOMPARE(table.confirmingRow(), -1);
        QCOMPARE(source.commits.size(), 1);

        table.tapControlByUser(1); // the minus asks, and tapped again takes it back
        QCOMPARE(table.confirmingRow(), 1);
        table.tapControlByUser(1);
        QCOMPARE(table.confirmingRow(), -1);
        table.tapControlByUser(1);
        table.tapRowByUser(0); // a tap elsewhere
        QCOMPARE(table.confirmingRow(), -1);
        table.tapControlByUser(1);
        table.setEditing(false, true);
        QCOMPARE(table.confirmingRow(), -1);
        QCOMPARE(source.commits.size(), 1);

        table.setEditing(true, true);
        table.reloadData();
        table.tapRowByUser(2); // the insert row
        QCOMPARE(source.commits.last(), (QPair<int, int>{int(ui::EditingStyle::Insert), 2}));
    }

    // A secret's field holds dots only; each edit there (typed, pasted, erased, a selection replaced)
    // lands on the right letters of the text, and the cursor after it.
    void secretField_editsOfItsDots_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("shownAfterEdit"); // '*' stands for the field's dot, '|' for the cursor
        QTest::addColumn<QString>("after");
        QTest::newRow("typed at the end") << "titok" << "*****x|" << "titokx";
        QTest::newRow("typed in the middle") << "titok" << "**x|***" << "tixtok";
        QTest::newRow("typed into an empty field") << "" << "a|" << "a";
        QTest::newRow("a dot typed") << "titok" << "******|" << QString("titok").append(ui::TextField::dot);
        QTest::newRow("pasted at the start") << "titok" << "abc|*****" << "abctitok";
        QTest::newRow("erased at the end") << "titok" << "****|" << "tito";
        QTest::newRow("erased in the middle") << "titok" << "**|**" << "tiok";
        QTest::newRow("a selection replaced") << "titok" << "*z|*" << "tzk";
        QTest::newRow("all replaced") << "titok" << "uj|" << "uj";
        QTest::newRow("all erased") << "titok" << "|" << "";
    }
    void secretField_editsOfItsDots()
    {
        QFETCH(QString, before);
        QFETCH(QString, shownAfterEdit);
        QFETCH(QString, after);
        ui::TextField field;
        field.setText(before);
        field.setSecureTextEntry(true);
        QCOMPARE(field.shownText(), QString(before.size(), ui::TextField::dot));
        const int cursor = int(shownAfterEdit.indexOf(u'|'));
        const QString shown = QString(shownAfterEdit).remove(u'|').replace(u'*', ui::TextField::dot);
        QCOMPARE(field.edit(shown, cursor), cursor);
        QCOMPARE(field.text(), after);
        QCOMPARE(field.shownText(), QString(after.size(), ui::TextField::dot));
        field.setSecureTextEntry(false); // shown: the letters themselves
        QCOMPARE(field.shownText(), after);
    }

    // Zooming around a point keeps the content under it there, while the content stays within its edges;
    // a pan stops at them; a double tap toggles 1 and 2.
    void scrollView_zoomKeepsThePointUnderTheFinger()
    {
        ui::ScrollView view;
        view.setMinimumZoomScale(1);
        view.setMaximumZoomScale(4);
        const QSizeF fitted(400, 225); // a 16:9 picture in a portrait piece
        const QSizeF piece(400, 700);
        // The share of the picture under `at` at a zoom and scroll position, on each axis.
        const auto under = [&](QPointF scroll, QPointF at, double zoom) {
            const QSizeF shown = fitted * zoom;
            const QPointF offset((std::max(piece.width(), shown.width()) - shown.width()) / 2,
                                 (std::max(piece.height(), shown.height()) - shown.height()) / 2);
            const QPointF p = scroll + at - offset;
            return QPointF(p.x() / shown.width(), p.y() / shown.height());
        };
        const QPointF at(300, 350);
        const QPointF before = under({0, 0}, at, 1);
        const QPointF scroll = view.zoomByUserAround({0, 0}, at, fitted, piece, 2);
        QCOMPARE(view.zoomScale(), 2.0);
        QCOMPARE(under(scroll, at, 2), before);
        QCOMPARE(view.doubleTapFactor(), 0.5);
        QCOMPARE(view.pannedByUser(scroll, {1000, -1000}, fitted, piece), QPointF(0, 0)); // its edges
        QCOMPARE(view.pannedByUser(scroll, {-1000, 0}, fitted, piece).x(), 400.0);
        QCOMPARE(view.zoomByUserAround(scroll, at, fitted, piece, 0.5), QPointF(0, 0)); // whole again
        QCOMPARE(view.doubleTapFactor(), 2.0);
    }

    void scrollView_zoomStaysWithinItsScales()
    {
        ScrollSource source;
        ui::ScrollView scroll;
        scroll.setMaximumZoomScale(4.0);
        scroll.setMinimumZoomScale(1.0);
        scroll.setContentSize(QSizeF(1280, 960));
        scroll.setDelegate(&source);
        QCOMPARE(scroll.zoomedView(), &source.zoomed);
        // Limits of 1.0 and 4.0 bring 9 down to 4.0 and 0.1 up to 1.0, whether the zoom comes from
        // code or from the user.
        scroll.setZoomScale(9);
        QCOMPARE(scroll.zoomScale(), 4.0);
        scroll.zoomByUser(0.1);
        QCOMPARE(scroll.zoomScale(), 1.0);
        scroll.zoomByUser(2.5);
        QCOMPARE(scroll.zoomScale(), 2.5);
    }
};

// This main creates a QCoreApplication, so the tests run without a display, and the models used
// here must not need a QGuiApplication.
QTEST_GUILESS_MAIN(WidgetTest)
#include "tst_widgets.moc"
