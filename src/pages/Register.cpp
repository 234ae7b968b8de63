#include "Register.h"

#include "KozosViewController.h"
#include "Kulso.h"
#include "Medence.h"

#include "Log.h"

#include "history/Register.h"
#include "ui/Layout.h"
#include "ui/Toolkit.h"

Q_LOGGING_CATEGORY(lcPages, "home.pages")

// Made by the build from the types the pages declare for QML (Otthon.Pages).
void qml_register_types_Otthon_Pages();

namespace pages {

static QUrl layoutFile(const QString &name)
{
    return ui::qmlFile(QStringLiteral("Otthon.Pages"), name);
}

void registerScreens()
{
    // A page's readings open their charts and draw their day beside them.
    history::registerScreens();
    qml_register_types_Otthon_Pages();
    ui::Layout &layout = ui::Layout::shared();
    layout.registerScreen<Kulso>(QStringLiteral("Kulso"), layoutFile(QStringLiteral("Kulso.qml")));
    layout.registerScreen<KozosViewController>(QStringLiteral("Kozos"), layoutFile(QStringLiteral("Kozos.qml")));
    layout.registerScreen<Medence>(QStringLiteral("Medence"), layoutFile(QStringLiteral("Medence.qml")));
}

} // namespace pages
