#include "FreedMemory.h"

#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ui {

namespace {

// After the deferred deletions of the close and the stream's switch back to smaller pictures.
constexpr int kDelayMs = 1000;

void releaseFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0); // every arena: whole free pages go back to the system wherever they lie
#endif
}

} // namespace

void releaseFreedMemorySoon()
{
    static QTimer *timer = [] {
        auto *t = new QTimer; // lives as long as the program's event loop
        t->setSingleShot(true);
        t->setInterval(kDelayMs);
        QObject::connect(t, &QTimer::timeout, t, &releaseFreedMemory);
        return t;
    }();
    if (!timer->isActive())
        timer->start();
}

} // namespace ui
