/*
 * Turns the command line into a checked Options. GLib's option parser first fills a Raw with plain
 * C values, then apply checks them one after another and copies them over the defaults that
 * Options already holds. A failure at any step leaves a message in error and returns no Options,
 * so half-applied settings never reach the caller. GStreamer must be initialised beforehand, since
 * a pattern name is checked against a real videotestsrc element.
 */
#include "Options.h"

#include <gst/gst.h>

#include <fstream>
#include <sstream>

namespace camsim {
namespace {

constexpr int kMaxSide = 4096;  // x264's level limits end well before this
constexpr int kMaxRate = 120;   // pictures a second
// The cameras take consecutive ports, so the highest base is 65532, which puts the last camera on
// 65535.
constexpr int kMaxPort = 65535 - (kCameras - 1);

// Receives what GLib's parser writes. The strings are allocated by GLib and owned here, so a
// copied Raw would free them twice. A null string means that the option was not given.
struct Raw
{
    gchar *user = nullptr;
    gchar *passwordFile = nullptr;
    gchar *login = nullptr;
    gchar *size = nullptr;
    // Rate and base port have no null to mark them as absent, so apply always copies them; their
    // defaults have to match those in Options.
    gint rate = 25;
    gchar *pattern = nullptr;
    gchar *audio = nullptr;
    gint basePort = 671;
    gboolean flash = FALSE;
    gboolean shared = FALSE;

