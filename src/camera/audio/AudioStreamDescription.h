#pragma once
/** @brief The stream description an output queue is created for, and the format ids it knows. */

#include <cstdint>

namespace camera {

constexpr std::uint32_t fourCharCode(const char (&code)[5])
{
    return (std::uint32_t(std::uint8_t(code[0])) << 24) | (std::uint32_t(std::uint8_t(code[1])) << 16)
           | (std::uint32_t(std::uint8_t(code[2])) << 8) | std::uint32_t(std::uint8_t(code[3]));
}

// Format ids, as four-character codes.
constexpr std::uint32_t kFormatULaw = fourCharCode("ulaw"); // 0x756C6177
constexpr std::uint32_t kFormatMP3 = fourCharCode(".mp3"); // 0x2E6D7033
constexpr std::uint32_t kFormatAAC = fourCharCode("aac "); // 0x61616320
constexpr std::uint32_t kFormatAC3 = fourCharCode("ac-3"); // 0x61632D33
constexpr std::uint32_t kFormatUnset = 0xFFFFFFFF;
// Format flags of an AAC description: the MPEG-4 audio object type, 2 being low complexity.
constexpr std::uint32_t kAacLowComplexity = 2;

// Fields in the order the output queue reads them; a field a format does not use stays 0.
struct AudioStreamBasicDescription
{
    double sampleRate = 0; // Hz
    std::uint32_t formatID = 0;
    std::uint32_t formatFlags = 0;
    std::uint32_t bytesPerPacket = 0;
    std::uint32_t framesPerPacket = 0;
    std::uint32_t bytesPerFrame = 0;
    std::uint32_t channelsPerFrame = 0;
    std::uint32_t bitsPerChannel = 0;
    std::uint32_t reserved = 0;

    bool operator==(const AudioStreamBasicDescription &) const = default;
};

} // namespace camera
