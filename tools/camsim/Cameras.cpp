#include "Cameras.h"

#include "Stamp.h"

#include <gst/rtsp-server/rtsp-server.h>
#include <gst/video/video.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace camsim {
namespace {

constexpr const char *kMountPath = "/Streaming/Channels/2";
constexpr const char *kRole = "viewer";
constexpr const char *kAddress = "127.0.0.1";

// Flashes and beeps are placed by each buffer's own time stamp: both tracks carry the pipeline's running
// time, which is what the stream's sender reports tie to one clock, whatever instant each source started.
constexpr guint64 kBeepNs = 50 * GST_MSECOND; // 50 periods of 1 kHz
constexpr double kBeepHz = 1000;
constexpr double kBeepLevel = 0.5;

// With flashes the track is silent but for the beeps, which a probe on "beep" writes in.
std::string audioBranch(Audio audio, bool flash)
{
    if (audio == Audio::None)
        return "";
    const std::string source = flash ? "audiotestsrc is-live=true wave=silence" : "audiotestsrc is-live=true";
    // Each at a rate its codec takes: telephone sound for mu-law, AC-3 knows only 32 kHz and up.
    const char *rate = audio == Audio::Mulaw ? "8000" : audio == Audio::Ac3 ? "48000" : "16000";
    const std::string raw = source + " ! audioconvert ! audioresample ! audio/x-raw,format=S16LE,rate="
                            + std::string(rate) + ",channels=1 ! identity name=beep ! audioconvert";
    switch (audio) {
    case Audio::Mulaw:
        return raw + " ! mulawenc ! rtppcmupay name=pay1 pt=0";
    case Audio::Aac:
        return raw + " ! avenc_aac ! rtpmp4gpay name=pay1 pt=97";
    case Audio::Mp3:
        // Two frames a packet, as a camera sends live sound: a packet filled up to the network's size
        // would hold a third of a second of frames at this rate, and a whole second of silent frames
        // (36 bytes each without a constant rate), heard only once the packet is full.
        return raw + " ! lamemp3enc target=bitrate bitrate=32 cbr=true ! rtpmpapay name=pay1 pt=14 mtu=320";
    case Audio::Ac3:
        return raw + " ! avenc_ac3 bitrate=96000 ! rtpac3pay name=pay1 pt=98";
    case Audio::None:
        break;
    }
    return "";
}

// The sample rate the pad carries, 0 before its caps are known.
guint64 sampleRate(GstPad *pad)
{
    GstCaps *caps = gst_pad_get_current_caps(pad);
    gint rate = 0;
    if (caps)
        gst_structure_get_int(gst_caps_get_structure(caps, 0), "rate", &rate);
    if (caps)
        gst_caps_unref(caps);
    return guint64(std::max(rate, 0));
}

GstPadProbeReturn writeBeeps(GstPad *pad, GstPadProbeInfo *probe, gpointer)
{
    const guint64 rate = sampleRate(pad);
    if (rate == 0)
        return GST_PAD_PROBE_OK;
    GstBuffer *buffer = gst_buffer_make_writable(GST_PAD_PROBE_INFO_BUFFER(probe));
    GST_PAD_PROBE_INFO_DATA(probe) = buffer;
    const GstClockTime pts = GST_BUFFER_PTS(buffer);
    GstMapInfo map;
    if (!GST_CLOCK_TIME_IS_VALID(pts) || !gst_buffer_map(buffer, &map, GST_MAP_WRITE))
        return GST_PAD_PROBE_OK;
    GST_BUFFER_FLAG_UNSET(buffer, GST_BUFFER_FLAG_GAP); // silence is marked as a gap, which encoders may skip
    auto *samples = reinterpret_cast<gint16 *>(map.data);
    for (gsize i = 0; i < map.size / sizeof(gint16); ++i) {
        const guint64 intoSecond = (pts + i * GST_SECOND / rate) % GST_SECOND;
        if (intoSecond < kBeepNs)
            samples[i] = gint16(kBeepLevel * G_MAXINT16 * std::sin(2 * G_PI * kBeepHz * double(intoSecond) / GST_SECOND));
    }
    gst_buffer_unmap(buffer, &map);
    return GST_PAD_PROBE_OK;
}

struct StampState
{
    GstVideoInfo info;
    guint64 frame = 0;
    int rate = 25;
    bool flash = false;
};

// The first picture of each second goes white (the stamp is drawn over it).
void flashPicture(const I420Planes &planes)
{
    for (int y = 0; y < planes.height; ++y)
        std::memset(planes.y + std::ptrdiff_t(y) * planes.yStride, 235, std::size_t(planes.width));
    for (int y = 0; y < planes.height / 2; ++y) {
        std::memset(planes.u + std::ptrdiff_t(y) * planes.uStride, 128, std::size_t(planes.width / 2));
        std::memset(planes.v + std::ptrdiff_t(y) * planes.vStride, 128, std::size_t(planes.width / 2));
    }
}

GstPadProbeReturn stampPicture(GstPad *, GstPadProbeInfo *probe, gpointer data)
{
    auto *state = static_cast<StampState *>(data);
    GstBuffer *buffer = gst_buffer_make_writable(GST_PAD_PROBE_INFO_BUFFER(probe));
    GST_PAD_PROBE_INFO_DATA(probe) = buffer;
    GstVideoFrame frame;
    if (!gst_video_frame_map(&frame, &state->info, buffer, GST_MAP_WRITE))
        return GST_PAD_PROBE_OK;
    const I420Planes planes{
        static_cast<std::uint8_t *>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0)), GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0),
        static_cast<std::uint8_t *>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 1)), GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 1),
        static_cast<std::uint8_t *>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 2)), GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 2),
        GST_VIDEO_FRAME_WIDTH(&frame), GST_VIDEO_FRAME_HEIGHT(&frame)};
    // By the picture's time stamp, the clock the sound's ticks follow too: a counted picture would be off
    // by however late the picture source started.
    const GstClockTime pts = GST_BUFFER_PTS(buffer);
    if (state->flash && GST_CLOCK_TIME_IS_VALID(pts) && pts % GST_SECOND < GST_SECOND / guint64(state->rate))
        flashPicture(planes);
    drawStamp(planes, state->frame++, g_get_real_time());
    gst_video_frame_unmap(&frame);
    return GST_PAD_PROBE_OK;
}

