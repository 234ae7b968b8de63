#pragma once
/** @brief What the page tests share: the simulated house as the controller, pages, presses, a step log. */

#include "HomesimProcess.h"

#include "core/AppState.h"
#include "net/JsonHttp.h"
#include "pages/Register.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/LongPressRecognizer.h"
#include "ui/Screen.h"
#include "ui/Spinner.h"

#include <QPointer>
#include <QStringList>
#include <QtTest>

#include <memory>

namespace fixture {

using core::AppState;

// A press that lasts this long is recognised by a page whose recognisers were made quick;
// the real 2.0 s is shown once per page and by the window test.
constexpr double quickPressSeconds = 0.01;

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

// A page from the layout loader (House::start registers them), its view loaded as when the pager brings it in.
template <typename Page>
std::unique_ptr<Page> loadPage(const QString &identifier)
{
    std::unique_ptr<Page> page(qobject_cast<Page *>(ui::Layout::shared().instantiate(identifier)));
    if (page)
        page->loadViewIfNeeded();
    return page;
}

inline void makeQuick(const QList<ui::LongPressRecognizer *> &recognizers)
{
    for (ui::LongPressRecognizer *r : recognizers)
        r->setMinimumPressDuration(quickPressSeconds);
}

// A finger on the recogniser's view until the press is recognised (began), then lifted (ended).
inline bool longPress(ui::LongPressRecognizer *recognizer)
{
    const QPointF point(10, 10);
    ui::View *view = recognizer->view();
    view->touchBegan(point);
    const int deadlineMs = qRound(recognizer->minimumPressDuration() * 1000) + 3000;
    if (!QTest::qWaitFor([recognizer] { return recognizer->state() == ui::GestureRecognizer::Began; }, deadlineMs)) {
        view->touchCancelled();
        return false;
    }
    view->touchEnded(point);
    return true;
}

// Waits for the hold timer to end the hold (the spinner stops then).
inline bool holdEnds(ui::Spinner *spinner)
{
    return QTest::qWaitFor([spinner] { return !spinner->isAnimating(); }, 10000);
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
        QTest::qWait(2200); // past the minimum duration: the moved press stays unrecognised
        view->touchEnded(at);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!okLabel->isHidden(), 5000);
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
