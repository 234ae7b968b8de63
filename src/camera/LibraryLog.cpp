#include "LibraryLog.h"

extern "C" {
#include <libavutil/log.h>
}

#include <atomic>
#include <mutex>

namespace camera {
namespace {

thread_local bool quietHere = false;
std::atomic<LibraryLogSink> sink{&av_log_default_callback};

void filtered(void *context, int level, const char *format, va_list args)
{
    if (quietHere && level > AV_LOG_FATAL)
        return;
    sink.load()(context, level, format, args);
}

void installFilter()
{
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_callback(&filtered); });
}

} // namespace

void setLibraryLogSink(LibraryLogSink to)
{
    sink.store(to ? to : &av_log_default_callback);
    installFilter();
}

QuietLibraryLog::QuietLibraryLog(bool quiet)
    : was_(quietHere)
{
    installFilter();
    quietHere = quiet;
}

QuietLibraryLog::~QuietLibraryLog()
{
    quietHere = was_;
}

} // namespace camera
