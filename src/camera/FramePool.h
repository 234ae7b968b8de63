#pragma once
/** @brief Pictures for the screens in a few reused buffers, so a stream allocates no picture per frame. */

#include <QImage>
#include <QSize>

#include <memory>
#include <mutex>
#include <vector>

namespace camera {

// A picture handed out holds its buffer until its last copy goes, on whatever thread; the buffer then
// comes back for a later picture of the same size. The pool may go first: buffers that come back later
// are freed.
class FramePool
{
public:
    // Buffers kept beyond those in use: enough for one a screen shows, one the window draws and one being
    // written, without holding memory for pictures no longer made.
    static constexpr int maxIdle = 3;

    FramePool();
    ~FramePool();

    // A picture of `size` in QImage::Format_RGB32 whose pixels are undefined; null for an empty size.
    QImage take(QSize size);
    // Buffers allocated so far (for tests and the benchmark).
    int allocations() const;

    struct Store; // shared with the pictures handed out

private:
    std::shared_ptr<Store> store_;
};

} // namespace camera
