#pragma once
/** @brief The four RTSP servers, one camera each, sharing one login user (digest, or basic as asked). */

#include "Options.h"

#include <string>

namespace camsim {

// The launch description of one camera's media: H.264 pictures with the stamp, and its audio track.
std::string mediaDescription(const Options &options, Audio audio);

// Attaches the servers to the default main context. False (with a message) when a port cannot be bound.
bool startCameras(const Options &options, std::string &error);

} // namespace camsim
