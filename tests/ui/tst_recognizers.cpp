// The recognisers' state machines, driven by touch scripts as a view's QML piece forwards them, and the
// keys' press that the same piece forwards; the presses last their time on the toolkit's test clock.

#include "ui/Button.h"
#include "ui/Clock.h"
#include "ui/HoldFeedback.h"
#include "ui/KeyPress.h"
#include "ui/LongPressRecognizer.h"
#include "ui/TapRecognizer.h"

#include <QSignalSpy>
#include <QTest>

using ui::GestureRecognizer;

// A press length of its own, so that the table shows the recogniser keeps the one it is given; the default
// is checked separately, and by the touch test on a real window.
static constexpr double shortMinimumDuration = 0.2;

static void waitOut(double seconds)
{
    ui::TestClock::current()->advance(seconds);
}

// One touch script: "press", "move DX DY" (from the press point), "hold" (longer than the
// minimum duration), "release", "releaseOutside", "cancel".
static void play(ui::View &view, const QStringList &script)
{
    const QPointF start(100, 100);
    QPointF at = start;
    for (const QString &step : script) {
        const QStringList parts = step.split(' ');
        if (parts[0] == "press") {
            view.touchBegan(start);
        } else if (parts[0] == "move") {
            at = start + QPointF(parts[1].toDouble(), parts[2].toDouble());
            view.touchMoved(at);
        } else if (parts[0] == "hold") {
            waitOut(shortMinimumDuration * 1.5); // the press lasts this long
        } else if (parts[0] == "release") {
            view.touchEnded(at, true);
        } else if (parts[0] == "releaseOutside") {
            view.touchEnded(at, false);
        } else if (parts[0] == "cancel") {
            view.touchCancelled();
        }
    }
}

class RecognizerTest : public QObject
{
    Q_OBJECT

    ui::TestClock clock;

private slots:
    void longPress_reachesStatesByPressLengthAndMovement_data()
    {
        // Each row gives a script, the exact sequence of states the recogniser must report, and
        // how often the button must still send its tap.
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<int>("taps");
        const QList<int> none;
        const QList<int> beganEnded{GestureRecognizer::Began, GestureRecognizer::Ended};
        QTest::newRow("released at once") << QStringList{"press", "release"} << none << 1;
        QTest::newRow("held, released") << QStringList{"press", "hold", "release"} << beganEnded << 0;
        // 12 across and 16 down is a distance of exactly 20, the default allowance, so the limit
        // itself still counts as holding still.
        QTest::newRow("moved 20 points, held") << QStringList{"press", "move 12 16", "hold", "release"} << beganEnded << 0;
        // One point over the allowance ends the long press for good, and the button then treats
        // the release as a tap, however long the press was.
        QTest::newRow("moved 21 points first") << QStringList{"press", "move 21 0", "hold", "release"} << none << 1;
        // Coming back to the press point does not revive a press that has once moved too far.
        QTest::newRow("moved far, back, held") << QStringList{"press", "move 0 30", "move 0 0", "hold", "release"} << none << 1;
        // The allowance applies until the press has begun. After that, even a move of 80 points is
        // reported as a change and does not end the gesture.
        QTest::newRow("moved far after began")
            << QStringList{"press", "hold", "move 80 0", "release"}
            << QList<int>{GestureRecognizer::Began, GestureRecognizer::Changed, GestureRecognizer::Ended} << 0;
        QTest::newRow("cancelled after began")
            << QStringList{"press", "hold", "cancel"} << QList<int>{GestureRecognizer::Began, GestureRecognizer::Cancelled} << 0;
        // The hold after the cancel gives a timer left running the chance to fire, which would
        // show up as an unexpected Began.
        QTest::newRow("cancelled before began") << QStringList{"press", "cancel", "hold"} << none << 0;
        // Once begun, the press ends normally even when the finger lifts outside the view.
        QTest::newRow("released outside, held") << QStringList{"press", "hold", "releaseOutside"} << beganEnded << 0;
        // The second press can begin only if the first left the recogniser ready again.
        QTest::newRow("two presses")
            << QStringList{"press", "hold", "release", "press", "hold", "release"}
            << (beganEnded + beganEnded) << 0;
    }

    void longPress_reachesStatesByPressLengthAndMovement()
    {
        QFETCH(QStringList, script);
        QFETCH(QList<int>, states);
        QFETCH(int, taps);

        ui::Button button;
        QList<int> seen;
        qint64 pressedAtMs = 0;
        qint64 beganAfterMs = -1;
        auto *lp = new ui::LongPressRecognizer(&button, [&](GestureRecognizer *r) {
            seen.append(r->state());
            QCOMPARE(r->view(), &button);
            if (r->state() == GestureRecognizer::Began)
                beganAfterMs = clock.nowMs() - pressedAtMs;
        });
        lp->setMinimumPressDuration(shortMinimumDuration);
        button.addGestureRecognizer(lp);
        QSignalSpy tapped(&button, &ui::Button::tapped);

        pressedAtMs = clock.nowMs();
        play(button, script);

        QCOMPARE(seen, states);
        QCOMPARE(tapped.count(), taps);
        if (beganAfterMs >= 0)
            QVERIFY(beganAfterMs >= qint64(shortMinimumDuration * 1000));
        QCOMPARE(lp->state(), GestureRecognizer::Possible);
    }

