// The recognisers' state machines, driven by touch scripts as a view's QML piece forwards them.

#include "ui/Button.h"
#include "ui/LongPressRecognizer.h"
#include "ui/TapRecognizer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using ui::GestureRecognizer;

// A press length the table can use without waiting two seconds a row; the default is checked
// separately, and by the touch test on a real window.
static constexpr double shortMinimumDuration = 0.2;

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
            QTest::qWait(int(shortMinimumDuration * 1000 * 1.5)); // the press lasts this long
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

private slots:
    void longPress_reachesStatesByPressLengthAndMovement_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<int>("taps");
        const QList<int> none;
        const QList<int> beganEnded{GestureRecognizer::Began, GestureRecognizer::Ended};
        QTest::newRow("released at once") << QStringList{"press", "release"} << none << 1;
        QTest::newRow("held, released") << QStringList{"press", "hold", "release"} << beganEnded << 0;
        QTest::newRow("moved 20 points, held") << QStringList{"press", "move 12 16", "hold", "release"} << beganEnded << 0;
        QTest::newRow("moved 21 points first") << QStringList{"press", "move 21 0", "hold", "release"} << none << 1;
        QTest::newRow("moved far, back, held") << QStringList{"press", "move 0 30", "move 0 0", "hold", "release"} << none << 1;
        QTest::newRow("moved far after began")
            << QStringList{"press", "hold", "move 80 0", "release"}
            << QList<int>{GestureRecognizer::Began, GestureRecognizer::Changed, GestureRecognizer::Ended} << 0;
        QTest::newRow("cancelled after began")
            << QStringList{"press", "hold", "cancel"} << QList<int>{GestureRecognizer::Began, GestureRecognizer::Cancelled} << 0;
        QTest::newRow("cancelled before began") << QStringList{"press", "cancel", "hold"} << none << 0;
        QTest::newRow("released outside, held") << QStringList{"press", "hold", "releaseOutside"} << beganEnded << 0;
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
        QElapsedTimer pressed;
        qint64 beganAfterMs = -1;
        auto *lp = new ui::LongPressRecognizer(&button, [&](GestureRecognizer *r) {
            seen.append(r->state());
            QCOMPARE(r->view(), &button);
            if (r->state() == GestureRecognizer::Began)
                beganAfterMs = pressed.elapsed();
        });
        lp->setMinimumPressDuration(shortMinimumDuration);
        button.addGestureRecognizer(lp);
        QSignalSpy tapped(&button, &ui::Button::tapped);

        pressed.start();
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
        QCOMPARE(seen, states);
    }

    void recognizerGoneWithItsOwner_viewKeepsWorking()
    {
        ui::Button button;
        auto *owner = new QObject;
        button.addGestureRecognizer(new ui::TapRecognizer(owner, {}));
        delete owner;
        QSignalSpy tapped(&button, &ui::Button::tapped);
        play(button, {"press", "release"});
        QCOMPARE(tapped.count(), 1);
        QVERIFY(button.gestureRecognizers().isEmpty());
    }
};

QTEST_GUILESS_MAIN(RecognizerTest)
#include "tst_recognizers.moc"
