/*
 * Frees FFmpeg objects through the matching library call when their owning handles go, and wraps
 * newly allocated or newly referenced ones in such handles.
 */
#include "FFmpeg.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace camera::ff {

// The calls that take an address also null the pointer, but here that is only this parameter's
// copy; the handle is already giving the object up.
void Deleter::operator()(AVCodecContext *context) const { avcodec_free_context(&context); }
void Deleter::operator()(AVCodecParameters *parameters) const { avcodec_parameters_free(&parameters); }
void Deleter::operator()(AVCodecParserContext *parser) const { av_parser_close(parser); }
void Deleter::operator()(AVFormatContext *context) const { avformat_close_input(&context); }
void Deleter::operator()(AVFrame *frame) const { av_frame_free(&frame); }
void Deleter::operator()(AVPacket *packet) const { av_packet_free(&packet); }
void Deleter::operator()(SwsContext *context) const { sws_freeContext(context); }

// Out of memory, the allocation gives null and the handle comes back empty.
FramePtr makeFrame() { return FramePtr(av_frame_alloc()); }
PacketPtr makePacket() { return PacketPtr(av_packet_alloc()); }

FramePtr referTo(const AVFrame &frame)
{
    return FramePtr(av_frame_clone(&frame));
}

PacketPtr referTo(const AVPacket &packet)
{
    return PacketPtr(av_packet_clone(&packet));
}

QString err2str(int error)
{
    // Zeroed, so the text is terminated whatever av_strerror writes.
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return QString::fromUtf8(text);
}

} // namespace camera::ff