void deleteStampState(gpointer data) { delete static_cast<StampState *>(data); }

// Each client gets its own media (unless shared); its pictures are stamped as they leave the test source.
void onMediaConfigure(GstRTSPMediaFactory *, GstRTSPMedia *media, gpointer data)
{
    const auto *options = static_cast<const Options *>(data);
    GstElement *element = gst_rtsp_media_get_element(media);
    GstElement *stamp = gst_bin_get_by_name(GST_BIN(element), "stamp");
    GstPad *pad = gst_element_get_static_pad(stamp, "src");
    auto *state = new StampState;
    gst_video_info_set_format(&state->info, GST_VIDEO_FORMAT_I420, options->width, options->height);
    state->rate = options->rate;
    state->flash = options->flash;
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, stampPicture, state, deleteStampState);
    gst_object_unref(pad);
    gst_object_unref(stamp);
    if (GstElement *beep = options->flash ? gst_bin_get_by_name(GST_BIN(element), "beep") : nullptr) {
        GstPad *beepPad = gst_element_get_static_pad(beep, "src");
        gst_pad_add_probe(beepPad, GST_PAD_PROBE_TYPE_BUFFER, writeBeeps, nullptr, nullptr);
        gst_object_unref(beepPad);
        gst_object_unref(beep);
    }
    gst_object_unref(element);
}

GstRTSPAuth *makeAuth(const Options &options)
{
    GstRTSPAuth *auth = gst_rtsp_auth_new();
    GstRTSPToken *token = gst_rtsp_token_new(GST_RTSP_TOKEN_MEDIA_FACTORY_ROLE, G_TYPE_STRING, kRole, nullptr);
    if (options.basicLogin) {
        gst_rtsp_auth_set_supported_methods(auth, GST_RTSP_AUTH_BASIC);
        gchar *basic = gst_rtsp_auth_make_basic(options.user.c_str(), options.password.c_str());
        gst_rtsp_auth_add_basic(auth, basic, token);
        g_free(basic);
    } else {
        gst_rtsp_auth_set_supported_methods(auth, GST_RTSP_AUTH_DIGEST);
        gst_rtsp_auth_add_digest(auth, options.user.c_str(), options.password.c_str(), token);
    }
    gst_rtsp_token_unref(token);
    return auth;
}

