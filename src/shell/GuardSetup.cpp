/*
 * Connects the code guard to the rest of the program. Guarded actions from the screens go to the
 * guard, which asks for the pad when it wants a code; the pad is handed the action and reports to
 * the same guard. Entering rest forgets the code, and logged events go to the recorder if there is
 * one.
 */
#include "GuardSetup.h"

#include "RootViewController.h"

#include "history/Recorder.h"
#include "net/CommandPin.h"
#include "net/Settings.h"
#include "panel/CodePad.h"
#include "panel/Panel.h"
#include "ui/Layout.h"
#include "ui/Presence.h"

#include <QDateTime>
#include <QFileInfo>

namespace shell {

static GuardSetup *runningSetup = nullptr;

GuardSetup::GuardSetup(RootViewController *root, panel::Panel *panel, QObject *parent)
    : QObject(parent)
    , m_root(root)
    , m_guard(panel->clock(), stateFile())
{
    runningSetup = this;
    // The code is loaded before the guard is installed, so the first request already meets the
    // saved settings.
    apply(net::Settings::shared());
    ui::setGuard([this](const QString &what, ui::GuardedAction action) { m_guard.request(what, std::move(action)); });
    connect(&m_guard, &panel::CodeGuard::padWanted, this, &GuardSetup::openPad);
    // Never across a rest: whoever touches a resting panel types the code again.
    connect(&ui::Presence::shared(), &ui::Presence::restingChanged, this, [this](bool resting) {
        if (resting)
            m_guard.forget();
    });
    // The panel's clock is held by pointer, so the panel must outlive this object.
    connect(&m_guard, &panel::CodeGuard::logged, this, [clock = &panel->clock()](const QString &key) {
        const qint64 now = clock->now().toMSecsSinceEpoch();
        if (history::Recorder *recorder = history::Recorder::instance())
            recorder->writeAlert({key, now, now, 0, 0, now});
    });
}

GuardSetup::~GuardSetup()
{
    // The installed function captures this object and, unlike the connections, does not end with
    // it.
    ui::setGuard({});
    // A setup built later may have taken the place already; then it stays.
    if (runningSetup == this)
        runningSetup = nullptr;
}

GuardSetup *GuardSetup::running()
{
    return runningSetup;
}

QString GuardSetup::stateFile()
{
    return QFileInfo(net::Settings::path()).absolutePath() + QStringLiteral("/kodzar");
}

void GuardSetup::apply(const net::Settings &settings)
{
    m_guard.setCode(settings.commandPin, settings.pinFor.value_or(net::pin::everything()));
}

ui::Screen *GuardSetup::openPad(const QString &what, ui::GuardedAction action)
{
    auto *pad = qobject_cast<panel::CodePad *>(ui::Layout::shared().instantiate(panel::CodePad::identifier));
    // The pad gets its question and action before it is presented.
    if (pad)
        pad->ask(&m_guard, what, std::move(action));
    return m_root->presentOnTop(pad);
}

} // namespace shell
