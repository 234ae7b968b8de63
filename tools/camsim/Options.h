#pragma once
/** @brief camsim's command line: credentials and how they are asked for, picture size and rate, pattern, audio per camera, ports. */

#include <array>
#include <optional>
#include <string>

namespace camsim {

enum class Audio { Mulaw, Aac, Mp3, Ac3, None };

constexpr int kCameras = 4;

struct Options
{
    std::string user = "nuvra";
    std::string password; // read from a file so that it never shows in a process list
    // How the cameras ask for the login: digest (the password never travels), or basic (in the clear), as
    // an old camera does.
    bool basicLogin = false;
    int width = 640;
    int height = 480;
    int rate = 25;
    std::string pattern = "ball"; // a moving picture unless a test asks for fixed colours
    std::array<Audio, kCameras> audio{Audio::Mulaw, Audio::Aac, Audio::Mp3, Audio::None};
    int basePort = 671;
    // Once a second, from the stream's start on: one white picture and a short beep at the same instant,
    // so that a client's offset between sound and picture can be measured.
    bool flash = false;
    // All viewers of a camera share one stream, which runs on from the first viewer on: a later viewer
    // joins it wherever its pictures are (up to a second from the next key picture).
    bool shared = false;
};

// Parses the command line (after gst_init, which the pattern check needs). On an error, none and a
// message in `error`; `--help` prints the usage and exits.
std::optional<Options> parseOptions(int argc, char **argv, std::string &error);

const char *audioName(Audio audio);

} // namespace camsim
