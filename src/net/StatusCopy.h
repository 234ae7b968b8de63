#pragma once
/** @brief The controller's status document read into the shared state: readings, device states, and the
 * alert of a setting the controller reports failed. */

namespace net {

// Copies the readings and device states of AppState's status document into AppState, unless a command
// holds the pages (commandBusy) or the document is no status (an array of at least three groups); then
// shows the alert when the document reports a failed setting ("HIBA"). True when it copied.
bool copyStatus();

} // namespace net