    ~Raw()
    {
        g_free(user);
        g_free(passwordFile);
        g_free(login);
        g_free(size);
        g_free(pattern);
        g_free(audio);
    }
};

bool parseSize(const std::string &text, Options &options)
{
    int w = 0;
    int h = 0;
    char x = 0;
    std::istringstream in(text);
    // Reading the height must run into the end of the text: "640x480" does, while "640x480p" stops
    // at the p and is refused.
    if (!(in >> w >> x >> h) || x != 'x' || !in.eof())
        return false;
    // I420 needs even sides; the encoder needs at least one macroblock.
    if (w < 16 || h < 16 || w > kMaxSide || h > kMaxSide || w % 2 || h % 2)
        return false;
    options.width = w;
    options.height = h;
    return true;
}

// Searches through audioName, so both directions share one set of names. An Audio value missing
// from this list could not be chosen.
std::optional<Audio> audioByName(const std::string &name)
{
    for (Audio a : {Audio::Mulaw, Audio::Aac, Audio::Mp3, Audio::Ac3, Audio::None})
        if (name == audioName(a))
            return a;
    return std::nullopt;
}

bool parseAudio(const std::string &text, Options &options)
{
    std::istringstream in(text);
    std::string item;
    int i = 0;
    while (std::getline(in, item, ',')) {
        const auto audio = audioByName(item);
        // A fifth item is refused before it could be written past the array's end; the count after
        // the loop catches a list that is too short.
        if (!audio || i == kCameras)
            return false;
        options.audio[i++] = *audio;
    }
    return i == kCameras;
}

// Only a name videotestsrc knows may reach the pipeline description.
bool knownPattern(const std::string &name)
{
    GstElement *source = gst_element_factory_make("videotestsrc", nullptr);
    if (!source)
        return false;
    // The names come from the element's own enum property, so they fit the installed GStreamer.
    // The spec belongs to the class and is not freed here.
    GParamSpec *spec = g_object_class_find_property(G_OBJECT_GET_CLASS(source), "pattern");
    const bool known = spec && G_IS_PARAM_SPEC_ENUM(spec)
                       && g_enum_get_value_by_nick(G_PARAM_SPEC_ENUM(spec)->enum_class, name.c_str());
    gst_object_unref(source);
    return known;
}

bool readPassword(const char *path, Options &options)
{
    std::ifstream in(path);
    // An empty first line counts as a failure. Spaces in the line belong to the password.
    return in && std::getline(in, options.password) && !options.password.empty();
}

// The chain stops at the first problem, so one message is reported. The parsing calls in its
// conditions also write into options on the way. Expects error to be empty on entry.
bool apply(const Raw &raw, Options &options, std::string &error)
{
    if (raw.user)
        options.user = raw.user;
    if (!raw.passwordFile || !readPassword(raw.passwordFile, options))
        error = "--password-file must name a readable file whose first line is the password";
    else if (options.user.empty() || options.user.find(':') != std::string::npos)
        error = "--user must be a non-empty name without ':'";
    else if (raw.login && std::string(raw.login) != "digest" && std::string(raw.login) != "basic")
        error = "--login must be digest or basic";
    else if (raw.size && !parseSize(raw.size, options))
        error = "--size must be WIDTHxHEIGHT, even, 16 to 4096";
    else if (raw.rate < 1 || raw.rate > kMaxRate)
        error = "--rate must be 1 to 120";
    else if (raw.audio && !parseAudio(raw.audio, options))
        error = "--audio must list four of mulaw, aac, mp3, ac3, none, separated by commas";
    else if (raw.basePort < 1 || raw.basePort > kMaxPort)
        error = "--base-port must leave room for four ports below 65536";
    else if (raw.pattern && !knownPattern(raw.pattern))
        error = "--pattern must be one of videotestsrc's pattern names";
    if (!error.empty())
        return false;
    options.basicLogin = raw.login && std::string(raw.login) == "basic";
    options.rate = raw.rate;
    options.basePort = raw.basePort;
    options.flash = raw.flash != FALSE;
    options.shared = raw.shared != FALSE;
    if (raw.pattern)
        options.pattern = raw.pattern;
    return true;
}

} // namespace

const char *audioName(Audio audio)
{
    switch (audio) {
    case Audio::Mulaw: return "mulaw";
    case Audio::Aac: return "aac";
    case Audio::Mp3: return "mp3";
    case Audio::Ac3: return "ac3";
    case Audio::None: return "none";
    }
    // Reached only by a value outside the enum.
    return "none";
}

std::optional<Options> parseOptions(int argc, char **argv, std::string &error)
{
    Raw raw;
    const GOptionEntry entries[] = {
        {"user", 0, 0, G_OPTION_ARG_STRING, &raw.user, "user name of the cameras' login (nuvra)", "NAME"},
        {"password-file", 0, 0, G_OPTION_ARG_FILENAME, &raw.passwordFile,
         "file whose first line is the password (required)", "FILE"},
        {"login", 0, 0, G_OPTION_ARG_STRING, &raw.login,
         "how the cameras ask for the login: digest, or basic (the password in the clear) as old cameras do (digest)",
         "KIND"},
        {"size", 0, 0, G_OPTION_ARG_STRING, &raw.size, "picture size (640x480)", "WxH"},
        {"rate", 0, 0, G_OPTION_ARG_INT, &raw.rate, "pictures a second (25)", "N"},
        {"pattern", 0, 0, G_OPTION_ARG_STRING, &raw.pattern, "videotestsrc pattern, e.g. smpte (ball)", "NAME"},
        {"audio", 0, 0, G_OPTION_ARG_STRING, &raw.audio,
         "audio of cameras 1 to 4: mulaw, aac, mp3, ac3 or none (mulaw,aac,mp3,none)", "A,B,C,D"},
        {"base-port", 0, 0, G_OPTION_ARG_INT, &raw.basePort, "port of camera 1; the others follow (671)", "PORT"},
        {"flash", 0, 0, G_OPTION_ARG_NONE, &raw.flash,
         "once a second a white picture and a beep at the same instant (sound and picture offset)", nullptr},
        {"shared", 0, 0, G_OPTION_ARG_NONE, &raw.shared,
         "a camera's viewers share one stream: a later viewer joins it where it is, as with a real camera", nullptr},
        {nullptr, 0, 0, G_OPTION_ARG_NONE, nullptr, nullptr, nullptr},
    };
    GOptionContext *context = g_option_context_new("- four RTSP test cameras on 127.0.0.1");
    g_option_context_add_main_entries(context, entries, nullptr);
    GError *parseError = nullptr;
    // GLib takes the options it recognises out of argv and lowers argc, so a count above 1
    // afterwards means a leftover word.
    const bool parsed = g_option_context_parse(context, &argc, &argv, &parseError);
    g_option_context_free(context);
    if (!parsed) {
        error = parseError->message;
        g_error_free(parseError);
        return std::nullopt;
    }
    Options options;
    if (argc > 1)
        error = std::string("unexpected argument: ") + argv[1];
    if (!error.empty() || !apply(raw, options, error))
        return std::nullopt;
    return options;
}

} // namespace camsim
