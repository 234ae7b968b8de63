// Timers with their owners, the layout loader, navigation and notifications.

#include "ResidentMemory.h"
#include "ui/Clock.h"
#include "ui/Layout.h"
#include "ui/NavigationStack.h"
#include "ui/Notifications.h"
#include "ui/Presenter.h"
#include "ui/Screen.h"
#include "ui/Timer.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>
#include <cstring>
#include <vector>

// A screen that records its life and starts a repeating timer when it loads.
class Recorder : public ui::Screen
{
public:
    // The list belongs to the test and must outlive the screen, because the destructor still
    // appends to it.
    QStringList *log;
    QString name;
    // Turns null once the timer object is destroyed, so a test can copy it and still ask about the
    // timer after the screen has closed.
    QPointer<ui::Timer> refTimer;
    int ticks = 0;
    // The answer from the latest viewWillDisappear: false when a push merely covered the screen,
    // true when a pop took it out.
    bool leftStackWhenDisappearing = false;

    Recorder(QStringList *log, QString name)
        : log(log)
        , name(std::move(name))
    {
    }
    ~Recorder() override { log->append(name + ":destroyed"); }

protected:
    void loadView() override { log->append(name + ":loadView"); }
    void viewDidLoad() override
    {
        log->append(name + ":viewDidLoad");
        // The screen owns the timer, so the captured this stays valid for as long as the timer can
        // fire.
        refTimer = ui::Timer::scheduled(this, 0.01, true, [this](ui::Timer *) { ++ticks; });
    }

public:
    void viewWillDisappear() override
    {
        // Asked inside the callback, because this is the moment at which a screen must be able to
        // tell being covered from being closed.
        leftStackWhenDisappearing = hasLeftNavigationStack();
        log->append(name + ":willDisappear");
    }
};

// Objects released with deleteLater go only when their deferred delete event is delivered. A test
// function that has not returned to the event loop has to deliver those events itself; the null
// receiver means for every object.
static void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

#if defined(__has_feature)
// Expands to a question the preprocessor answers where the macro is used, in the #elif of the
// memory test. The __SANITIZE_ macros named beside it there serve compilers that report a
// sanitizer that way.
#define OTTHON_HAS_SANITIZER (__has_feature(address_sanitizer) || __has_feature(thread_sanitizer))
#else
#define OTTHON_HAS_SANITIZER 0
#endif


class ScreenTest : public QObject
{
    Q_OBJECT

    QStringList log;

    // Layout::shared() is one object for the whole run, so a registration stays for the tests that
    // follow. The factory makes a new Recorder for each instantiation, and all of them write to
    // the one log that init() empties. The name also goes into the URL, which lets a test see
    // which registration was used.
    void registerRecorder(const QString &identifier, const QString &name)
    {
        ui::Layout::shared().registerScreen(identifier, [this, name] { return new Recorder(&log, name); },
                                            QUrl("qrc:/nothing/" + name + ".qml"));
    }

private slots:
    void init() { log.clear(); }

    void timer_firesAfterItsInterval_onceUnlessRepeating()
    {
        QObject owner;
        QList<ui::Timer *> seen;
        // The plain pointer is kept beside the QPointer for the comparison below: it is only
        // compared, not followed, so it may outlive the timer.
        ui::Timer *made = ui::Timer::scheduled(&owner, 0.05, false, [&](ui::Timer *t) { seen.append(t); });
        QPointer<ui::Timer> once = made;
        QCOMPARE(once->interval(), 0.05);
        QVERIFY(!once->repeats());
        QTRY_COMPARE(seen.size(), 1);
        QCOMPARE(seen.first(), made); // the action receives its timer
        // The wait above ends as soon as the action has run, when the deletion of the spent timer
        // may still be queued.
        flushDeletes();
        QVERIFY(once.isNull()); // spent: invalidated and gone

        int repeats = 0;
        QPointer<ui::Timer> rep = ui::Timer::scheduled(&owner, 0.01, true, [&](ui::Timer *t) {
            // The third firing stops the timer while its own action is still running; the exact
            // count below shows that no fourth one slipped in before the object went.
            if (++repeats == 3)
                t->invalidate(); // stopping from its own action
        });
        QTRY_VERIFY(rep.isNull());
        QCOMPARE(repeats, 3);
    }

