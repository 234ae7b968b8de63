#pragma once
/** @brief This process's resident memory, as the system counts it. */

#include <optional>

// Resident memory in MiB (VmRSS); none where the system does not say.
std::optional<double> residentMegabytes();
