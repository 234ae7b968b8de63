#pragma once
/** @brief The code guard wired to the program: the screens' guarded actions, the code pad over whatever
 *  shows, the code forgotten at every rest, its wrong tries and locks in the alert log. */

#include "panel/CodeGuard.h"

#include <QObject>

namespace net {
struct Settings;
}
namespace panel {
class Panel;
}
namespace ui {
class Screen;
}

namespace shell {

class RootViewController;

class GuardSetup : public QObject
{
    Q_OBJECT

public:
    // The guard's wrong tries are kept beside the settings file.
    GuardSetup(RootViewController *root, panel::Panel *panel, QObject *parent = nullptr);
    ~GuardSetup() override;

    static GuardSetup *running();
    // The saved settings' code and what it guards.
    void apply(const net::Settings &settings);
    panel::CodeGuard *guard() { return &m_guard; }
    // The pad for `what` over whatever shows (the tour opens it with nothing to run).
    ui::Screen *openPad(const QString &what, ui::GuardedAction action);

    // The file beside the settings that keeps the wrong tries and the lock.
    static QString stateFile();

private:
    RootViewController *m_root;
    panel::CodeGuard m_guard;
};

} // namespace shell
