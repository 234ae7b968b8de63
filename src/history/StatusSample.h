#pragma once
/** @brief What the history keeps of the shared state after a status: the pages' readings and device states. */

#include "Sample.h"

namespace history {

// The readings and states of the last status copied into the shared state, stamped with now.
Sample currentSample();

} // namespace history
