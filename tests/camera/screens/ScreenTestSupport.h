#pragma once
/** @brief Shared pieces of the camera screens' tests: clip arguments, audio players that count. */

#include "CameraTestSupport.h"

#include "camera/audio/AudioPlayer.h"
#include "camera/screens/Kamerak.h"
#include "ui/View.h"

#include <QSize>
#include <QStringList>

#include <atomic>
#include <memory>

// Generous: the machine may be busy building; nothing here waits this long when all is well.
constexpr int kDeadlineMs = 15000;

// The entry of cameraUrls that the camera page opens first (SW3's).
constexpr int firstCamera = camera::Kamerak::cameraOfSwitch[camera::Kamerak::firstSwitch - 1];

// A camera page on screen, its first camera being `source`.
std::unique_ptr<camera::Kamerak> pageOn(const QString &source);

// A finger's tap on the view, as its QML piece reports it.
inline void tap(ui::View *view)
{
    view->touchBegan({30, 30});
    view->touchEnded({31, 30}, true);
}

// ffmpeg's arguments for an H.264 clip of a moving test picture, with a sound track (AAC) or without.
QStringList clipArguments(QSize size, double seconds, bool withSound);

// Installs an audio player factory for the readers opened while it lives, counting the players and
// what is asked of them, so a test sees when a reader's sound is stopped or goes with the reader. The
// readers run on their streams' threads, so the counts are atomic.
class CountingPlayers
{
public:
    CountingPlayers();
    ~CountingPlayers();
    CountingPlayers(const CountingPlayers &) = delete;
    CountingPlayers &operator=(const CountingPlayers &) = delete;

    std::atomic<int> made = 0;
    std::atomic<int> alive = 0;
    std::atomic<int> starts = 0; // sound began to be queued
    std::atomic<int> stops = 0;
};