    void timer_stopsWithItsOwner()
    {
        auto *owner = new QObject;
        int fired = 0;
        QPointer<ui::Timer> t = ui::Timer::scheduled(owner, 0.01, true, [&](ui::Timer *) { ++fired; });
        QTRY_VERIFY(fired > 0);
        delete owner;
        // No flushDeletes here: the timer must go together with its owner, not at some later
        // event.
        QVERIFY(t.isNull());
        const int before = fired;
        QObject witness;
        // A second timer serves as the yardstick: its 0.05 s are five intervals of the stopped
        // 0.01 s timer, so a surviving one would have raised the count. It also shows that an
        // empty action is accepted.
        QPointer<ui::Timer> w = ui::Timer::scheduled(&witness, 0.05, false, {});
        QTRY_VERIFY(w.isNull() || !w->isValid()); // time passed for several intervals
        QCOMPARE(fired, before);
    }

    // On a test clock the toolkit's timers fire only as it moves on, each at its time and in the order they
    // fall due (at the same time, the one started first): a repeating one each time, one started by an
    // action too, a stopped or deleted one never; those left when the clock goes are let go of.
    void testClock_firesTimersInTheOrderTheyFallDue()
    {
        // Declared outside the block so that the timers it owns outlive the clock.
        QObject owner;
        QStringList fired;
        {
            // The clock is in force from here to the end of the block, after which current() is
            // null again.
            ui::TestClock clock;
            // Each entry carries the clock's time, so one list comparison checks both the order
            // and the moment of firing.
            const auto note = [&](const char *what) { fired << QStringLiteral("%1 %2").arg(what).arg(clock.nowMs()); };
            ui::Timer::scheduled(&owner, 1.0, true, [&](ui::Timer *) { note("tick"); });
            ui::Timer::scheduled(&owner, 2.0, false, [&](ui::Timer *) {
                note("once");
                // Started at 2000 in the middle of an advance and due at 2250, so that same
                // advance must still fire it.
                ui::Timer::scheduled(&owner, 0.25, false, [&](ui::Timer *) { note("after"); });
            });
            auto *stopped = new ui::ClockTimer(&owner);
            connect(stopped, &ui::ClockTimer::timeout, this, [&] { note("stopped"); });
            stopped->start(500);
            stopped->stop();
            QVERIFY(!stopped->isActive());
            auto *gone = new ui::ClockTimer;
            connect(gone, &ui::ClockTimer::timeout, this, [&] { note("gone"); });
            gone->start(500);
            QVERIFY(gone->isActive());
            delete gone;

            // Stops 1 ms before the first tick at 1000, yet well past the 500 at which the stopped
            // and the deleted timer would have fired.
            clock.advance(0.999);
            QVERIFY(fired.isEmpty());
            // 0.999 + 2.001 makes exactly 3 s, so a timer due at the very end of an advance fires
            // too. At 2000 both "tick" and "once" are due, and "tick" goes first because it was
            // started first.
            clock.advance(2.001);
            QCOMPARE(fired, QStringList({"tick 1000", "tick 2000", "once 2000", "after 2250", "tick 3000"}));
            QCOMPARE(clock.nowMs(), 3000);
            QCOMPARE(ui::ClockTimer::nowMs(), 3000);
        }
        QVERIFY(!ui::TestClock::current());
        flushDeletes(); // the repeating timer outlives its clock, still owned
        QCOMPARE(owner.findChildren<ui::Timer *>().size(), 1);
    }

    void timer_invalidateAllStopsAtOnce()
    {
        QObject owner;
        QObject child(&owner);
        // Ten seconds is far longer than the test runs, so only invalidateAll can end these two.
        QPointer<ui::Timer> a = ui::Timer::scheduled(&owner, 10, true, {});
        QPointer<ui::Timer> b = ui::Timer::scheduled(&child, 10, false, {});
        // Given the owner, it reaches the timers of its children as well. No events run before the
        // checks, so the timers must be invalid when the call returns.
        ui::Timer::invalidateAll(&owner);
        QVERIFY(!a->isValid());
        QVERIFY(!b->isValid());
    }

