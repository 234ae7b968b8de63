#pragma once
/** @brief What the history keeps of the shared state after a status: the pages' readings and device states. */

#include "history/Sample.h"

namespace shell {

// The readings and states of the last status copied into the shared state, stamped with now.
history::Sample currentSample();

} // namespace shell
