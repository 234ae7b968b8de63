// The video benchmark: CPU per shown picture of the camera screens' whole path (read, decode, scale,
// image, draw) against ffmpeg's decode-only run of the same input, for a camsim camera and a local
// clip, on the page (414 x 362) and the full-screen view (source size); and the lag from a picture's
// capture clock (camsim's time strip) to its display. Run by bench/run.sh; not a test.
#include "FfmpegReference.h"
#include "ScreenRun.h"

#include "CamsimProcess.h"

#include "camera/Register.h"
#include "camera/screens/Kamera.h"
#include "camera/screens/Kamerak.h"
#include "core/AppState.h"
#include "ui/Layout.h"
#include "ui/Toolkit.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr int kRate = 25; // pictures a second, camera and clip alike
const QString kSize = QStringLiteral("1280x720");
constexpr int kClipDeadlineMs = 120000; // ffmpeg encodes the clip in seconds when all is well
constexpr double kRecordSeconds = 12; // of the camera's stream, for ffmpeg's own run on the same pictures
constexpr int kReferencePictures = 2000; // ffmpeg's runs last seconds: long enough for a steady figure

struct Input
{
    QString name;
    QString source; // a URL or a file
    QString referenceFile; // the same pictures in a file, for ffmpeg's own run
    int referencePictures;
    double seconds; // how long each screen runs on it
    bool live;
};

bool makeClip(const QString &path, double seconds)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedChannels);
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                  QString("testsrc2=size=%1:rate=%2").arg(kSize).arg(kRate), "-t", QString::number(seconds), "-c:v",
                  "libx264", "-preset", "veryfast", "-g", QString::number(kRate), "-pix_fmt", "yuv420p", path});
    return ffmpeg.waitForFinished(kClipDeadlineMs) && ffmpeg.exitStatus() == QProcess::NormalExit
           && ffmpeg.exitCode() == 0;
}

template <class T>
std::unique_ptr<T> instantiate(const QString &identifier)
{
    return std::unique_ptr<T>(qobject_cast<T *>(ui::Layout::shared().instantiate(identifier)));
}

ScreenRun runPage(const Input &input)
{
    core::AppState::shared().cameraUrls[camera::Kamerak::cameraOfSwitch[camera::Kamerak::firstSwitch - 1]] = input.source;
    auto page = instantiate<camera::Kamerak>(QStringLiteral("Kamerak"));
    page->loadViewIfNeeded();
    return runScreen(*page, *page->VideoImage1(), input.seconds, input.live);
}

ScreenRun runFullView(const Input &input)
{
    core::AppState::shared().selectedCameraUrl = input.source;
    auto view = instantiate<camera::Kamera>(QStringLiteral("Kamera"));
    view->loadViewIfNeeded();
    return runScreen(*view, *view->VideoImage(), input.seconds, input.live);
}

double percentile(QList<double> values, double fraction)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min<qsizetype>(values.size() - 1, qsizetype(fraction * double(values.size())))];
}

void printRow(const Input &input, const QString &screen, const ScreenRun &run, double referenceSeconds)
{
    const double path = run.pictures > 0 ? 1000 * run.cpuSeconds / run.pictures : 0;
    const double ffmpeg = 1000 * referenceSeconds;
    std::printf("%-22s %-20s %8d %7d %8.1f %12.2f %14.2f %7.2f\n", qPrintable(input.name), qPrintable(screen),
                run.pictures, run.draws, run.seconds > 0 ? run.pictures / run.seconds : 0, path, ffmpeg,
                ffmpeg > 0 ? path / ffmpeg : 0);
}

// Opening reads ahead, so the first pictures are as old as the connection; the reader then catches up.
constexpr double kSettleSeconds = 3.0;

void printLag(const QString &screen, const ScreenRun &run)
{
    QList<double> all;
    QList<double> settled;
    for (const ScreenRun::Lag &lag : run.lags) {
        all << lag.ms;
        if (lag.at >= kSettleSeconds)
            settled << lag.ms;
    }
    if (settled.isEmpty()) {
        std::printf("  %-20s no readable capture clock after %.0f s\n", qPrintable(screen), kSettleSeconds);
        return;
    }
    std::printf("  %-20s from %.0f s on: median %4.0f ms, 95th percentile %4.0f ms, max %4.0f ms (%lld pictures);"
                " with the first seconds: max %4.0f ms\n",
                qPrintable(screen), kSettleSeconds, percentile(settled, 0.5), percentile(settled, 0.95),
                percentile(settled, 1.0), static_cast<long long>(settled.size()),
                percentile(all, 1.0));
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("CPU per shown picture and display lag of the camera screens");
    parser.addHelpOption();
    QCommandLineOption liveSeconds("seconds", "how long each screen shows the camera (60)", "S", "60");
    QCommandLineOption clipSeconds("clip-seconds", "length of the local clip (12)", "S", "12");
    parser.addOptions({liveSeconds, clipSeconds});
    parser.process(app);
    const double live = parser.value(liveSeconds).toDouble();
    const double clip = parser.value(clipSeconds).toDouble();
    if (live <= 0 || clip <= 0) {
        std::fprintf(stderr, "bench: --seconds and --clip-seconds must be positive\n");
        return 2;
    }

    ui::registerToolkit();
    camera::registerScreens();
    QTemporaryDir dir;
    const QString clipPath = dir.filePath("clip.mp4");
    CamsimProcess camsim;
    const QString recording = dir.filePath("camera.mkv");
    if (!makeClip(clipPath, clip)
        || !camsim.start({"--size", kSize, "--rate", QString::number(kRate), "--audio", "none,none,none,none"})
        || !recordStream(CamsimProcess::url(4), kRecordSeconds, recording)) {
        std::fprintf(stderr, "bench: cannot make the clip, start camsim or record its stream\n");
        return 1;
    }
    const QList<Input> inputs{
        {"camsim " + kSize + "@25", CamsimProcess::url(4), recording, kReferencePictures, live, true},
        {"clip " + kSize + "@25", clipPath, clipPath, kReferencePictures, clip, false}};

    std::printf("CPU per shown picture: the camera screens' whole path in an offscreen window (software renderer)\n"
                "against ffmpeg's decode-only run of the same pictures (the camera's stream copied to a file) with\n"
                "one decoding thread, like the reader's; the quickest of three runs.\n\n");
    std::printf("%-22s %-20s %8s %7s %8s %12s %14s %7s\n", "input", "screen", "pictures", "drawn", "per s",
                "path ms/pic", "ffmpeg ms/pic", "ratio");
    QList<std::pair<QString, ScreenRun>> lags;
    for (const Input &input : inputs) {
        const auto reference = ffmpegDecodeOnly(input.referenceFile, input.referencePictures);
        if (!reference)
            return 1;
        const ScreenRun page = runPage(input);
        printRow(input, "page 414x362", page, *reference);
        const ScreenRun full = runFullView(input);
        printRow(input, "full view " + kSize, full, *reference);
        std::fflush(stdout);
        if (input.live)
            lags = {{"page 414x362", page}, {"full view " + kSize, full}};
    }
    std::printf("\nLag from a picture's capture clock to its display, camsim %s@%d:\n", qPrintable(kSize), kRate);
    for (const auto &[screen, run] : lags)
        printLag(screen, run);
    return 0;
}
