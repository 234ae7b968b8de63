// The hold as every page with device controls has it, one table over the outdoor, indoor and pool pages:
// a press that ends in no command, and a page turn during a hold.
#include "PageFixture.h"

#include "pages/KozosViewController.h"
#include "pages/Kulso.h"
#include "pages/Medence.h"
#include "ui/Button.h"
#include "ui/HoldFeedback.h"

#include <functional>

using fixture::AppState;
using pages::KozosViewController;
using pages::Kulso;
using pages::Medence;

namespace {

// What the scenarios need of a page: one hold control's recogniser, the page's controls, its prompt,
// spinner, hold timers and hold time, and the command the recogniser's control sends.
struct HoldPage
{
    QString identifier;
    QString command;
    std::function<QList<ui::LongPressRecognizer *>(ui::Screen *)> recognisers; // the first is pressed
    std::function<QList<ui::View *>(ui::Screen *)> controls;
    std::function<ui::Label *(ui::Screen *)> okLabel;
    std::function<ui::Spinner *(ui::Screen *)> spinner;
    std::function<bool(ui::Screen *)> holdTimerRuns;
    double holdSeconds;
};

template <typename Page>
Page *as(ui::Screen *s)
{
    return static_cast<Page *>(s);
}

const QList<HoldPage> &holdPages()
{
    static const QList<HoldPage> pages{
        {QStringLiteral("Kulso"), QStringLiteral("?dt=light:D8"),
         [](ui::Screen *s) { return QList<ui::LongPressRecognizer *>{as<Kulso>(s)->LPG_Lamp1, as<Kulso>(s)->LPG_Kapu1}; },
         [](ui::Screen *s) { return QList<ui::View *>{as<Kulso>(s)->Kapu1(), as<Kulso>(s)->Riaszto(), as<Kulso>(s)->Kamera()}; },
         [](ui::Screen *s) { return as<Kulso>(s)->OKLabel(); }, [](ui::Screen *s) { return as<Kulso>(s)->KulsoSpiner(); },
         [](ui::Screen *s) { return as<Kulso>(s)->myTimer || as<Kulso>(s)->myTimer2; }, AppState::longHoldSeconds},
        {QStringLiteral("Kozos"), QStringLiteral("?dt=light:D1"),
         [](ui::Screen *s) { return QList<ui::LongPressRecognizer *>{as<KozosViewController>(s)->LPG1}; },
         [](ui::Screen *s) { return QList<ui::View *>{as<KozosViewController>(s)->Lamp1()}; },
         [](ui::Screen *s) { return as<KozosViewController>(s)->Oklabel(); },
         [](ui::Screen *s) { return as<KozosViewController>(s)->Spinner(); },
         [](ui::Screen *s) { return bool(as<KozosViewController>(s)->myTimer); }, AppState::shortHoldSeconds},
        {QStringLiteral("Medence"), QStringLiteral("?dt=Lampsett:Zuhany:0"),
         [](ui::Screen *s) { return QList<ui::LongPressRecognizer *>{as<Medence>(s)->LPG2, as<Medence>(s)->LPG1, as<Medence>(s)->LPG3}; },
         [](ui::Screen *s) {
             return QList<ui::View *>{as<Medence>(s)->Nyakzuhany(), as<Medence>(s)->Lamp1(), as<Medence>(s)->Ellenaramoltato()};
         },
         [](ui::Screen *s) { return as<Medence>(s)->OkLabel(); }, [](ui::Screen *s) { return as<Medence>(s)->Spinner(); },
         [](ui::Screen *s) { return bool(as<Medence>(s)->myTimer); }, AppState::shortHoldSeconds},
    };
    return pages;
}

const HoldPage &pageNamed(const QString &identifier)
{
    return *std::find_if(holdPages().begin(), holdPages().end(), [&](const HoldPage &p) { return p.identifier == identifier; });
}

bool allEnabled(const QList<ui::View *> &controls)
{
    return std::all_of(controls.begin(), controls.end(), [](ui::View *v) { return v->isEnabled(); });
}

} // namespace

