// The outdoor page: its drawing before any status, the gate and alarm pictures, the two
// commands with their three-second hold, the camera button, and presses that send nothing.
#include "PageFixture.h"

#include "net/JsonHttp.h"
#include "pages/Kulso.h"
#include "ui/Button.h"
#include "ui/HoldFeedback.h"
#include "ui/Spinner.h"
#include "ui/ImageView.h"

using core::AppState;
using pages::Kulso;

// Stands in for the camera page, which the camera button opens through the layout.
class CameraStandIn : public ui::Screen
{
};

class TestKulso : public fixture::HouseTest
{
    Q_OBJECT

    static inline const QString cameraUrl = QStringLiteral("rtsp://nuvra:pw@127.0.0.1:671/Streaming/Channels/2");

    // The page with a camera whose address is known.
    std::unique_ptr<Kulso> cameraPage()
    {
        state.cameraUrls[0] = cameraUrl;
        return fixture::loadPage<Kulso>(QStringLiteral("Kulso"));
    }

    // The gate and the alarm follow the controller; the camera button whether camera addresses are known.
    static void checkButtonsEnabled(Kulso &page, bool enabled, bool camera)
    {
        QCOMPARE(page.Kapu1()->isEnabled(), enabled);
        QCOMPARE(page.Riaszto()->isEnabled(), enabled);
        QCOMPARE(page.Kamera()->isEnabled(), camera);
    }
    static void checkButtonsEnabled(Kulso &page, bool enabled) { checkButtonsEnabled(page, enabled, enabled); }

private slots:
    void beforeAnyStatus_showsDashesUnknownDevicesAndOffline()
    {
        state.statusReceived = false;
        auto page = fixture::loadPage<Kulso>(QStringLiteral("Kulso"));
        QVERIFY(page);
        QCOMPARE(page->KulsoTmpLabel()->text(), QStringLiteral(" Hőmérséklet –\u00a0°C "));
        QCOMPARE(page->KulsoLegnyomas()->text(), QStringLiteral(" Légnyomás –\u00a0hPa  "));
        QCOMPARE(page->Kapu1()->picture().name(), QStringLiteral("ismeretlen.png"));
        QCOMPARE(page->Riaszto()->picture().name(), QStringLiteral("ismeretlen.png"));
        QCOMPARE(page->Kapcsolat()->text(), QStringLiteral("Kapcsolódás a házhoz…"));
        QVERIFY(!page->Kapcsolat()->isHidden());
        QVERIFY(!page->KulsoTmpLabel()->hasTextColor());
        QVERIFY(!page->Beallitas()->picture().isNull() && page->Beallitas()->isEnabled());
        QVERIFY(!page->ConnectionImage()->isHidden());
        QVERIFY(!page->ConnectionImage()->image().isNull());
        checkButtonsEnabled(*page, false);
        QVERIFY(page->KulsoHumLabel()->isHidden());
        QVERIFY(page->OKLabel()->isHidden());
        QVERIFY(!page->KulsoSpiner()->isAnimating());
        QCOMPARE(page->KulsoHead()->backgroundColor(), QColor::fromRgbF(1.0f / 3, 1.0f / 3, 1.0f / 3, 0.8f));
        QCOMPARE(page->Hatterkep, QStringLiteral("Kulso.png"));
        QCOMPARE(page->background().name(), QStringLiteral("Kulso.png"));
        QVERIFY(page->backgroundTiled());
        QCOMPARE(page->Riaszto()->tag(), 1001);
        QCOMPARE(page->Kapu1()->tag(), 1002);
        QVERIFY(page->LPG_Lamp1->view() == page->Riaszto());
        QVERIFY(page->LPG_Kapu1->view() == page->Kapu1());
        for (ui::LongPressRecognizer *r : {page->LPG_Lamp1, page->LPG_Kapu1}) {
            QCOMPARE(r->minimumPressDuration(), 2.0);
            QCOMPARE(r->allowableMovement(), 20.0);
        }
        QVERIFY(page->refTimer && page->refTimer->repeats());
        QCOMPARE(page->refTimer->interval(), 1.0);
    }

