#pragma once
/** @brief The panel's types made known to QML (Otthon.Panel), and its screen, the code pad. */

namespace panel {

void registerTypes();

} // namespace panel