class TestHold : public fixture::HouseTest
{
    Q_OBJECT

private slots:
    // Presses that end in no command leave the page as it was; the next recognised press is the first
    // request the house sees.
    void pressWithoutEnd_sendsNothing_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("okShown"); // a press cancelled after being recognised leaves the prompt
        for (const HoldPage &page : holdPages()) {
            for (const auto &[how, okShown] : {std::pair{"short", false}, std::pair{"moved", false}, std::pair{"cancelled", true}})
                QTest::addRow("%s, %s", qPrintable(page.identifier), how) << page.identifier << QString::fromLatin1(how) << okShown;
        }
    }
    void pressWithoutEnd_sendsNothing()
    {
        QFETCH(QString, page);
        QFETCH(QString, how);
        QFETCH(bool, okShown);
        const HoldPage &p = pageNamed(page);
        state.controllerOnline = true;
        state.cameraUrls[0] = QStringLiteral("rtsp://nuvra:pw@127.0.0.1:671/Streaming/Channels/2"); // the camera button works
        std::unique_ptr<ui::Screen> screen = fixture::loadPage<ui::Screen>(p.identifier);
        ui::LongPressRecognizer *recogniser = p.recognisers(screen.get()).first();
        ui::View *control = recogniser->view();
        fixture::pressWithoutCommand(how, control, p.okLabel(screen.get()));
        QCOMPARE(!p.okLabel(screen.get())->isHidden(), okShown);
        // Only a plain short tap is told to hold; a press slid off or taken away is not.
        QCOMPARE(control->hold()->hint().isEmpty(), how != QLatin1String("short"));
        QVERIFY(!state.commandBusy);
        QVERIFY(!p.spinner(screen.get())->isAnimating());
        QVERIFY(!p.holdTimerRuns(screen.get()));
        QVERIFY(allEnabled(p.controls(screen.get())));

        QVERIFY(fixture::longPress(recogniser));
        QTRY_COMPARE(house.newLines(), QStringList({QString::fromUtf8(fixture::requestLine(p.command))}));
        QVERIFY(fixture::holdEnds(p.spinner(screen.get()), p.holdSeconds));
    }

    // A page turn clears commandBusy during the hold: the page redraws and takes its controls from the
    // connection again, while the spinner runs on until the hold timer.
    void swipeDuringHold_resumesRefresh_spinnerRunsUntilTheTimer_data()
    {
        QTest::addColumn<QString>("page");
        for (const HoldPage &page : holdPages())
            QTest::newRow(qPrintable(page.identifier)) << page.identifier;
    }
    void swipeDuringHold_resumesRefresh_spinnerRunsUntilTheTimer()
    {
        QFETCH(QString, page);
        const HoldPage &p = pageNamed(page);
        state.controllerOnline = true;
        state.cameraUrls[0] = QStringLiteral("rtsp://nuvra:pw@127.0.0.1:671/Streaming/Channels/2"); // the camera button works
        std::unique_ptr<ui::Screen> screen = fixture::loadPage<ui::Screen>(p.identifier);
        auto *commandPage = qobject_cast<pages::CommandPage *>(screen.get());
        QVERIFY(commandPage);
        QVERIFY(fixture::longPress(p.recognisers(screen.get()).first()));
        QVERIFY(!allEnabled(p.controls(screen.get())));
        state.commandBusy = false; // what the pager does when it supplies a neighbour
        commandPage->rtimer(commandPage->refTimer);
        QVERIFY(allEnabled(p.controls(screen.get())));
        QVERIFY(p.spinner(screen.get())->isAnimating());
        QVERIFY(p.holdTimerRuns(screen.get()));
        QVERIFY(fixture::holdEnds(p.spinner(screen.get()), p.holdSeconds));
    }
};

QTEST_MAIN(TestHold)
#include "tst_hold.moc"