    void longPress_defaultsAreTheCommandPress()
    {
        ui::LongPressRecognizer lp(nullptr, {});
        QCOMPARE(lp.minimumPressDuration(), 2.0);
        QCOMPARE(lp.allowableMovement(), 20.0);
    }

    void longPress_onDisabledViewSeesNothing()
    {
        ui::Button button;
        int calls = 0;
        auto *lp = new ui::LongPressRecognizer(&button, [&](GestureRecognizer *) { ++calls; });
        lp->setMinimumPressDuration(shortMinimumDuration);
        button.addGestureRecognizer(lp);
        // Disabled after the recogniser was added, so the view itself has to hold back touches
        // from recognisers already attached, as well as the button's own tap.
        button.setEnabled(false);
        QSignalSpy tapped(&button, &ui::Button::tapped);
        play(button, {"press", "hold", "release"});
        QCOMPARE(calls, 0);
        QCOMPARE(tapped.count(), 0);
    }

    void tap_endsOnLiftNearThePress_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QList<int>>("states");
        QTest::newRow("tap") << QStringList{"press", "release"} << QList<int>{GestureRecognizer::Ended};
        // Together with the next row this places the tap's allowance somewhere from 8 up to 15
        // points, without fixing the exact value.
        QTest::newRow("slid 8 points") << QStringList{"press", "move 0 8", "release"} << QList<int>{GestureRecognizer::Ended};
        QTest::newRow("slid 15 points") << QStringList{"press", "move 15 0", "release"} << QList<int>{};
        QTest::newRow("cancelled") << QStringList{"press", "cancel"} << QList<int>{};
    }

    void tap_endsOnLiftNearThePress()
    {
        QFETCH(QStringList, script);
        QFETCH(QList<int>, states);
        ui::View view;
        QList<int> seen;
        view.addGestureRecognizer(new ui::TapRecognizer(&view, [&](GestureRecognizer *r) { seen.append(r->state()); }));
        play(view, script);
        // A tap reports a single state, Ended, on the lift; a press that slid too far or was
        // cancelled reports nothing at all.
        QCOMPARE(seen, states);
    }

    // What a hold control shows of a press: filling while held, full once reached, "sent" on
    // release, empty again (with the hint after a short tap) when the press stops early.
    void holdFeedback_followsThePress_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<int>("phase");
        QTest::addColumn<bool>("hint");
        using F = ui::HoldFeedback;
        QTest::newRow("short tap") << QStringList{"press", "release"} << int(F::Idle) << true;
        QTest::newRow("slid off") << QStringList{"press", "move 30 0", "release"} << int(F::Idle) << false;
        QTest::newRow("taken away") << QStringList{"press", "cancel"} << int(F::Idle) << false;
        QTest::newRow("held") << QStringList{"press", "hold"} << int(F::Reached) << false;
        QTest::newRow("held, released") << QStringList{"press", "hold", "release"} << int(F::Sent) << false;
        QTest::newRow("held, cancelled") << QStringList{"press", "hold", "cancel"} << int(F::Idle) << false;
    }
    void holdFeedback_followsThePress()
    {
        QFETCH(QStringList, script);
        QFETCH(int, phase);
        QFETCH(bool, hint);
        ui::Button button;
        auto *lp = new ui::LongPressRecognizer(&button, {});
        lp->setMinimumPressDuration(shortMinimumDuration);
        button.addGestureRecognizer(lp);
        QCOMPARE(button.hold()->seconds(), shortMinimumDuration);

        play(button, script);
        QCOMPARE(int(button.hold()->phase()), phase);
        QCOMPARE(button.hold()->progress(), phase == ui::HoldFeedback::Idle ? 0.0 : 1.0);
        QCOMPARE(button.hold()->hint().isEmpty(), !hint);
        if (hint)
            QCOMPARE(button.hold()->hint(), QStringLiteral("Tartsa nyomva a kapcsoláshoz"));
        // The hint and the sent mark go by themselves.
        waitOut(ui::HoldFeedback::hintLifetimeMs / 1000.0);
        QVERIFY(button.hold()->hint().isEmpty());
        QCOMPARE(int(button.hold()->phase()), phase == ui::HoldFeedback::Sent ? 0 : phase);
    }

    void holdFeedback_progressFollowsTime_resetsOnEarlyRelease()
    {
        ui::Button button;
        auto *lp = new ui::LongPressRecognizer(&button, {});
        lp->setMinimumPressDuration(3.0);
        button.addGestureRecognizer(lp);
        ui::View plain;
        QCOMPARE(plain.hold()->seconds(), 0.0); // no hold: nothing to fill

        button.touchBegan({10, 10});
        QCOMPARE(button.hold()->phase(), ui::HoldFeedback::Holding);
        QVERIFY(button.hold()->progress() < 0.25);
        // A third of the way through a three-second hold: filling, not yet reached.
        waitOut(1.0);
        QCOMPARE(button.hold()->progress(), 1.0 / 3);
        QCOMPARE(button.hold()->phase(), ui::HoldFeedback::Holding);
        button.touchEnded({10, 10});
        QCOMPARE(button.hold()->phase(), ui::HoldFeedback::Idle);
        QCOMPARE(button.hold()->progress(), 0.0);
        QVERIFY(!button.hold()->hint().isEmpty());

        // A new press starts from empty again, and fills up to full.
        button.touchBegan({10, 10});
        QVERIFY(button.hold()->progress() < 0.25);
        QVERIFY(button.hold()->hint().isEmpty());
        waitOut(2.999);
        QCOMPARE(button.hold()->phase(), ui::HoldFeedback::Holding);
        waitOut(0.001);
        QCOMPARE(button.hold()->phase(), ui::HoldFeedback::Reached);
        QCOMPARE(button.hold()->progress(), 1.0);
        button.touchEnded({10, 10});
        QCOMPARE(button.hold()->phase(), ui::HoldFeedback::Sent);
    }

    // Assistive technology's press: a hold control acts as after a completed hold, a plain
    // button as after a tap, a disabled one not at all.
    void performPress_completesTheGesture()
    {
        ui::Button button;
        QList<int> seen;
        button.addGestureRecognizer(new ui::LongPressRecognizer(&button, [&](GestureRecognizer *r) {
            seen.append(r->state());
        }));
        QSignalSpy tapped(&button, &ui::Button::tapped);
        // The recogniser still has its default of 2 s, yet both states must be there when this
        // returns: the press is completed without waiting.
        button.performPress();
        QCOMPARE(seen, QList<int>({GestureRecognizer::Began, GestureRecognizer::Ended}));
        QCOMPARE(tapped.count(), 0);
        QCOMPARE(button.hold()->phase(), ui::HoldFeedback::Sent);

        button.setEnabled(false);
        button.performPress();
        // Still the two states of the first press; the disabled button has added none.
        QCOMPARE(seen.size(), 2);

        // With no long press attached, the same call has to come out as an ordinary tap.
        ui::Button plain;
        QSignalSpy plainTapped(&plain, &ui::Button::tapped);
        plain.performPress();
        QCOMPARE(plainTapped.count(), 1);
    }

    // A held key's release and press pairs are one press; the last release ends it once no press follows;
    // a control that acts on its own is told at the release instead of being touched; losing the focus takes
    // a press back.
    void keys_heldKeyIsOnePress_letGoEndsIt_focusLostTakesItBack()
    {
        ui::Button button;
        QList<int> states;
        ui::LongPressRecognizer press(&button, [&](GestureRecognizer *r) { states.append(r->state()); });
        press.setMinimumPressDuration(shortMinimumDuration);
        button.addGestureRecognizer(&press);
        ui::KeyPress &keys = *button.keys();
        const QPointF centre(50, 20);
        keys.pressed(false, true, centre, false);
        for (int i = 0; i < 10; ++i) {
            waitOut(0.03); // a typical repeat rate, quicker than a let-go
            keys.released(false);
            keys.pressed(false, true, centre, false);
        }
        QVERIFY(keys.isDown());
        keys.released(false);
        waitOut(ui::KeyPress::letGoMs / 1000.0);
        QVERIFY(!keys.isDown());
        QCOMPARE(states, QList<int>({GestureRecognizer::Began, GestureRecognizer::Ended}));

        states.clear();
        keys.pressed(false, true, centre, false);
        waitOut(shortMinimumDuration);
        QVERIFY(!states.isEmpty()); // the hold has begun
        keys.focusLost();
        QVERIFY(!keys.isDown());
        QCOMPARE(states, QList<int>({GestureRecognizer::Began, GestureRecognizer::Cancelled}));

        keys.pressed(false, false, centre, false); // not taking touches now: nothing
        QVERIFY(!keys.isDown());

        QSignalSpy activated(&keys, &ui::KeyPress::activated);
        states.clear();
        keys.pressed(false, true, centre, true);
        keys.released(false);
        waitOut(ui::KeyPress::letGoMs / 1000.0);
        QCOMPARE(activated.count(), 1);
        QVERIFY(states.isEmpty()); // acted on its own, never touched
    }

    void recognizerGoneWithItsOwner_viewKeepsWorking()
    {
        ui::Button button;
        auto *owner = new QObject;
        // The recogniser belongs to owner and not to the button, so it is deleted along with owner
        // while still attached to the view.
        button.addGestureRecognizer(new ui::TapRecognizer(owner, {}));
        delete owner;
        QSignalSpy tapped(&button, &ui::Button::tapped);
        play(button, {"press", "release"});
        QCOMPARE(tapped.count(), 1);
        // The view must have dropped the deleted recogniser from its list; a pointer left there
        // would be used by the next touch.
        QVERIFY(button.gestureRecognizers().isEmpty());
    }
};

// The touches are plain method calls on the views, so the tests need an event loop for their
// timers but no window system.
QTEST_GUILESS_MAIN(RecognizerTest)
#include "tst_recognizers.moc"
