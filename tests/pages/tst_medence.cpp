// The pool page: its drawing before any status, the three devices' pictures and commands chosen
// by their flags when sent, the two-second hold, and presses that send nothing.
#include "PageFixture.h"

#include "pages/Medence.h"
#include "ui/Button.h"
#include "ui/ImageView.h"

using core::AppState;
using pages::Medence;

class TestMedence : public fixture::HouseTest
{
    Q_OBJECT

    static std::unique_ptr<Medence> loadPage() { return fixture::loadPage<Medence>(QStringLiteral("Medence")); }

    // The order is shower, lamp, counter-current, and every expected list must follow it. It is
    // the order of the tags, not of LPG1 to LPG3.
    static QStringList pictures(Medence &page)
    {
        return {page.Nyakzuhany()->picture().name(), page.Lamp1()->picture().name(),
                page.Ellenaramoltato()->picture().name()};
    }

    // A failed QCOMPARE returns from this helper only: the test is marked failed, but its caller
    // runs on.
    static void checkButtonsEnabled(Medence &page, bool enabled)
    {
        QCOMPARE(page.Nyakzuhany()->isEnabled(), enabled);
        QCOMPARE(page.Lamp1()->isEnabled(), enabled);
        QCOMPARE(page.Ellenaramoltato()->isEnabled(), enabled);
    }

private slots:
    void beforeAnyStatus_showsADashEveryDeviceUnknownAndOffline()
    {
        state.statusReceived = false;
        auto page = fixture::loadPage<Medence>(QStringLiteral("Medence"));
        QVERIFY(page);
        QCOMPARE(page->medencetext()->text(), QStringLiteral(" Víz: –\u00a0°C "));
        QCOMPARE(pictures(*page), QStringList({"ismeretlen.png", "ismeretlen.png", "ismeretlen.png"}));
        QVERIFY(!page->Kapcsolat()->isHidden());
        QVERIFY(!page->ConnectionImage()->isHidden());
        QVERIFY(!page->ConnectionImage()->image().isNull());
        checkButtonsEnabled(*page, false);
        QVERIFY(page->OkLabel()->isHidden());
        QVERIFY(!page->Spinner()->isAnimating());
        QCOMPARE(page->Hatterkep, QStringLiteral("Aqua-Water-Drops.png"));
        QCOMPARE(page->background().name(), QStringLiteral("Aqua-Water-Drops.png"));
        QVERIFY(!page->backgroundTiled());
        QCOMPARE(page->Nyakzuhany()->tag(), 1001);
        QCOMPARE(page->Lamp1()->tag(), 1002);
        QCOMPARE(page->Ellenaramoltato()->tag(), 1003);
        QVERIFY(page->LPG1->view() == page->Lamp1());
        QVERIFY(page->LPG2->view() == page->Nyakzuhany());
        QVERIFY(page->LPG3->view() == page->Ellenaramoltato());
        for (ui::LongPressRecognizer *r : {page->LPG1, page->LPG2, page->LPG3}) {
            QCOMPARE(r->minimumPressDuration(), 2.0);
            QCOMPARE(r->allowableMovement(), 20.0);
        }
        QVERIFY(page->refTimer && page->refTimer->repeats());
        QCOMPARE(page->refTimer->interval(), 1.0);
    }

    void refresh_showsTemperaturePicturesAndConnection()
    {
        auto page = fixture::loadPage<Medence>(QStringLiteral("Medence"));
        state.poolTemperature = core::JsonValue::number(26.5);
        state.showerOn = false;
        state.poolLampOn = true;
        state.counterCurrentOn = false;
        state.controllerOnline = true;
        QSignalSpy ticks(page->refTimer.data(), &ui::Timer::fired);
        clock.advance(AppState::pageRefreshInterval);
        QCOMPARE(ticks.count(), 1);
        QCOMPARE(page->medencetext()->text(), QStringLiteral(" Víz: 26.5\u00a0°C "));
        QCOMPARE(pictures(*page), QStringList({"zuhanyki.png", "medencelampabe.png", "aramki.png"}));
        QVERIFY(page->ConnectionImage()->isHidden());
        checkButtonsEnabled(*page, true);
    }