    void layout_createsByIdentifier_laterRegistrationWins()
    {
        registerRecorder("Proba", "first");
        registerRecorder("Proba", "second");
        // The caller owns what instantiate returns, hence the unique_ptr.
        std::unique_ptr<ui::Screen> s(ui::Layout::shared().instantiate("Proba"));
        QVERIFY(s);
        QCOMPARE(s->identifier(), QStringLiteral("Proba"));
        QCOMPARE(s->layoutUrl(), QUrl("qrc:/nothing/second.qml"));
        QVERIFY(!s->isViewLoaded());
        QVERIFY(log.isEmpty()); // created, not loaded

        s->loadViewIfNeeded();
        // The second call must do nothing: the log below holds each step once.
        s->loadViewIfNeeded();
        QCOMPARE(log, (QStringList{"second:loadView", "second:viewDidLoad"}));
        QVERIFY(s->isViewLoaded());
        QVERIFY(!s->isInWindow());
        s->setInWindow(true);
        QVERIFY(s->isInWindow());

        // The warning has to be announced before the call that causes it, and the test fails if it
        // does not come.
        QTest::ignoreMessage(QtWarningMsg, "no screen registered as Nincs");
        QVERIFY(!ui::Layout::shared().instantiate("Nincs"));
    }

    void navigation_pushByTransition_popLeavesTheStack()
    {
        registerRecorder("Szerkeszto", "editor");
        ui::Layout::shared().registerTransition("szerkeszt", "Szerkeszto", ui::Layout::TransitionKind::Push);

        auto *root = new Recorder(&log, "root");
        ui::NavigationStack stack(root);
        root->loadViewIfNeeded();
        QVERIFY(root->performTransition("szerkeszt"));
        QCOMPARE(stack.depth(), 2);
        // The cast holds because the factory registered above makes a Recorder.
        auto *editor = static_cast<Recorder *>(stack.topScreen());
        QCOMPARE(editor->identifier(), QStringLiteral("Szerkeszto"));
        QVERIFY(editor->isViewLoaded());
        QVERIFY(!root->leftStackWhenDisappearing); // covered, still in the stack
        QVERIFY(log.contains("root:willDisappear"));

        // Taken before the pop, which queues the editor for deletion. Until flushDeletes the
        // object can still be read, and by then its timer must already be invalid.
        QPointer<Recorder> closing = editor;
        QPointer<ui::Timer> closingTimer = editor->refTimer;
        stack.pop();
        QVERIFY(closing->leftStackWhenDisappearing);
        QVERIFY(!closingTimer->isValid());
        flushDeletes();
        QVERIFY(closing.isNull());
        QCOMPARE(stack.depth(), 1);
        stack.pop(); // never the root
        QCOMPARE(stack.topScreen(), root);

        QTest::ignoreMessage(QtWarningMsg, "no transition named nincs");
        QVERIFY(!root->performTransition("nincs"));
    }

