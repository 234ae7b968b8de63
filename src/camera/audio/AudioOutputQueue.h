#pragma once
/** @brief The audio output queue the player feeds: the calls it makes, their statuses and callbacks. */

#include "AudioOutputBuffer.h"
#include "AudioStreamDescription.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace camera {

class AudioOutputQueue;

// Every call gives 0 for success or one of these.
using QueueStatus = std::int32_t;
namespace queue_error {
constexpr QueueStatus kInvalidParameter = -1; // a missing pointer or a too small property size
constexpr QueueStatus kUnsupportedFormat = -2; // the description names nothing the queue can decode
constexpr QueueStatus kInvalidBuffer = -3; // not a buffer of this queue
constexpr QueueStatus kBufferEnqueuedTwice = -4; // the buffer has not come back yet
constexpr QueueStatus kBufferEmpty = -5; // no packet in the buffer, or one outside its data
constexpr QueueStatus kInvalidProperty = -6;
constexpr QueueStatus kDisposed = -7;
constexpr QueueStatus kNoThread = -8; // the queue's own thread could not start
} // namespace queue_error

// The one property a queue reports: 1 while it runs, 0 once stopped; an unsigned 32-bit value.
constexpr std::uint32_t kAudioQueueProperty_IsRunning = fourCharCode("aqrn");

// Both run on the queue's own thread, with the user data given when they were set.
using AudioQueueOutputCallback = void (*)(void *userData, AudioOutputQueue *queue, AudioOutputBuffer *buffer);
using AudioQueuePropertyListener = void (*)(void *userData, AudioOutputQueue *queue, std::uint32_t propertyId);

// Plays packets of one stream description handed to it in buffers. A buffer comes back through the
// output callback once its sound is with the device; a buffer dropped by a stop or reset does not come
// back. Calls marked "waits" return only when the queue's thread has done them, so their caller must
// not hold a lock that an output callback takes.
class AudioOutputQueue
{
public:
    virtual ~AudioOutputQueue() = default;

    virtual QueueStatus addPropertyListener(std::uint32_t propertyId, AudioQueuePropertyListener listener,
                                            void *userData) = 0;
    virtual QueueStatus allocateBufferWithPacketDescriptions(std::uint32_t bytesCapacity,
                                                             std::uint32_t packetDescriptionCapacity,
                                                             AudioOutputBuffer **buffer) = 0;
    // Plays the buffer's packets after those enqueued before; the buffer's own descriptions are used.
    // The queue reads them in place until it gives the buffer back or drops it: its caller does not
    // write the buffer meanwhile.
    virtual QueueStatus enqueueBuffer(AudioOutputBuffer *buffer) = 0;
    // Starts playing now (waits).
    virtual QueueStatus start() = 0;
    // Immediate: stops now and drops the enqueued buffers (waits). Otherwise: stops once the enqueued
    // buffers have played, and returns at once.
    virtual QueueStatus stop(bool immediate) = 0;
    // Holds playing where it is; start goes on (waits).
    virtual QueueStatus pause() = 0;
    // Drops the enqueued buffers and what was decoded from them (waits).
    virtual QueueStatus reset() = 0;
    virtual QueueStatus getProperty(std::uint32_t propertyId, void *data, std::uint32_t *dataSize) = 0;
    virtual QueueStatus freeBuffer(AudioOutputBuffer *buffer) = 0;
    // Stops at once and frees the buffers; no callback runs once it has begun (waits).
    virtual QueueStatus dispose() = 0;
};

// Creates a queue for `description` whose output callback gets `userData`; callbacks run on the
// queue's own thread.
using AudioQueueFactory = std::function<QueueStatus(const AudioStreamBasicDescription &description,
                                                    AudioQueueOutputCallback callback, void *userData,
                                                    std::unique_ptr<AudioOutputQueue> &queue)>;

} // namespace camera
