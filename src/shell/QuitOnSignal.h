#pragma once
/** @brief A stop by the service manager or a shutdown (SIGTERM), or Ctrl+C (SIGINT), quits the program as
 *  its own quit does: the open minute of the history written, the camera streams closed, exit status 0. */

namespace shell {

// Call once the application exists. The signals' handler only writes a byte into a pipe; the
// application's event loop reads it and quits.
void quitOnTerminationSignals();

} // namespace shell
