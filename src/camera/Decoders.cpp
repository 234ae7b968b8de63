/*
 * Finds, sets up and opens an FFmpeg decoder for one stream, reporting through failure why none
 * came.
 */
#include "Decoders.h"

#include "PictureLimits.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace camera {

ff::CodecContextPtr openDecoder(const AVStream &stream, DecoderFailure &failure)
{
    ff::CodecContextPtr context(avcodec_alloc_context3(nullptr));
    if (!context || avcodec_parameters_to_context(context.get(), stream.codecpar) < 0) {
        failure = DecoderFailure::NotOpened;
        return nullptr;
    }
    context->max_pixels = maxPicturePixels; // a picture grown larger later is not decoded
    // Packet time stamps count in the stream's units, which copying the codec parameters does not
    // carry over.
    context->pkt_timebase = stream.time_base;
    const AVCodec *codec = avcodec_find_decoder(context->codec_id);
    // Written on success too, so the caller need not preset it.
    failure = !codec ? DecoderFailure::NotFound
              : avcodec_open2(context.get(), codec, nullptr) < 0 ? DecoderFailure::NotOpened
                                                                 : DecoderFailure::None;
    return failure == DecoderFailure::None ? std::move(context) : nullptr;
}

} // namespace camera
