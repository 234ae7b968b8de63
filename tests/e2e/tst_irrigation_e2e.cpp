// End to end against the simulated controller: the schedule list adds a slot, the editor changes
// it (and says whether the controller took it) and the list deletes it, and the controller's
// schedule follows each step.
#include "Fixtures.h"
#include "HomesimProcess.h"

#include "irrigation/OntozoBeallitasok.h"
#include "irrigation/OntozoTable.h"
#include "irrigation/Register.h"
#include "irrigation/SaveConfirmation.h"
#include "irrigation/Schedule.h"
#include "net/JsonHttp.h"
#include "net/Settings.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/NavigationStack.h"
#include "ui/Switch.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Generous: one exchange on loopback takes milliseconds.
static constexpr int answerTimeoutMs = 10000;

class TestEndToEnd : public QObject
{
    Q_OBJECT

    HomesimProcess sim;

    // One poll through the client, as the pager's timer sends it.
    static bool poll()
    {
        QSignalSpy answered(&net::JsonHttpEvents::shared(), &net::JsonHttpEvents::answered);
        (new net::JsonHttp)->CommonMethod(QString());
        return answered.wait(answerTimeoutMs);
    }

    // The schedule as the simulator holds it, asked for on a connection of the test's own.
    QJsonValue simulatedSchedule() { return at(sim.poll().json(), {1}); }

    QStringList commandLines() const
    {
        QStringList lines;
        for (const QString &l : sim.logLines()) {
            if (l.contains("?dt=Ontozo"))
                lines << l;
        }
        return lines;
    }

    static QString shownRows() { return core::AppState::shared().scheduleRows.join('|'); }

private slots:
    void initTestCase()
    {
        irrigation::registerScreens();
        QVERIFY(sim.start({"--controller-port", "670", "--no-drift"}));
        fixtures::freshState();
        net::Settings::shared().directoryHost = QStringLiteral("127.0.0.1:%1").arg(sim.directoryPort());
        net::Settings::shared().installationId = QStringLiteral("demo");
        QVERIFY(poll()); // the directory's answer: the home address
        QVERIFY(poll()); // the controller's status
        QVERIFY(core::AppState::shared().controllerOnline);
        QVERIFY(simulatedSchedule().isNull());
    }

    void addEditDelete_theControllersScheduleFollows()
    {
        ui::NavigationStack stack(ui::Layout::shared().instantiate("Ontozo"));
        auto *list = qobject_cast<irrigation::OntozoTable *>(stack.rootScreen()->performTransition("OntozoTable"));
        QVERIFY(list);
        QVERIFY(core::AppState::shared().commandBusy);
        QVERIFY(list->isEditing()); // no slots yet: the add row is offered at once

        // Add: the controller appends the unset slot.
        list->table()->commitByUser(0);
        QTRY_COMPARE_WITH_TIMEOUT(simulatedSchedule().toArray().size(), 1, answerTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(irrigation::readSchedule(core::AppState::shared().statusDocument).count(), 1,
                                  answerTimeoutMs);

        // Edit: zone 3 at 7:05 for 30 minutes.
        list->table()->selectByUser(0);
        auto *editor = qobject_cast<irrigation::OntozoBeallitasok *>(stack.topScreen());
        QVERIFY(editor);
        editor->OntozoZonak()->selectByUser(602, 0);
        editor->OntozoOra()->selectByUser(599 + 7, 0);
        editor->OntozoPerc()->selectByUser(599 + 5, 0);
        editor->OntozoIdotartam()->selectByUser(599 + 30, 0);
        editor->beallitas();
        QCOMPARE(shownRows(), QString("1. Időpont / Öntöző 3-7:5 30 /"));
        QTRY_COMPARE_WITH_TIMEOUT(simulatedSchedule(),
                                  QJsonValue(QJsonArray{QJsonValue(QJsonArray{"Z3", "7:5", "30"})}), answerTimeoutMs);
        // The controller's answer shows the entry: the editor says so and gives the list back.
        QTRY_COMPARE_WITH_TIMEOUT(editor->OntozoMentve()->text(), QString("Mentve"), answerTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(stack.topScreen(), list, answerTimeoutMs);
        QVERIFY(core::AppState::shared().commandBusy);

        // A controller that takes commands but answers nothing: no word of success, the reason instead.
        QCOMPARE(sim.control("fault=drop").status, 200);
        list->table()->selectByUser(0);
        editor = qobject_cast<irrigation::OntozoBeallitasok *>(stack.topScreen());
        QVERIFY(editor);
        editor->OntozoIdotartam()->selectByUser(599 + 35, 0);
        editor->beallitas();
        const int confirmMs = irrigation::SaveConfirmation::confirmSeconds * 1000;
        QTRY_COMPARE_WITH_TIMEOUT(editor->OntozoMentve()->text(),
                                  QString("Nem sikerült menteni: a vezérlő nem válaszol"), confirmMs + answerTimeoutMs);
        // Nothing looks saved: the list below shows the controller's last word and what was not saved;
        // the editor stays with the wheels as turned.
        QCOMPARE(shownRows(), QString("1. Időpont / Öntöző 3-7:5 30 /"));
        QCOMPARE(list->NemMentve()->text(), QString("Nincs mentve: Öntöző 3, 7:05, 35 perc (a vezérlő nem válaszolt)"));
        QCOMPARE(stack.topScreen(), editor);
        QVERIFY(editor->hasUnsavedEdits());
        QCOMPARE(sim.control("fault=none").status, 200);
        stack.pop();
        // The controller took the dropped command after all: the list reads it while open and says so.
        QTRY_COMPARE_WITH_TIMEOUT(shownRows(), QString("1. Időpont / Öntöző 3-7:5 35 /"),
                                  irrigation::OntozoTable::readIntervalMs + answerTimeoutMs);
        QCOMPARE(list->NemMentve()->text(), QString());

        // Delete: the schedule is empty again (the dropped answers' command was taken all the same).
        list->OntozoEdit()->toggleByUser();
        list->table()->commitByUser(0);
        QCOMPARE(shownRows(), QString());
        QTRY_VERIFY_WITH_TIMEOUT(simulatedSchedule().isNull(), answerTimeoutMs);

        QCOMPARE(commandLines(), QStringList({"GET /nuvra/nuvra.php?dt=Ontozoadd:0:0:0:Z1 HTTP/1.1",
                                              "GET /nuvra/nuvra.php?dt=Ontozoup:7:5:30:Z3:0:0:0:Z1 HTTP/1.1",
                                              "GET /nuvra/nuvra.php?dt=Ontozoup:7:5:35:Z3:7:5:30:Z3 HTTP/1.1",
                                              "GET /nuvra/nuvra.php?dt=Ontozodel:7:5:35:Z3 HTTP/1.1"}));
        stack.pop();
        QVERIFY(!core::AppState::shared().commandBusy);
    }
};

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_irrigation_e2e.moc"