    // One format a quantity: what the controller sends as a number reads with the quantity's places.
    void readings_haveOneFormatAQuantity_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole degrees") << "13" << 1 << "13.0";
        QTest::newRow("hundredths") << "12.84" << 1 << "12.8";
        QTest::newRow("pressure") << "1012.7" << 0 << "1013";
        // Rounding -0.04 to one place gives a negative zero; the minus sign must not be shown.
        QTest::newRow("just below zero") << "-0.04" << 1 << "0.0";
        QTest::newRow("below zero") << "-3.5" << 1 << "-3.5";
        QTest::newRow("no number") << "ERR" << 1 << "ERR";
        // 1e400 is beyond the range of a double, so the text is kept as it came, like text that is
        // no number.
        QTest::newRow("too large") << "1e400" << 1 << "1e400";
        // A negative number of places switches the rounding off.
        QTest::newRow("as sent") << "12.84" << -1 << "12.84";
    }
    void readings_haveOneFormatAQuantity()
    {
        QFETCH(QString, value);
        QFETCH(int, decimals);
        QFETCH(QString, shown);
        // The formatting needs neither a page nor the shared state, so it is called directly with
        // the text and the places.
        QCOMPARE(pages::CommandPage::readingText(value, decimals), shown);
    }

    void refresh_showsReadingsAndPictures_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("armed");
        QTest::addColumn<bool>("fault");
        QTest::addColumn<QString>("gatePicture");
        QTest::addColumn<QString>("alarmPicture");
        QTest::addColumn<QString>("alarmWords");
        QTest::newRow("locked, disarmed") << true << false << false << "lakatbe2.png" << "riasztook.png" << "kikapcsolva";
        QTest::newRow("open, fault") << false << false << true << "lakat2ki.png" << "riasztofault.png" << "hiba";
        QTest::newRow("armed") << true << true << false << "lakatbe2.png" << "riasztoarmed.png" << "élesítve";
        QTest::newRow("armed and in fault: the picture armed, the words both")
            << false << true << true << "lakat2ki.png" << "riasztoarmed.png" << "élesítve, hiba";
    }
    void refresh_showsReadingsAndPictures()
    {
        QFETCH(bool, locked);
        QFETCH(bool, armed);
        QFETCH(bool, fault);
        QFETCH(QString, gatePicture);
        QFETCH(QString, alarmPicture);
        QFETCH(QString, alarmWords);
        auto page = fixture::loadPage<Kulso>(QStringLiteral("Kulso"));
        state.gateLocked = locked;
        state.alarmArmed = armed;
        state.alarmFault = fault;
        state.outdoorTemperature = core::JsonValue::string(QStringLiteral("-3.5"));
        state.airPressure = core::JsonValue::number(1013.25);
        state.controllerOnline = true;
        state.cameraUrls[0] = cameraUrl;
        page->KulsoHumLabel()->setHidden(false);
        QSignalSpy ticks(page->refTimer.data(), &ui::Timer::fired);
        clock.advance(AppState::pageRefreshInterval);
        QCOMPARE(ticks.count(), 1);
        QCOMPARE(page->Kapu1()->picture().name(), gatePicture);
        QCOMPARE(page->Riaszto()->picture().name(), alarmPicture);
        QCOMPARE(page->Riaszto()->stateText(), alarmWords);
        QCOMPARE(page->KulsoTmpLabel()->text(), QStringLiteral(" Hőmérséklet -3.5\u00a0°C "));
        QCOMPARE(page->KulsoLegnyomas()->text(), QStringLiteral(" Légnyomás 1013\u00a0hPa  "));
        QVERIFY(page->ConnectionImage()->isHidden());
        QVERIFY(page->KulsoHumLabel()->isHidden());
        checkButtonsEnabled(*page, true);
    }

    // Nothing set up yet (a first run): the page says so and offers the settings, not an offline time.
    void withoutSettings_saysNotSetUp_andOffersTheSettings()
    {
        state.statusReceived = false;
        state.settingsMissing = true;
        state.offlineSince = QDateTime(QDate(2026, 12, 16), QTime(14, 2, 30));
        auto page = fixture::loadPage<Kulso>(QStringLiteral("Kulso"));
        page->INIT();
        QCOMPARE(page->Kapcsolat()->text(), QStringLiteral("Nincs beállítva"));
        QVERIFY(!page->Kapcsolat()->isHidden());
        QVERIFY(!page->settingsButton()->isHidden());
        QCOMPARE(page->settingsButton()->title(), QStringLiteral("Beállítás"));

        state.settingsMissing = false; // set up: the house is being looked for, never reached yet
        page->INIT();
        QCOMPARE(page->Kapcsolat()->text(), QStringLiteral("Még nem volt kapcsolat"));
        QVERIFY(page->settingsButton()->isHidden());
        state.offlineSince = QDateTime();
    }

    // Silence after answers: the page says since when, and the readings it keeps are drawn as old.
    void offline_saysSinceWhen_andMarksTheReadingsOld()
    {
        auto page = fixture::loadPage<Kulso>(QStringLiteral("Kulso"));
        state.offlineSince = QDateTime(QDate::currentDate(), QTime(14, 2, 30));
        page->INIT();
        QCOMPARE(page->Kapcsolat()->text(), QStringLiteral("14:02 óta nincs kapcsolat · régi értékek"));
        QVERIFY(!page->Kapcsolat()->isHidden());
        QVERIFY(page->KulsoTmpLabel()->hasTextColor() && page->KulsoLegnyomas()->hasTextColor());
        QCOMPARE(page->KulsoTmpLabel()->text(), QStringLiteral(" Hőmérséklet 0.0\u00a0°C "));
        // The cameras answer on their own: with their addresses known, their button works offline too.
        state.cameraUrls[0] = cameraUrl;
        page->INIT();
        checkButtonsEnabled(*page, false, true);

        state.controllerOnline = true;
        state.offlineSince = QDateTime();
        page->INIT();
        QVERIFY(page->Kapcsolat()->isHidden());
        QVERIFY(!page->KulsoTmpLabel()->hasTextColor() && !page->KulsoLegnyomas()->hasTextColor());

        // Fixed: a controller answering with error pages (HTML) left the old states on show as current,
        // with the commands open. Three answers without a status make them old, as silence does.
        state.answersWithoutStatus = core::AppState::staleAfterAnswers;
        page->INIT();
        QCOMPARE(page->Kapcsolat()->text(), QStringLiteral("A vezérlő nem küld állapotot · régi értékek"));
        QVERIFY(page->KulsoTmpLabel()->hasTextColor());
        QVERIFY(!page->Kapu1()->isEnabled() && !page->Riaszto()->isEnabled());
        state.answersWithoutStatus = 0;
    }

    // Each button sends its own command; all three buttons, the camera's too, stay off for the
    // three seconds of the hold, under that command's own hold timer.
    void longPress_sendsItsCommandAndHoldsAllThreeButtons_data()
    {
        QTest::addColumn<bool>("gate");
        QTest::addColumn<QString>("command");
        QTest::newRow("alarm") << false << "?dt=light:D8";
        QTest::newRow("gate") << true << "?dt=light:I8";
    }
    void longPress_sendsItsCommandAndHoldsAllThreeButtons()
    {
        QFETCH(bool, gate);
        QFETCH(QString, command);
        state.controllerOnline = true;
        auto page = cameraPage();
        fixture::StepLog log;
        log.watchLabel(page->OKLabel(), QStringLiteral("ok"));
        log.watchSpinner(page->KulsoSpiner());
        log.watchControl(page->Kapu1(), QStringLiteral("gate"));
        log.watchControl(page->Riaszto(), QStringLiteral("alarm"));
        log.watchControl(page->Kamera(), QStringLiteral("camera"));

        QVERIFY(fixture::longPress(gate ? page->LPG_Kapu1 : page->LPG_Lamp1));
        const QPointer<ui::Timer> hold = gate ? page->myTimer2 : page->myTimer;
        QVERIFY(hold && !hold->repeats());
        QCOMPARE(hold->interval(), 3.0);
        QVERIFY(!(gate ? page->myTimer : page->myTimer2));
        checkButtonsEnabled(*page, false);
        QTRY_VERIFY(house.received(command));

        // No redraw during the hold, whatever the shared state says.
        state.gateLocked = false;
        state.alarmArmed = true;
        page->rtimer(page->refTimer);
        QCOMPARE(page->Kapu1()->picture().name(), QStringLiteral("lakatbe2.png"));
        QCOMPARE(page->Riaszto()->picture().name(), QStringLiteral("riasztook.png"));
        checkButtonsEnabled(*page, false);

        QVERIFY(fixture::holdEnds(page->KulsoSpiner(), AppState::longHoldSeconds));
        QCOMPARE(log.steps, QStringList({
                                "ok shown (busy 0, enabled 0)",
                                "ok hidden (busy 0, enabled 0)",
                                "spinner on (busy 1, enabled 0)",
                                "gate off (busy 1, enabled 0)",
                                "alarm off (busy 1, enabled 0)",
                                "camera off (busy 1, enabled 0)",
                                "gate on (busy 1, enabled 0)",
                                "alarm on (busy 1, enabled 0)",
                                "camera on (busy 1, enabled 0)",
                                "spinner off (busy 0, enabled 0)",
                            }));
        QVERIFY(!state.controlsEnabled); // this page holds without it
        QCOMPARE(house.newLines().size(), 1);
        page->rtimer(page->refTimer);
        QCOMPARE(page->Kapu1()->picture().name(), QStringLiteral("lakat2ki.png"));
        QCOMPARE(page->Riaszto()->picture().name(), QStringLiteral("riasztoarmed.png"));
    }

    // After the hold the buttons work even with the controller lost, until the next refresh.
    void afterHold_buttonsBackEvenOffline_untilTheNextRefresh()
    {
        state.controllerOnline = true;
        auto page = cameraPage();
        QSignalSpy answers(&net::JsonHttpEvents::shared(), &net::JsonHttpEvents::answered);
        QVERIFY(fixture::longPress(page->LPG_Kapu1));
        QVERIFY(answers.wait(5000));
        state.controllerOnline = false;
        QVERIFY(fixture::holdEnds(page->KulsoSpiner(), AppState::longHoldSeconds));
        checkButtonsEnabled(*page, true);
        QVERIFY(!state.commandBusy);
        page->rtimer(page->refTimer);
        checkButtonsEnabled(*page, false, true); // the cameras answer on their own
        QVERIFY(!page->ConnectionImage()->isHidden());
    }

    // Assistive technology's press on the gate is a completed hold: the command goes, and the
    // spinner runs on the gate itself (not on the alarm next to it) until the hold ends.
    void accessibilityPress_sendsTheCommand_spinnerOnThatButton()
    {
        state.controllerOnline = true;
        auto page = fixture::loadPage<Kulso>(QStringLiteral("Kulso"));
        QCOMPARE(page->Kapu1()->hold()->seconds(), 2.0);
        QCOMPARE(page->Kamera()->hold()->seconds(), 0.0);
        page->Kapu1()->performPress();
        QVERIFY(page->Kapu1()->isBusy());
        QVERIFY(!page->Riaszto()->isBusy());
        QVERIFY(page->KulsoSpiner()->isOnControl());
        QTRY_VERIFY(house.received(QStringLiteral("?dt=light:I8")));
        QVERIFY(fixture::holdEnds(page->KulsoSpiner(), AppState::longHoldSeconds));
        QVERIFY(!page->Kapu1()->isBusy());
    }

    // The layout binds the camera button to the camera page: a tap performs the transition that
    // the camera area registers, and opens nothing while there is none.
    void cameraButton_opensTheCameraPageThroughTheLayout()
    {
        state.controllerOnline = true;
        state.cameraUrls[0] = cameraUrl;
        auto page = fixture::loadPage<Kulso>(QStringLiteral("Kulso"));
        const QPointF at(10, 10);
        page->Kamera()->touchBegan(at);
        page->Kamera()->touchEnded(at);
        QVERIFY(!page->presentedScreen());

        ui::Layout::shared().registerScreen<CameraStandIn>(QStringLiteral("CameraStandIn"), QUrl());
        ui::Layout::shared().registerTransition(Kulso::cameraTransition, QStringLiteral("CameraStandIn"),
                                                ui::Layout::TransitionKind::Present);
        page->Kamera()->touchBegan(at);
        page->Kamera()->touchEnded(at);
        QVERIFY(page->presentedScreen());
        QCOMPARE(page->presentedScreen()->identifier(), QStringLiteral("CameraStandIn"));
        page->dismiss();
    }
};

QTEST_MAIN(TestKulso)
#include "tst_kulso.moc"
