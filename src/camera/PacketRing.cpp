#include "PacketRing.h"

extern "C" {
#include <libavcodec/packet.h>
}

#include <cmath>

namespace camera {

void PacketRing::restart(std::shared_ptr<const StreamLayout> layout)
{
    packets_.clear();
    bytes_ = 0;
    layout_ = std::move(layout);
}

KeptPacket KeptPacket::referTo(const AVPacket &packet, bool video, double seconds)
{
    return {ff::referTo(packet), video, video && (packet.flags & AV_PKT_FLAG_KEY) != 0, seconds};
}

void PacketRing::push(const AVPacket &packet, bool video, double seconds)
{
    KeptPacket kept = KeptPacket::referTo(packet, video, seconds);
    if (!kept.packet)
        return; // out of memory: the clip lacks this packet, the camera plays on
    bytes_ += std::size_t(std::max(0, packet.size));
    packets_.push_back(std::move(kept));
    trim();
}

// Only whole groups of pictures go (from a key picture to the next), so what is kept always begins
// with one; sound kept before the first key picture goes with it.
void PacketRing::trim()
{
    const double newest = packets_.back().seconds;
    for (;;) {
        std::size_t next = 1;
        while (next < packets_.size() && !packets_[next].key)
            ++next;
        const bool anotherKey = next < packets_.size();
        const bool old = anotherKey && packets_[next].seconds <= newest - keptSeconds;
        if (bytes_ > maxBytes && packets_.size() > 1) {
            dropFront();
            continue;
        }
        if (!old)
            return;
        while (next-- > 0)
            dropFront();
    }
}

void PacketRing::dropFront()
{
    bytes_ -= std::size_t(std::max(0, packets_.front().packet->size));
    packets_.pop_front();
}

std::vector<KeptPacket> PacketRing::recent(double seconds) const
{
    const double wanted = newestSeconds() - seconds;
    std::size_t start = packets_.size();
    for (std::size_t i = 0; i < packets_.size(); ++i) {
        if (!packets_[i].key)
            continue;
        if (start == packets_.size() || std::fabs(packets_[i].seconds - wanted) < std::fabs(packets_[start].seconds - wanted))
            start = i;
        if (packets_[i].seconds > wanted)
            break;
    }
    std::vector<KeptPacket> copies;
    for (std::size_t i = start; i < packets_.size(); ++i) {
        const KeptPacket &kept = packets_[i];
        if (ff::PacketPtr copy = ff::referTo(*kept.packet))
            copies.push_back({std::move(copy), kept.video, kept.key, kept.seconds});
    }
    return copies;
}

} // namespace camera
