#pragma once

namespace ui {

// Hands memory that a closed screen freed back to the system a moment later, once its items and
// pictures have been deleted. The allocator keeps freed memory for reuse, scattered between blocks still
// in use: after a camera's full view that is tens of megabytes that would otherwise stay resident.
// Calls within the moment are served by one release.
void releaseFreedMemorySoon();

} // namespace ui
