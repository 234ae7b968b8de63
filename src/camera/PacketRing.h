#pragma once
/** @brief The last seconds of a camera's compressed stream, as received: the pre-roll of a clip. */

#include "PacketSink.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

namespace camera {

struct KeptPacket
{
    ff::PacketPtr packet;
    bool video = false;
    bool key = false; // a video key picture: a clip can begin here
    double seconds = 0;

    // A new reference to `packet` (its data shared, not copied), with what a clip needs to know of it;
    // the packet is null when there is no memory for the reference.
    static KeptPacket referTo(const AVPacket &packet, bool video, double seconds);
};

// Holds references to the packets (their data shared with the reader's, not copied). Not locked: its
// owner guards it.
class PacketRing
{
public:
    // Kept: from the last key picture at least this long before the newest packet...
    static constexpr double keptSeconds = 20;
    // ...unless the packets take more memory than this (a camera sending far more than a house's do):
    // then the oldest pictures up to the next key picture go first.
    static constexpr std::size_t maxBytes = 48u * 1024 * 1024;

    // A new connection: what was kept of the one before goes.
    void restart(std::shared_ptr<const StreamLayout> layout);
    // What the connection's streams are now (known later for some: see PacketSink).
    void setLayout(std::shared_ptr<const StreamLayout> layout) { layout_ = std::move(layout); }
    const std::shared_ptr<const StreamLayout> &layout() const { return layout_; }
    void push(const AVPacket &packet, bool video, double seconds);
    // New references to the packets from the key picture nearest to `seconds` before the newest packet
    // (the oldest kept when none is older) to the newest; empty before the first key picture.
    std::vector<KeptPacket> recent(double seconds) const;
    double newestSeconds() const { return packets_.empty() ? 0 : packets_.back().seconds; }
    std::size_t bytes() const { return bytes_; }

private:
    void trim();
    void dropFront();

    std::shared_ptr<const StreamLayout> layout_;
    std::deque<KeptPacket> packets_;
    std::size_t bytes_ = 0;
};

} // namespace camera
