#pragma once
/** @brief The panel's types made known to QML (Otthon.Panel). */

namespace panel {

void registerTypes();

} // namespace panel
