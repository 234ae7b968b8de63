#include "FfmpegReference.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

extern char **environ;

namespace {

constexpr int kRuns = 3;

// ffmpeg's CPU seconds for a run with these arguments.
std::optional<double> cpuSecondsOf(const QStringList &arguments)
{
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
        std::fprintf(stderr, "bench: ffmpeg failed\n"); // its arguments may carry a camera password
        return std::nullopt;
    }
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The quickest of a few runs decoding `pictures` pictures of the file.
std::optional<double> quickestDecode(const QString &file, int pictures)
{
    // The loop's time stamps start over each time, which the null output reports as errors: only a
    // fatal one counts here.
    std::optional<double> quickest;
    for (int run = 0; run < kRuns; ++run) {
        const auto cpu = cpuSecondsOf({"ffmpeg", "-nostdin", "-v", "fatal", "-threads", "1", "-stream_loop", "-1", "-i",
                                       file, "-an", "-frames:v", QString::number(pictures), "-f", "null", "-"});
        if (!cpu)
            return std::nullopt;
        quickest = quickest ? std::min(*quickest, *cpu) : *cpu;
    }
    return quickest;
}

} // namespace

std::optional<double> ffmpegDecodeOnly(const QString &file, int pictures)
{
    const int half = pictures / 2;
    const auto all = quickestDecode(file, pictures);
    const auto some = quickestDecode(file, half);
    if (!all || !some || pictures - half < 1)
        return std::nullopt;
    return (*all - *some) / (pictures - half);
}

bool recordStream(const QString &url, double seconds, const QString &file)
{
    return cpuSecondsOf({"ffmpeg", "-nostdin", "-v", "error", "-y", "-rtsp_transport", "tcp", "-i", url, "-an", "-c",
                         "copy", "-t", QString::number(seconds), file})
        .has_value();
}