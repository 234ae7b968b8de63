#include "Register.h"

#include "KozosViewController.h"
#include "Kulso.h"
#include "Medence.h"

#include "Log.h"

#include "history/Register.h"
#include "ui/Layout.h"

Q_LOGGING_CATEGORY(lcPages, "home.pages")

namespace pages {

void registerScreens()
{
    // A page's readings open their charts and draw their day beside them.
    history::registerScreens();
    ui::Layout &layout = ui::Layout::shared();
    layout.registerScreen<Kulso>(QStringLiteral("Kulso"), QUrl(QStringLiteral("qrc:/pages/Kulso.qml")));
    layout.registerScreen<KozosViewController>(QStringLiteral("Kozos"), QUrl(QStringLiteral("qrc:/pages/Kozos.qml")));
    layout.registerScreen<Medence>(QStringLiteral("Medence"), QUrl(QStringLiteral("qrc:/pages/Medence.qml")));
}

} // namespace pages
