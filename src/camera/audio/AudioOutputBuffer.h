#pragma once
/** @brief An output buffer: packet bytes with one description per packet, as the player fills it. */

#include <cstdint>
#include <limits>
#include <vector>

namespace camera {

struct AudioStreamPacketDescription
{
    std::int64_t startOffset = 0; // in the buffer's data
    std::uint32_t variableFramesInPacket = 0;
    std::uint32_t dataByteSize = 0;

    bool operator==(const AudioStreamPacketDescription &) const = default;
};

// Between its enqueue and its return through the output callback a buffer belongs to its queue.
struct AudioOutputBuffer
{
    std::uint32_t audioDataBytesCapacity = 0;
    void *audioData = nullptr;
    std::uint32_t audioDataByteSize = 0;
    std::uint32_t packetDescriptionCapacity = 0;
    AudioStreamPacketDescription *packetDescriptions = nullptr;
    std::uint32_t packetDescriptionCount = 0;
    // When its first sound should be heard, on PresentationClock::now's clock; NaN: as soon as it can be.
    double playAt = std::numeric_limits<double>::quiet_NaN();
};

// A buffer together with the memory its pointers refer to.
class AudioBufferStorage : public AudioOutputBuffer
{
public:
    AudioBufferStorage(std::uint32_t bytes, std::uint32_t descriptions)
        : data_(bytes)
        , descriptions_(descriptions)
    {
        audioDataBytesCapacity = bytes;
        audioData = data_.data();
        packetDescriptionCapacity = descriptions;
        packetDescriptions = descriptions_.data();
    }
    AudioBufferStorage(const AudioBufferStorage &) = delete;
    AudioBufferStorage &operator=(const AudioBufferStorage &) = delete;

private:
    std::vector<std::uint8_t> data_;
    std::vector<AudioStreamPacketDescription> descriptions_;
};

} // namespace camera
