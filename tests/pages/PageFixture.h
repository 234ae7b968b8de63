#pragma once
/** @brief What the page tests share: the simulated house as the controller, pages, presses and holds on the
 *  toolkit's test clock, a step log. */

#include "HomesimProcess.h"

#include "core/AppState.h"
#include "net/JsonHttp.h"
#include "pages/Register.h"
#include "ui/Clock.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/LongPressRecognizer.h"
#include "ui/Screen.h"
#include "ui/Spinner.h"

#include <QPointer>
#include <QStringList>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace fixture {

using core::AppState;

inline QByteArray requestLine(const QString &query)
{
    return "GET /nuvra/nuvra.php" + query.toUtf8() + " HTTP/1.1";
}

// The simulated house answers as the controller; the shared state starts fresh and points at it
// as if the directory had been asked. No poll runs: every request it logs is a page's command.
class House
{
public:
    bool start()
    {
        pages::registerScreens();
        const auto handled = [this] { ++m_handled; };
        QObject::connect(&net::JsonHttpEvents::shared(), &net::JsonHttpEvents::answered, handled);
        QObject::connect(&net::JsonHttpEvents::shared(), &net::JsonHttpEvents::failed, handled);
        return sim.start({QStringLiteral("--no-drift")});
    }
    void resetState()
    {
        AppState &state = AppState::shared();
        state.reset();
        // As if the house had answered once; the tests of the first moments clear it.
        state.statusReceived = true;
        state.buildPickLists();
        state.homeAddress = QStringLiteral("127.0.0.1");
        state.verifiedAddress = state.homeAddress;
        state.baseUrl = QStringLiteral("http://127.0.0.1:%1/nuvra/nuvra.php").arg(sim.controllerPort());
        m_seen = sim.logLines().size();
        m_handled = 0;
    }
    // The client has handled the answer (or failure) of every request logged since resetState. A
    // command's answer is copied into the shared state when it comes: a test waits for this before the
    // next one sets up its own state.
    bool allAnswered() const { return m_handled >= newLines().size(); }
    // Lines logged since resetState.
    QStringList newLines() const { return sim.logLines().mid(m_seen); }
    bool received(const QString &query) const { return newLines().contains(QString::fromUtf8(requestLine(query))); }

    HomesimProcess sim;

private:
    qsizetype m_seen = 0;
    qsizetype m_handled = 0;
};

// What a page test's object is: the toolkit's timers on a test clock (a hold, a refresh, a press's minimum
// duration take only the time the test moves it on), the house started once, the shared state fresh before
// each test, and every command's answer handled before the next test sets up its own.
class HouseTest : public QObject
{
    Q_OBJECT

protected:
    ui::TestClock clock;
    House house;
    AppState &state = AppState::shared();

private slots:
    void initTestCase() { QVERIFY(house.start()); }
    void init() { house.resetState(); }
    void cleanup() { QTRY_VERIFY_WITH_TIMEOUT(house.allAnswered(), 20000); }
};

// A page from the layout loader (House::start registers them), its view loaded as when the pager brings it in.
template <typename Page>
std::unique_ptr<Page> loadPage(const QString &identifier)
{
    std::unique_ptr<Page> page(qobject_cast<Page *>(ui::Layout::shared().instantiate(identifier)));
    if (page)
        page->loadViewIfNeeded();
    return page;
}

// The test clock in place: the toolkit's timers fire as it is moved on.
inline ui::TestClock &testClock()
{
    Q_ASSERT(ui::TestClock::current());
    return *ui::TestClock::current();
}

// A finger on the recogniser's view for its minimum duration, by which the press is recognised (began),
// then lifted (ended).
inline bool longPress(ui::LongPressRecognizer *recognizer)
{
    const QPointF point(10, 10);
    ui::View *view = recognizer->view();
    view->touchBegan(point);
    testClock().advance(recognizer->minimumPressDuration());
    if (recognizer->state() != ui::GestureRecognizer::Began) {
        view->touchCancelled();
        return false;
    }
    view->touchEnded(point);
    return true;
}

// The hold lasts its time, and the hold timer ends it then: the spinner runs until its last moment and
// stops at it.
inline bool holdEnds(ui::Spinner *spinner, double holdSeconds)
{
    testClock().advance(holdSeconds - 0.001);
    if (!spinner->isAnimating())
        return false;
    testClock().advance(0.001);
    return !spinner->isAnimating();
}

// Presses that end in no command: lifted before the minimum duration, moved too far before it,
// or cancelled after being recognised (which leaves the prompt shown).
inline void addPressesWithoutCommand()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("okShown");
    QTest::newRow("short") << "short" << false;
    QTest::newRow("moved") << "moved" << false;
    QTest::newRow("cancelled") << "cancelled" << true;
}
inline void pressWithoutCommand(const QString &how, ui::View *view, ui::Label *okLabel)
{
    const QPointF at(10, 10);
    view->touchBegan(at);
    if (how == QLatin1String("short")) {
        view->touchEnded(at);
    } else if (how == QLatin1String("moved")) {
        view->touchMoved(at + QPointF(15, 15)); // 21.2 points away
        testClock().advance(AppState::longPressMinimumDuration + 0.2); // past it: the moved press stays unrecognised
        view->touchEnded(at);
    } else {
        testClock().advance(AppState::longPressMinimumDuration);
        QVERIFY(!okLabel->isHidden());
        view->touchCancelled();
    }
}

// Records what the user sees change, in order, with the shared flags at that moment, so a test
// can tell the order of a hold's steps.
class StepLog : public QObject
{
public:
    QStringList steps;

    void watchLabel(ui::Label *label, const QString &name)
    {
        connect(label, &ui::View::hiddenChanged, this, [this, label, name] {
            add(name + (label->isHidden() ? " hidden" : " shown"));
        });
    }
    void watchSpinner(ui::Spinner *spinner)
    {
        connect(spinner, &ui::Spinner::animatingChanged, this, [this, spinner] {
            add(spinner->isAnimating() ? QStringLiteral("spinner on") : QStringLiteral("spinner off"));
        });
    }
    void watchControl(ui::View *control, const QString &name)
    {
        connect(control, &ui::View::enabledChanged, this, [this, control, name] {
            add(name + (control->isEnabled() ? " on" : " off"));
        });
        connect(control, &ui::View::userInteractionEnabledChanged, this, [this, control, name] {
            add(name + (control->isUserInteractionEnabled() ? " input on" : " input off"));
        });
    }

private:
    void add(const QString &step)
    {
        const AppState &s = AppState::shared();
        steps.append(QStringLiteral("%1 (busy %2, enabled %3)")
                         .arg(step)
                         .arg(int(s.commandBusy))
                         .arg(int(s.controlsEnabled)));
    }
};

} // namespace fixture
