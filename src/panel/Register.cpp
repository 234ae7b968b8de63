#include "Register.h"

#include "CodePad.h"

#include "ui/Layout.h"
#include "ui/Toolkit.h"

// Made by the build from the types the panel declares for QML (Otthon.Panel).
void qml_register_types_Otthon_Panel();

namespace panel {

void registerTypes()
{
    qml_register_types_Otthon_Panel();
    ui::Layout::shared().registerScreen<CodePad>(CodePad::identifier,
                                                 ui::qmlFile(QStringLiteral("Otthon.Panel"), QStringLiteral("CodePad.qml")));
}

} // namespace panel