GstRTSPMediaFactory *makeFactory(const Options &options, Audio audio)
{
    GstRTSPMediaFactory *factory = gst_rtsp_media_factory_new();
    gst_rtsp_media_factory_set_launch(factory, mediaDescription(options, audio).c_str());
    gst_rtsp_media_factory_set_shared(factory, options.shared ? TRUE : FALSE);
    gst_rtsp_media_factory_add_role(factory, kRole, GST_RTSP_PERM_MEDIA_FACTORY_ACCESS, G_TYPE_BOOLEAN, TRUE,
                                    GST_RTSP_PERM_MEDIA_FACTORY_CONSTRUCT, G_TYPE_BOOLEAN, TRUE, nullptr);
    // The options outlive the main loop, so the handler may keep a pointer to them.
    g_signal_connect(factory, "media-configure", G_CALLBACK(onMediaConfigure), const_cast<Options *>(&options));
    return factory;
}

// Sessions each camera serves, told on standard output as they change ("camsim: camera 2: 1 session"), so
// that a test can see how many sessions a client keeps; a camera in a house allows only a few.
struct SessionCount
{
    int camera = 0;
    int sessions = 0;
};

void tellSessions(const SessionCount &count)
{
    std::printf("camsim: camera %d: %d session%s\n", count.camera, count.sessions, count.sessions == 1 ? "" : "s");
    std::fflush(stdout);
}

constexpr const char *kClientSessions = "camsim-sessions"; // on a client: the sessions it opened

void onNewSession(GstRTSPClient *client, GstRTSPSession *, gpointer data)
{
    auto *count = static_cast<SessionCount *>(data);
    const int opened = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(client), kClientSessions)) + 1;
    g_object_set_data(G_OBJECT(client), kClientSessions, GINT_TO_POINTER(opened));
    ++count->sessions;
    tellSessions(*count);
}

void onClientClosed(GstRTSPClient *client, gpointer data)
{
    auto *count = static_cast<SessionCount *>(data);
    const int opened = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(client), kClientSessions));
    if (opened == 0)
        return;
    count->sessions -= opened;
    tellSessions(*count);
}

void onClientConnected(GstRTSPServer *, GstRTSPClient *client, gpointer data)
{
    g_signal_connect(client, "new-session", G_CALLBACK(onNewSession), data);
    g_signal_connect(client, "closed", G_CALLBACK(onClientClosed), data);
}

bool startCamera(const Options &options, int index, GstRTSPAuth *auth)
{
    static SessionCount counts[kCameras]; // for as long as the process runs
    counts[index].camera = index + 1;
    GstRTSPServer *server = gst_rtsp_server_new();
    g_signal_connect(server, "client-connected", G_CALLBACK(onClientConnected), &counts[index]);
    const std::string port = std::to_string(options.basePort + index);
    gst_rtsp_server_set_address(server, kAddress);
    gst_rtsp_server_set_service(server, port.c_str());
    gst_rtsp_server_set_auth(server, auth);
    GstRTSPMountPoints *mounts = gst_rtsp_server_get_mount_points(server);
    gst_rtsp_mount_points_add_factory(mounts, kMountPath, makeFactory(options, options.audio[index]));
    g_object_unref(mounts);
    // The server stays alive with the process: the main loop runs until the process ends.
    return gst_rtsp_server_attach(server, nullptr) != 0;
}

} // namespace

std::string mediaDescription(const Options &options, Audio audio)
{
    const std::string size = std::to_string(options.width) + ",height=" + std::to_string(options.height);
    const std::string rate = std::to_string(options.rate);
    // A key picture every second lets a reader that joins late start within a second.
    return "( videotestsrc is-live=true pattern=" + options.pattern + " ! video/x-raw,format=I420,width=" + size
           + ",framerate=" + rate + "/1 ! identity name=stamp"
           + " ! x264enc tune=zerolatency speed-preset=ultrafast key-int-max=" + rate
           + " ! video/x-h264,profile=baseline ! rtph264pay name=pay0 pt=96 config-interval=1 "
           + audioBranch(audio, options.flash) + " )";
}

bool startCameras(const Options &options, std::string &error)
{
    GstRTSPAuth *auth = makeAuth(options);
    for (int i = 0; i < kCameras; ++i) {
        if (!startCamera(options, i, auth)) {
            error = "cannot listen on " + std::string(kAddress) + ":" + std::to_string(options.basePort + i);
            g_object_unref(auth);
            return false;
        }
    }
    g_object_unref(auth);
    return true;
}

} // namespace camsim
