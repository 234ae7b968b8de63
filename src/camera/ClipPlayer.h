#pragma once
/** @brief A kept clip played on a thread of its own through the camera's reader: its pictures at their
 *  own pace with their sound, paused, moved to a time. */

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <thread>

namespace camera {

// The screen's thread only takes what the player's thread published, as with a camera's LiveStream;
// dropping the player returns at once (its thread ends on its own, see EndingThreads).
class ClipPlayer
{
public:
    struct Position
    {
        double seconds = 0; // of the picture on show, from the clip's start
        double duration = 0; // of the clip; 0 while unknown
        bool ended = false; // the last picture is on show
        bool failed = false; // the file could not be opened: nothing plays
    };

    // Plays `path` from its start; pictures fitted to `box` with the clip's aspect.
    ClipPlayer(const QString &path, QSize box);
    ~ClipPlayer();
    ClipPlayer(const ClipPlayer &) = delete;
    ClipPlayer &operator=(const ClipPlayer &) = delete;

    // The newest picture not yet taken (QImage::Format_RGB32); null when none came since the last take.
    QImage takePicture();
    // Called on the player's thread when a picture is ready after the last was taken: it must only hand
    // the news to the holder's own thread. Once this returns, the old notice is never called again.
    void setArrivalNotice(std::function<void()> notice);
    void setPaused(bool paused);
    bool paused() const;
    // Shows the picture at `seconds` (from the start) and plays on from there, unless paused.
    void seek(double seconds);
    Position position() const;

    // The length `path`'s file tells (what its index says); 0 when it says none or cannot be read.
    static double durationOf(const QString &path);

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

} // namespace camera
