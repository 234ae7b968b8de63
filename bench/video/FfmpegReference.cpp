#include "FfmpegReference.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

extern char **environ;

namespace {

// ffmpeg's CPU seconds for decoding `pictures` pictures of the input.
std::optional<double> cpuSecondsFor(const QStringList &inputOptions, const QString &input, int pictures)
{
    const QStringList arguments = QStringList{"ffmpeg", "-nostdin", "-v", "error", "-threads", "1"} + inputOptions
                                  + QStringList{"-i", input, "-an", "-frames:v", QString::number(pictures), "-f",
                                                "null", "-"};
    std::vector<std::string> texts;
    for (const QString &argument : arguments)
        texts.push_back(argument.toStdString());
    std::vector<char *> argv;
    for (std::string &text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, "ffmpeg", nullptr, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "bench: cannot start ffmpeg\n");
        return std::nullopt;
    }
    int status = 0;
    rusage usage{};
    // wait4 gives the child's own CPU time, threads included.
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench: ffmpeg failed on the %s input\n", input.startsWith("rtsp:") ? "camera" : "clip");
        return std::nullopt;
    }
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace

std::optional<double> ffmpegDecodeOnly(const QStringList &inputOptions, const QString &input, int pictures)
{
    const int half = pictures / 2;
    const auto all = cpuSecondsFor(inputOptions, input, pictures);
    const auto some = cpuSecondsFor(inputOptions, input, half);
    if (!all || !some || pictures - half < 1)
        return std::nullopt;
    return (*all - *some) / (pictures - half);
}
