#pragma once
/** @brief Makes the toolkit usable: its QML types and singletons, its own screens. */

#include <QString>
#include <QUrl>

namespace ui {

// Call once before the first QML engine is created (safe to call again).
void registerToolkit();

// The URL of a QML file of one of the program's modules ("Otthon.Ui"), by file name.
QUrl qmlFile(const QString &module, const QString &name);

} // namespace ui
