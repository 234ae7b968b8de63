#pragma once
/** @brief The alert of a setting that the home controller reports failed. */

#include <QString>

class QObject;

namespace shell {

// "Sikertelen <setting> beállítás!" in the texts' language: the controller's names of the pool's devices
// translated, other names as the controller gives them, cut so that the sentence stays whole.
QString failedSettingAlertText(const QString &setting);

// From now on, while `owner` lives, every failed setting a controller answer reports shows its alert.
void showFailedSettingAlerts(QObject *owner);

} // namespace shell
