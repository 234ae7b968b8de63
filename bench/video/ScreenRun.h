#pragma once
/** @brief Shows one camera screen in a window as the program does and measures its pictures. */

#include <QList>

namespace camera {
class CameraScreen;
}
namespace ui {
class ImageView;
}

struct ScreenRun
{
    int pictures = 0; // shown after the first one
    int draws = 0; // pictures the window drew meanwhile
    double cpuSeconds = 0; // the whole process's CPU time (all threads) from the first picture on
    double seconds = 0; // wall time from the first picture on
    struct Lag
    {
        double at; // seconds after the first picture
        double ms; // from the picture's capture clock to its display
    };
    QList<Lag> lags; // one a drawn picture (when asked for)
    bool ended = false; // the stream ended before the time was up
};

// Hosts `screen` (its picture shown by `picture`) and lets it run for `seconds` after its first picture,
// or until its stream ends. With `measureLag`, reads camsim's time strip from every picture drawn.
ScreenRun runScreen(camera::CameraScreen &screen, ui::ImageView &picture, double seconds, bool measureLag);

// Seconds of CPU time the process has used, all threads.
double processCpuSeconds();
