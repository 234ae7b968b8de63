// The alerts' chime, made from nothing but its notes: two soft bell tones falling a major third (E5 then C5),
// each a sine with two quiet overtones and a fast decay, as 16-bit mono PCM in a WAV file.
// Usage: chime OUTPUT.wav

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int rate = 22050;
constexpr double pi = 3.14159265358979323846;

struct Note
{
    double startSeconds;
    double hertz;
};

void addBell(std::vector<double> &out, const Note &note, double seconds)
{
    const auto first = std::size_t(note.startSeconds * rate);
    const auto count = std::size_t(seconds * rate);
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = double(i) / rate;
        const double attack = std::min(1.0, t / 0.008); // no click at the start
        const double decay = std::exp(-t * 5.5);
        const double tone = std::sin(2 * pi * note.hertz * t) + 0.30 * std::sin(2 * pi * 2 * note.hertz * t)
                            + 0.12 * std::sin(2 * pi * 3.01 * note.hertz * t);
        out[first + i] += 0.42 * attack * decay * tone;
    }
}

void put16(std::FILE *f, std::uint16_t v)
{
    std::fputc(v & 0xff, f);
    std::fputc(v >> 8, f);
}

void put32(std::FILE *f, std::uint32_t v)
{
    put16(f, std::uint16_t(v & 0xffff));
    put16(f, std::uint16_t(v >> 16));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.wav\n", argv[0]);
        return 2;
    }
    const double length = 1.3;
    std::vector<double> samples(std::size_t(length * rate), 0.0);
    addBell(samples, {0.0, 659.25}, 0.9);
    addBell(samples, {0.32, 523.25}, 0.98);
    // The last 30 ms fade out, so that the end is silent.
    const std::size_t fade = rate * 30 / 1000;
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= double(i) / fade;

    std::FILE *f = std::fopen(argv[1], "wb");
    if (!f) {
        std::perror(argv[1]);
        return 1;
    }
    const auto bytes = std::uint32_t(samples.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    put32(f, 36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    put32(f, 16);
    put16(f, 1); // PCM
    put16(f, 1); // mono
    put32(f, rate);
    put32(f, rate * 2);
    put16(f, 2);
    put16(f, 16);
    std::fwrite("data", 1, 4, f);
    put32(f, bytes);
    for (double s : samples)
        put16(f, std::uint16_t(std::int16_t(std::lround(std::clamp(s, -1.0, 1.0) * 32767))));
    const bool written = std::fflush(f) == 0 && !std::ferror(f);
    if (std::fclose(f) != 0 || !written) {
        std::fprintf(stderr, "%s: cannot write\n", argv[1]);
        return 1;
    }
    return 0;
}
