/*
 * Picks the connection text from the shared state, where an online controller outranks missing
 * settings, and those outrank the offline time.
 */
#include "ConnectionText.h"

#include "AppState.h"

#include <QCoreApplication>

namespace core {

QString connectionText(const AppState &state)
{
    if (state.controllerOnline)
        return {};
    if (state.settingsMissing)
        return QCoreApplication::translate("core::ConnectionText", "Nincs beállítva");
    const QString since =
        state.offlineSince.isValid()
            ? QCoreApplication::translate("core::ConnectionText", "%1 óta nincs kapcsolat")
                  .arg(state.offlineSince.toString(QStringLiteral("HH:mm")))
            : QCoreApplication::translate("core::ConnectionText", "Kapcsolódás a házhoz…");
    if (!state.statusReceived)
        return since;
    // The first text is put inside the second, giving "14:02 óta nincs kapcsolat · régi értékek".
    return QCoreApplication::translate("core::ConnectionText", "%1 · régi értékek").arg(since);
}

} // namespace core
