#pragma once
/** @brief Owning handles for FFmpeg objects, so every path releases what it acquired, and err2str. */

#include <QString>

#include <memory>

// FFmpeg's own types, declared here so that users of the camera classes need none of its headers.
struct AVCodecContext;
struct AVCodecParameters;
struct AVCodecParserContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace camera::ff {

struct Deleter
{
    void operator()(AVCodecContext *context) const; // closes the decoder and frees it
    void operator()(AVCodecParameters *parameters) const;
    void operator()(AVCodecParserContext *parser) const;
    void operator()(AVFormatContext *context) const; // closes an opened input
    void operator()(AVFrame *frame) const;
    void operator()(AVPacket *packet) const; // releases its data too
    void operator()(SwsContext *context) const;
};

using CodecContextPtr = std::unique_ptr<AVCodecContext, Deleter>;
using CodecParametersPtr = std::unique_ptr<AVCodecParameters, Deleter>;
using ParserPtr = std::unique_ptr<AVCodecParserContext, Deleter>;
using FormatContextPtr = std::unique_ptr<AVFormatContext, Deleter>;
using FramePtr = std::unique_ptr<AVFrame, Deleter>;
using PacketPtr = std::unique_ptr<AVPacket, Deleter>;
using ScalerPtr = std::unique_ptr<SwsContext, Deleter>;

FramePtr makeFrame();
// A new reference to `frame`'s picture (its buffers shared, not copied); none when out of memory.
FramePtr referTo(const AVFrame &frame);
PacketPtr makePacket();
// A new reference to `packet`'s data (shared, not copied); none when out of memory.
PacketPtr referTo(const AVPacket &packet);

// FFmpeg's text for an error code, for log lines.
QString err2str(int error);

} // namespace camera::ff