    void navigation_pushNeedsAStack()
    {
        registerRecorder("Szerkeszto", "editor");
        ui::Layout::shared().registerTransition("szerkeszt", "Szerkeszto", ui::Layout::TransitionKind::Push);
        Recorder loose(&log, "loose");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("needs a navigation stack"));
        QVERIFY(!loose.performTransition("szerkeszt"));
    }

    void presentation_overEverything_dismissWithoutAnimation()
    {
        registerRecorder("Teljes", "full");
        ui::Layout::shared().registerTransition("Teljes", "Teljes", ui::Layout::TransitionKind::Present);
        auto *page = new Recorder(&log, "page");
        page->loadViewIfNeeded();
        // Counts at least three changes by the end: presented, dismissed, presented again.
        QSignalSpy changed(&ui::Presenter::shared(), &ui::Presenter::changed);

        // The page is in no navigation stack: unlike a push, presenting does not need one.
        ui::Screen *full = page->performTransition("Teljes");
        QVERIFY(full);
        QCOMPARE(page->presentedScreen(), full);
        QCOMPARE(full->presentingScreen(), page);
        QCOMPARE(ui::Presenter::shared().screens(), QList<ui::Screen *>{full});

        QPointer<ui::Screen> gone = full;
        full->dismiss(); // the presented screen closes itself
        QVERIFY(ui::Presenter::shared().screens().isEmpty());
        QVERIFY(!page->presentedScreen());
        flushDeletes();
        QVERIFY(gone.isNull());

        // A presented screen goes with the page that presented it.
        gone = page->performTransition("Teljes");
        delete page;
        // Checked without flushDeletes, so the presented screen must be destroyed along with its
        // page.
        QVERIFY(gone.isNull());
        QVERIFY(ui::Presenter::shared().screens().isEmpty());
        QVERIFY(changed.count() >= 3);
    }

    // Memory freed between blocks still in use (as a closed camera view leaves it) goes back to the
    // system soon after a screen closes, not when the allocator next needs it.
    void closingAScreen_givesFreedMemoryBack()
    {
#if !defined(__GLIBC__)
        QSKIP("the allocator's own release is glibc's");
#elif defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || OTTHON_HAS_SANITIZER
        QSKIP("a sanitizer's allocator stands in for glibc's");
#else
        constexpr std::size_t kBlock = 64 * 1024; // served from the heap, not mapped on its own
        constexpr int kBlocks = 1024;
        std::vector<char *> blocks;
        for (int i = 0; i < kBlocks; ++i) {
            blocks.push_back(static_cast<char *>(std::malloc(kBlock)));
            // Writing to a block makes its pages resident; memory that is only allocated would not
            // show in the measurement.
            std::memset(blocks.back(), 1, kBlock);
        }
        for (int i = 0; i < kBlocks; ++i) {
            if (i % 4 != 0) { // every fourth stays: the freed spans lie between blocks in use
                std::free(blocks[std::size_t(i)]);
                blocks[std::size_t(i)] = nullptr;
            }
        }
        // 1024 blocks of 64 KB are 64 MB; three quarters of them, 48 MB, have been freed.
        const double freedMb = 0.75 * kBlocks * kBlock / (1024.0 * 1024.0);
        // If the reading is unavailable both values are 0, and 0 < 0 - 38.4 is false, so the test
        // fails instead of passing without a measurement.
        const double before = residentMegabytes().value_or(0);
        ui::NavigationStack stack(new ui::Screen);
        stack.push(new ui::Screen);
        stack.pop();
        const auto resident = [] { return residentMegabytes().value_or(0); };
        // At least 0.8 of the 48 MB, or 38.4 MB, must go back. The release may come a little after
        // the pop, so the check repeats for up to ten seconds.
        QTRY_VERIFY2_WITH_TIMEOUT(resident() < before - 0.8 * freedMb,
                                  qPrintable(QStringLiteral("%1 MB resident, %2 before").arg(resident()).arg(before)),
                                  10000);
        // The freed entries are null, which free ignores.
        for (char *block : blocks)
            std::free(block);
#endif
    }

    void notifications_deliveredAtOnce_observerGoneWithItsObject()
    {
        auto &center = ui::NotificationCenter::shared();
        QObject sender;
        QStringList heard;
        auto *list = new QObject;
        center.addObserver(list, "OntozoTableRefresh", [&](const ui::Notification &n) {
            heard.append(n.name);
            // A failed QCOMPARE returns only from this lambda; the failure is still recorded for
            // the test.
            QCOMPARE(n.sender, &sender);
        });
        QObject picky;
        QObject other;
        // The last argument limits the observer to one sender, so the posts from sender below must
        // not reach it.
        center.addObserver(&picky, "OntozoTableRefresh", [&](const ui::Notification &) { heard.append("picky"); }, &other);

        center.post("OntozoTableRefresh", &sender);
        QCOMPARE(heard, QStringList{"OntozoTableRefresh"});
        center.post("Mas", &sender);
        QCOMPARE(heard.size(), 1);

        // Removing and adding again registers once.
        center.removeObserver(list, "OntozoTableRefresh");
        center.addObserver(list, "OntozoTableRefresh", [&](const ui::Notification &n) { heard.append(n.name); });
        center.post("OntozoTableRefresh", &sender);
        QCOMPARE(heard.size(), 2);

        // No removeObserver before this: the observer's destruction alone must end the delivery.
        delete list;
        center.post("OntozoTableRefresh", &sender);
        QCOMPARE(heard.size(), 2);
        center.post("OntozoTableRefresh", &other);
        QCOMPARE(heard.last(), QStringLiteral("picky"));
        center.removeObserver(&picky);
        QCOMPARE(center.observerCount("OntozoTableRefresh"), 0);
    }
};

QTEST_GUILESS_MAIN(ScreenTest)
#include "tst_screens.moc"
