#pragma once
/** @brief The status document the controller answers every request with, built from the house. */

#include <QJsonArray>
#include <QString>

namespace homesim {

class House;

// Groups 0 to 6. A non-empty forcedError is reported in the error group in place of the
// house's own report.
QJsonArray statusDocument(const House &house, const QString &forcedError = {});

} // namespace homesim