    // The command asks for the opposite of what the shared state shows when it is sent.
    void longPress_sendsTheCommandForTheDevicesPresentState_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("command");
        QTest::newRow("shower on") << 1001 << true << "?dt=Lampsett:Zuhany:0";
        QTest::newRow("shower off") << 1001 << false << "?dt=Lampsett:Zuhany:1";
        QTest::newRow("lamp on") << 1002 << true << "?dt=Lampsett:MedenceLampa:0";
        QTest::newRow("lamp off") << 1002 << false << "?dt=Lampsett:MedenceLampa:1";
        QTest::newRow("counter-current on") << 1003 << true << "?dt=Lampsett:Aramoltato:0";
        QTest::newRow("counter-current off") << 1003 << false << "?dt=Lampsett:Aramoltato:1";
    }
    void longPress_sendsTheCommandForTheDevicesPresentState()
    {
        QFETCH(int, tag);
        QFETCH(bool, on);
        QFETCH(QString, command);
        state.controllerOnline = true;
        auto page = loadPage();
        state.showerOn = state.poolLampOn = state.counterCurrentOn = !on;
        bool AppState::*flag = tag == 1001 ? &AppState::showerOn : tag == 1002 ? &AppState::poolLampOn
                                                                                : &AppState::counterCurrentOn;
        state.*flag = on; // set after the page drew: the flag counts when the command is sent
        ui::LongPressRecognizer *recognizer = tag == 1001 ? page->LPG2 : tag == 1002 ? page->LPG1 : page->LPG3;
        QVERIFY(fixture::longPress(recognizer));
        QCOMPARE(state.*flag, on); // the page leaves the flag to the next status
        QTRY_COMPARE(house.newLines(), QStringList({QString::fromUtf8(fixture::requestLine(command))}));
    }

    // Ended: the prompt goes, commandBusy, spinner, the buttons off, a two-second hold timer;
    // the timer gives the buttons back before it clears commandBusy and stops the spinner.
    // Through the hold the pictures keep the state from before the command.
    void hold_takesItsStepsInOrder_andKeepsThePictures()
    {
        state.controllerOnline = true;
        state.controlsEnabled = true;
        state.showerOn = false;
        auto page = loadPage();
        fixture::StepLog log;
        log.watchLabel(page->OkLabel(), QStringLiteral("ok"));
        log.watchSpinner(page->Spinner());
        log.watchControl(page->Lamp1(), QStringLiteral("lamp"));
        log.watchControl(page->Nyakzuhany(), QStringLiteral("shower"));
        log.watchControl(page->Ellenaramoltato(), QStringLiteral("current"));

        QVERIFY(fixture::longPress(page->LPG2));
        QVERIFY(page->myTimer && !page->myTimer->repeats());
        QCOMPARE(page->myTimer->interval(), 2.0);
        QTRY_VERIFY(house.received(QStringLiteral("?dt=Lampsett:Zuhany:1")));

        state.showerOn = true;
        state.poolTemperature = core::JsonValue::string(QStringLiteral("30.0"));
        page->rtimer(page->refTimer);
        QCOMPARE(page->Nyakzuhany()->picture().name(), QStringLiteral("zuhanyki.png"));
        QCOMPARE(page->medencetext()->text(), QStringLiteral(" Víz: 0.0\u00a0°C "));

        QVERIFY(fixture::holdEnds(page->Spinner(), AppState::shortHoldSeconds));
        QCOMPARE(log.steps, QStringList({
                                "ok shown (busy 0, enabled 1)",
                                "ok hidden (busy 0, enabled 1)",
                                "spinner on (busy 1, enabled 1)",
                                "lamp off (busy 1, enabled 0)",
                                "shower off (busy 1, enabled 0)",
                                "current off (busy 1, enabled 0)",
                                "lamp on (busy 1, enabled 1)",
                                "shower on (busy 1, enabled 1)",
                                "current on (busy 1, enabled 1)",
                                "spinner off (busy 0, enabled 1)",
                            }));
        page->rtimer(page->refTimer);
        QCOMPARE(page->Nyakzuhany()->picture().name(), QStringLiteral("zuhanybe.png"));
        QCOMPARE(page->medencetext()->text(), QStringLiteral(" Víz: 30.0\u00a0°C "));
    }

    // Before any status shows the new state, a second press sends the same command again.
    void secondPressAfterTheHold_sendsTheSameCommandAgain()
    {
        state.controllerOnline = true;
        auto page = loadPage();
        QVERIFY(fixture::longPress(page->LPG1));
        QVERIFY(fixture::holdEnds(page->Spinner(), AppState::shortHoldSeconds));
        QVERIFY(fixture::longPress(page->LPG1));
        const QString line = QString::fromUtf8(fixture::requestLine("?dt=Lampsett:MedenceLampa:0"));
        QTRY_COMPARE(house.newLines(), QStringList({line, line}));
        QVERIFY(fixture::holdEnds(page->Spinner(), AppState::shortHoldSeconds));
    }
};

QTEST_MAIN(TestMedence)
#include "tst_medence.moc"
