/*
 * Records screen and sound together and finds matching events in each. recordHeardAndSeen has
 * ffmpeg write the screen region and the monitor source into one temporary file, then extracts a
 * brightness series, the raw samples and the sound's start time. Rises in brightness become
 * flashes and loud windows after a quiet stretch become beeps, both in seconds on one clock.
 * offsetsMs pairs those two lists, while silentSpansMs works from the samples and their rate
 * alone.
 */
#include "HeardAndSeen.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kRate = 8000;
constexpr int kGrabRate = 50; // pictures a second grabbed from the screen
constexpr double kPairSeconds = 0.5;
constexpr double kBeepQuietSeconds = 0.2; // a beep starts after at least this much quiet
// A window this long holds a peak of the tone wherever it starts; a much shorter one could fall on
// a zero crossing and pass for silence.
constexpr double kEnvelopeSeconds = 0.005; // longer than two periods of camsim's 440 Hz tone
constexpr double kSilentSpanMs = 40;

// Runs a tool to its end; false (with its errors) when it fails.
bool runTool(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    // Blocks the calling thread for up to two minutes without running its event loop, unlike the
    // grab, which lets the window go on drawing.
    QProcess tool;
    tool.start(program, arguments);
    const bool ran = tool.waitForFinished(120000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    if (!ran)
        std::fprintf(stderr, "bench: %s failed: %s\n", qPrintable(program), tool.readAllStandardError().constData());
    if (output)
        *output = tool.readAllStandardOutput();
    return ran;
}

// Times where the region's mean brightness rises through the middle of its range; `series` holds one
// "time,brightness" line a picture.
QList<double> flashOnsets(const QByteArray &series)
{
    QList<std::pair<double, double>> points;
    for (const QByteArray &line : series.split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(',');
        bool timeOk = false;
        bool lumaOk = false;
        const double time = fields.value(0).toDouble(&timeOk);
        const double luma = fields.value(1).toDouble(&lumaOk);
        // Drops blank or incomplete lines: a missing field reads as an empty array, which does not
        // convert to a number.
        if (timeOk && lumaOk)
            points.append({time, luma});
    }
    QList<double> onsets;
    if (points.isEmpty())
        return onsets;
    const auto [low, high] = std::minmax_element(points.begin(), points.end(),
                                                 [](const auto &a, const auto &b) { return a.second < b.second; });
    // Taken from the series itself, so the region's absolute brightness does not matter: 16 to 236
    // gives 126. In an unchanging series nothing lies below the middle, so there are no onsets.
    const double middle = (low->second + high->second) / 2;
    for (qsizetype i = 1; i < points.size(); ++i) {
        // Needs a darker picture before it, so a flash already lit in the first picture is not
        // counted. At 50 pictures a second, onsets are resolved to 20 ms.
        if (points[i - 1].second < middle && points[i].second >= middle)
            onsets << points[i].first;
    }
    return onsets;
}

// The sound's loudness over windows of kEnvelopeSeconds (the largest sample's size).
std::vector<float> envelope(const std::vector<float> &sound, int window)
{
    std::vector<float> levels;
    // Leftover samples too few for a whole window are ignored. The window must be at least one
    // sample, as the loop advances by it.
    for (std::size_t at = 0; at + std::size_t(window) <= sound.size(); at += std::size_t(window)) {
        float most = 0;
        for (int i = 0; i < window; ++i)
            most = std::max(most, std::fabs(sound[at + std::size_t(i)]));
        levels.push_back(most);
    }
    return levels;
}

QList<double> beepOnsets(const HeardAndSeen &recording)
{
    const int window = int(kEnvelopeSeconds * recording.rate);
    const std::vector<float> levels = envelope(recording.sound, window);
    QList<double> onsets;
    if (levels.empty())
        return onsets;
    // Relative to the loudest window, so the playback volume hardly matters: a peak of 0.8 makes
    // 0.2 loud. The 0.01 floor below keeps faint noise in a near-silent recording (peak up to
    // 0.04) from counting as beeps.
    const float loud = 0.25f * *std::max_element(levels.begin(), levels.end());
    const int quietWindows = int(kBeepQuietSeconds / kEnvelopeSeconds);
    // Starts as if enough quiet had passed, so sound in the very first window counts as an onset.
    int quiet = quietWindows;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] >= loud && loud > 0.01f) {
            // Quiet must last 0.2 / 0.005 = 40 windows, so a short dip within a beep does not
            // start another one. At 8000 Hz a window is 40 samples, which puts window 100 at 0.5 s
            // after soundStart.
            if (quiet >= quietWindows)
                onsets << recording.soundStart + double(i) * window / recording.rate;
            quiet = 0;
        } else {
            ++quiet;
        }
    }
    return onsets;
}

std::vector<float> readSamples(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    std::vector<float> samples(std::size_t(bytes.size() / 2));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        qint16 sample = 0;
        // Copies the bytes in the machine's own order, which must be little-endian to match the
        // s16le output.
        std::memcpy(&sample, bytes.constData() + 2 * i, sizeof sample);
        samples[i] = float(sample) / 32768.0f;
    }
    return samples;
}

} // namespace

QList<double> HeardAndSeen::offsetsMs() const
{
    QList<double> offsets;
    for (double beep : beeps) {
        const auto nearest = std::min_element(flashes.begin(), flashes.end(), [beep](double a, double b) {
            return std::fabs(a - beep) < std::fabs(b - beep);
        });
        // Positive means the sound came after the picture: a beep at 12.08 s and a flash at 12.00
        // s give 80. Beeps without a flash close enough are left out, so the result can be shorter
        // than beeps.
        if (nearest != flashes.end() && std::fabs(*nearest - beep) <= kPairSeconds)
            offsets << 1000 * (beep - *nearest);
    }
    return offsets;
}

