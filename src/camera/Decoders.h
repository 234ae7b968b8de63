#pragma once
/** @brief Opening a decoder for one of a stream's tracks, shared by the video and the sound stages. */

#include "ffmpeg/FFmpeg.h"

struct AVStream;

namespace camera {

enum class DecoderFailure { None, NotFound, NotOpened };

// A decoder context for `stream`, opened; none (with the reason in `failure`) otherwise. Pictures larger
// than the reader takes are not decoded.
ff::CodecContextPtr openDecoder(const AVStream &stream, DecoderFailure &failure);

} // namespace camera
