// camsim: four RTSP test cameras on 127.0.0.1 for the client's tests and the demo.
#include "Cameras.h"
#include "Options.h"

#include <glib-unix.h>
#include <gst/gst.h>

#include <csignal>
#include <cstdio>

namespace {

gboolean quit(gpointer loop)
{
    g_main_loop_quit(static_cast<GMainLoop *>(loop));
    return G_SOURCE_REMOVE;
}

} // namespace

// GLib allocates blocks when it is loaded and never frees them; sanitizer builds would report them at
// every exit, burying real findings.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libglib-2.0.so\n";
}
extern "C" const char *__lsan_default_options()
{
    return "print_suppressions=0";
}

int main(int argc, char **argv)
{
    gst_init(&argc, &argv);
    std::string error;
    const auto options = camsim::parseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "camsim: %s (see --help)\n", error.c_str());
        return 2;
    }
    if (!camsim::startCameras(*options, error)) {
        std::fprintf(stderr, "camsim: %s\n", error.c_str());
        return 1;
    }
    GMainLoop *loop = g_main_loop_new(nullptr, FALSE);
    g_unix_signal_add(SIGTERM, quit, loop);
    g_unix_signal_add(SIGINT, quit, loop);
    std::printf("camsim: listening on rtsp://127.0.0.1:%d-%d/Streaming/Channels/2 as %s, %dx%d@%d, audio",
                options->basePort, options->basePort + camsim::kCameras - 1, options->user.c_str(), options->width,
                options->height, options->rate);
    for (camsim::Audio audio : options->audio)
        std::printf(" %s", camsim::audioName(audio));
    std::printf("\n");
    std::fflush(stdout);
    g_main_loop_run(loop);
    g_main_loop_unref(loop);
    return 0;
}
