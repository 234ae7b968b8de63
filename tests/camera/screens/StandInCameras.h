#pragma once
/** @brief Four stand-in cameras on loopback that note which camera each open asks for and turn it away. */

#include <QString>
#include <QStringList>

#include <atomic>
#include <mutex>
#include <thread>

// One RTSP port; camera `entry` is the path "/kamera<entry>". Every request is answered "404 Not
// Found", so a reader's open fails at once, after the camera has been named. Serves on a thread of
// its own: the screens open their readers on the test's thread and block until the answer.
class StandInCameras
{
public:
    StandInCameras();
    ~StandInCameras();
    StandInCameras(const StandInCameras &) = delete;
    StandInCameras &operator=(const StandInCameras &) = delete;

    bool isListening() const { return listener_ >= 0; }
    QString url(int entry) const;
    // The cameras asked for so far, one entry a connection, oldest first ("kamera3").
    QStringList requested() const;

private:
    void serve();
    void answer(int connection);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_ = false;
    mutable std::mutex lock_;
    QStringList requested_;
    std::thread thread_;
};
