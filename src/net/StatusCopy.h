#pragma once
/** @brief The controller's status document read into the shared state: readings, device states, and a
 * setting the controller reports failed. */

#include <QString>

#include <optional>

namespace net {

// Copies the readings and device states of AppState's status document into AppState, unless a command
// holds the pages (commandBusy) or the document is no status (an array of at least three groups). True
// when it copied.
bool copyStatus();
// The setting AppState's status document reports failed ("HIBA" and its name, as the controller gives
// it); none when it reports none.
std::optional<QString> failedSetting();

} // namespace net
