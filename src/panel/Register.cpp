#include "Register.h"

// Made by the build from the types the panel declares for QML (Otthon.Panel).
void qml_register_types_Otthon_Panel();

namespace panel {

void registerTypes()
{
    qml_register_types_Otthon_Panel();
}

} // namespace panel
