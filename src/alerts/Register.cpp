#include "Register.h"

#include "AlertLog.h"

#include "ui/Layout.h"
#include "ui/Toolkit.h"

// Made by the build from the types the alerts declare for QML (Otthon.Alerts).
void qml_register_types_Otthon_Alerts();

namespace alerts {

void registerScreens()
{
    qml_register_types_Otthon_Alerts();
    ui::Layout::shared().registerScreen<AlertLog>(AlertLog::identifier,
                                                  ui::qmlFile(QStringLiteral("Otthon.Alerts"), QStringLiteral("AlertLog.qml")));
}

} // namespace alerts
