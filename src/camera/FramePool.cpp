#include "FramePool.h"

#include <cstdint>

namespace camera {

struct FramePool::Store
{
    std::mutex lock;
    QSize size; // of the idle buffers
    std::vector<std::unique_ptr<uchar[]>> idle;
    int allocations = 0;

    // With the lock held.
    void give(std::unique_ptr<uchar[]> buffer, QSize ofSize)
    {
        if (ofSize == size && idle.size() < std::size_t(maxIdle))
            idle.push_back(std::move(buffer));
    }
};

namespace {

// FFmpeg's converters write whole blocks of pixels and run up to a block past a line's last pixel (a
// picture 414 wide gets a few more on every line): lines are padded to whole blocks, and the buffer
// ends a line later, so that nothing is ever written outside it.
constexpr int kBlockPixels = 16;

qsizetype paddedBytesPerLine(int width)
{
    return qsizetype((width + kBlockPixels - 1) / kBlockPixels * kBlockPixels) * 4;
}

struct Lease
{
    std::shared_ptr<FramePool::Store> store;
    std::unique_ptr<uchar[]> buffer;
    QSize size;
};

} // namespace

FramePool::FramePool()
    : store_(std::make_shared<Store>())
{
}

FramePool::~FramePool() = default;

QImage FramePool::take(QSize size)
{
    if (size.isEmpty())
        return {};
    const qsizetype bytesPerLine = paddedBytesPerLine(size.width());
    auto lease = std::make_unique<Lease>(Lease{store_, nullptr, size});
    {
        const std::lock_guard lock(store_->lock);
        if (store_->size != size) {
            store_->size = size;
            store_->idle.clear();
        }
        if (!store_->idle.empty()) {
            lease->buffer = std::move(store_->idle.back());
            store_->idle.pop_back();
        } else {
            ++store_->allocations;
        }
    }
    if (!lease->buffer)
        lease->buffer.reset(new uchar[std::size_t(bytesPerLine) * std::size_t(size.height() + 1)]);
    uchar *pixels = lease->buffer.get();
    const auto giveBack = [](void *info) {
        std::unique_ptr<Lease> back(static_cast<Lease *>(info));
        const std::lock_guard lock(back->store->lock);
        back->store->give(std::move(back->buffer), back->size);
    };
    return QImage(pixels, size.width(), size.height(), bytesPerLine, QImage::Format_RGB32, giveBack, lease.release());
}

int FramePool::allocations() const
{
    const std::lock_guard lock(store_->lock);
    return store_->allocations;
}

} // namespace camera