// Between the tone's first and last loud moment, spans below a quarter of its usual level.
QList<double> HeardAndSeen::silentSpansMs() const
{
    const int window = int(kEnvelopeSeconds * rate);
    const std::vector<float> levels = envelope(sound, window);
    QList<double> spans;
    if (levels.empty())
        return spans;
    // The median stands for the tone's usual level, so the tone must fill more than half of the
    // recording. nth_element reorders its input, hence the copy; levels must stay in time order
    // for the scan below.
    std::vector<float> sorted = levels;
    std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(sorted.size() / 2), sorted.end());
    const float quiet = 0.25f * sorted[sorted.size() / 2];
    const auto first = std::find_if(levels.begin(), levels.end(), [quiet](float l) { return l >= quiet; });
    // base() points just past the last loud window, so the scan ends on a loud one and each silent
    // run is closed inside the loop.
    const auto last = std::find_if(levels.rbegin(), levels.rend(), [quiet](float l) { return l >= quiet; }).base();
    int run = 0;
    for (auto it = first; it < last; ++it) {
        if (*it < quiet) {
            ++run;
            continue;
        }
        // Eight windows of 5 ms are the shortest run reported; a run of seven (35 ms) is dropped.
        if (run * kEnvelopeSeconds * 1000 >= kSilentSpanMs)
            spans << run * kEnvelopeSeconds * 1000;
        run = 0;
    }
    return spans;
}

std::optional<HeardAndSeen> recordHeardAndSeen(QRect region, const QString &monitor, int seconds)
{
    // The folder and its files are deleted on return, so everything needed must be read into
    // memory before then.
    const QTemporaryDir dir;
    const QString av = dir.filePath(QStringLiteral("av.nut"));
    const QString duration = QString::number(seconds);
    QProcess grab;
    grab.setStandardOutputFile(QProcess::nullDevice());
    // Both inputs go through one ffmpeg, and -copyts keeps their capture times instead of shifting
    // them to zero; the offsets depend on that. ffv1 and PCM are lossless, so encoding alters
    // neither brightness nor samples.
    grab.start("ffmpeg", {"-loglevel", "error", "-y", "-thread_queue_size", "512", "-t", duration, "-f", "x11grab",
                          "-framerate", QString::number(kGrabRate), "-video_size",
                          QStringLiteral("%1x%2").arg(region.width()).arg(region.height()), "-i",
                          QStringLiteral("%1+%2,%3").arg(qEnvironmentVariable("DISPLAY")).arg(region.x()).arg(region.y()),
                          "-thread_queue_size", "512", "-t", duration, "-f", "pulse", "-sample_rate",
                          QString::number(kRate), "-channels", "1", "-i", monitor, "-copyts", "-map", "0:v", "-c:v",
                          "ffv1", "-map", "1:a", "-c:a", "pcm_s16le", av});
    // The window draws on while the grab runs.
    if (!QTest::qWaitFor([&] { return grab.state() == QProcess::NotRunning; }, (seconds + 20) * 1000)
        || grab.exitCode() != 0) {
        std::fprintf(stderr, "bench: grabbing screen and sound failed: %s\n", grab.readAllStandardError().constData());
        // Matters when the wait ran out, 20 s beyond the recording's length, with ffmpeg still
        // running.
        grab.kill();
        return std::nullopt;
    }
    // The variable's value is a prefix, not a folder: "/tmp/run-" gives
    // /tmp/run-<milliseconds>.nut, and a folder needs its closing slash. The time keeps successive
    // recordings apart.
    if (!qEnvironmentVariableIsEmpty("BENCH_KEEP")) // see bench/run.sh
        QFile::copy(av, qEnvironmentVariable("BENCH_KEEP") + QString::number(QDateTime::currentMSecsSinceEpoch()) + ".nut");
    const QString raw = dir.filePath(QStringLiteral("sound.raw"));
    QByteArray luma;
    QByteArray start;
    // ffprobe gives each picture's wall-clock time in full (ffmpeg's own print rounds it to 6 digits).
    if (!runTool("ffprobe", {"-v", "error", "-f", "lavfi", "-i", "movie=" + av + ",signalstats", "-show_entries",
                             "frame=pts_time:frame_tags=lavfi.signalstats.YAVG", "-of", "csv=p=0"},
                 &luma)
        || !runTool("ffmpeg", {"-loglevel", "error", "-i", av, "-map", "0:a", "-f", "s16le", "-ac", "1", "-ar",
                               QString::number(kRate), "-y", raw})
        || !runTool("ffprobe", {"-v", "error", "-select_streams", "a:0", "-show_entries", "stream=start_time", "-of",
                                "csv=p=0", av},
                    &start))
        return std::nullopt;
    HeardAndSeen recording;
    recording.flashes = flashOnsets(luma);
    recording.sound = readSamples(raw);
    recording.rate = kRate;
    // Raw samples carry no time stamps, so the stream's start time is what places them on the
    // clock of the flashes.
    recording.soundStart = start.trimmed().toDouble();
    // Comes last because beepOnsets reads the sound, rate and soundStart set above.
    recording.beeps = beepOnsets(recording);
    return recording;
}
