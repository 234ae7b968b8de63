#pragma once
/** @brief FFmpeg's messages, kept to what is new: an attempt to open a camera that repeats the failure
 *  before it says nothing, so that a camera that stays away is said once, not at every retry. */

#include <cstdarg>

namespace camera {

// Where FFmpeg's messages go once they have passed the filter: its own default output (the standard
// error), or a test's capture. Setting it also installs the filter.
using LibraryLogSink = void (*)(void *context, int level, const char *format, va_list args);
void setLibraryLogSink(LibraryLogSink sink);

// While one lives, FFmpeg's messages from this thread are dropped (warnings and errors alike; a fatal
// one still goes out).
class QuietLibraryLog
{
public:
    explicit QuietLibraryLog(bool quiet);
    ~QuietLibraryLog();
    QuietLibraryLog(const QuietLibraryLog &) = delete;
    QuietLibraryLog &operator=(const QuietLibraryLog &) = delete;

private:
    bool was_;
};

} // namespace camera
