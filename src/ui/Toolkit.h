#pragma once
/** @brief Makes the toolkit usable: its QML types and singletons, its own screens. */

#include <QString>
#include <QUrl>

namespace ui {

// Call once before the first QML engine is created (safe to call again).
void registerToolkit();

// The URL of one of the toolkit's QML files (module Otthon.Ui), by file name.
QUrl qmlFile(const QString &name);

} // namespace ui
