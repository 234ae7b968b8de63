#pragma once
/** @brief A history file as a client would have kept it while this house ran: for the demo's charts. */

#include <QString>

namespace homesim {

class House;

// Minute rows of every reading for the `days` days up to now (the house's day curves with a little
// noise) and the zones' runs from its schedule, written into the history file at path; older rows are
// folded as the client folds them. False, with the reason, when the file cannot be written.
bool writeHistory(const QString &path, int days, const House &house, QString *error);

} // namespace homesim
