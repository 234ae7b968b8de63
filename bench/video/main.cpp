// The camera benchmark: how fast a camera opens, then five figures on one camsim stream (1280 x 720, 25 pictures a second, a moving
// picture) in a window under Xvfb, each next to its reference run in the same command. Run by
// bench/run.sh (`make bench`); not a test.
#include "Measures.h"

#include "CamsimProcess.h"

#include "camera/LiveStream.h"
#include "camera/Register.h"
#include "camera/audio/AudioStreamer.h"
#include "camera/screens/Kamera.h"
#include "camera/screens/CameraChoices.h"
#include "camera/screens/Kamerak.h"
#include "core/AppState.h"
#include "shell/RendererChoice.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/Presenter.h"
#include "ui/Switch.h"
#include "ui/Toolkit.h"

#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>

#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

const QString kSize = QStringLiteral("1280x720");
const QSize kSource(1280, 720);
constexpr int kRate = 25;
constexpr int kWindowWidth = 414; // the program's window
constexpr int kWindowHeight = 736;
constexpr int kSettleMs = 3000; // opening reads ahead; figures start once the stream has settled
constexpr int kDeadlineMs = 20000;
constexpr int kStallMs = 2000;
constexpr int kOpens = 10;
constexpr int kFullViewCycles = 90;
// Camera 1 flashes and beeps (mu-law sound); camera 2 has the same picture without sound.
constexpr int kSoundCamera = 1;
constexpr int kSilentCamera = 2;

struct Shown
{
    double cpuPerSecond = 0;
    QList<double> lagsMs;
};

// The program's window, hosting one screen and the screens it presents; one for the whole run, as the
// toolkit's singletons serve one QML engine.
class Window
{
public:
    Window()
    {
        view_.setResizeMode(QQuickView::SizeRootObjectToView);
        view_.resize(kWindowWidth, kWindowHeight);
        view_.setSource(QUrl::fromLocalFile(OTTHON_SOURCE_DIR "/bench/video/Host.qml"));
        view_.show();
    }
    void host(ui::Screen *screen)
    {
        ui::Presenter::shared().dismissAll();
        view_.rootObject()->setProperty("screen", QVariant::fromValue<QObject *>(screen));
    }
    QQuickView &view() { return view_; }

private:
    QQuickView view_;
};

std::unique_ptr<camera::Kamerak> cameraPage(int camera)
{
    camera::CameraChoices::setFile({}); // opens on its first switch, whatever was chosen before
    core::AppState::shared().cameraUrls[camera::Kamerak::cameraOfSwitch[camera::Kamerak::firstSwitch - 1]] =
        CamsimProcess::url(camera);
    std::unique_ptr<camera::Kamerak> page(qobject_cast<camera::Kamerak *>(ui::Layout::shared().instantiate("Kamerak")));
    page->loadViewIfNeeded();
    return page;
}

bool waitFor(const std::function<bool()> &done, int ms = kDeadlineMs)
{
    return QTest::qWaitFor(done, ms);
}

// Lets `picture` be drawn for `ms`, noting the lag of every picture drawn and the process's CPU.
Shown measureShown(Window &window, ui::ImageView &picture, int ms, FlashesAndBeeps *flashes = nullptr)
{
    Shown shown;
    bool fresh = false;
    const auto a = QObject::connect(&picture, &ui::ImageView::imageChanged, [&] { fresh = picture.hasFrame(); });
    const auto b = QObject::connect(&window.view(), &QQuickWindow::frameSwapped, [&] {
        if (!fresh)
            return;
        fresh = false;
        // The full view's pictures come turned a quarter turn clockwise: read them upright.
        QImage image = picture.image().image();
        if (image.height() > image.width())
            image = image.transformed(QTransform().rotate(-90));
        if (const auto lag = captureLagMs(image, kSource))
            shown.lagsMs << *lag;
        if (flashes)
            flashes->pictureDrawn(image);
    });
    const double cpuBefore = cpuSecondsOf(QCoreApplication::applicationPid()).value_or(0);
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(ms);
    shown.cpuPerSecond = (cpuSecondsOf(QCoreApplication::applicationPid()).value_or(0) - cpuBefore)
                         / (clock.elapsed() / 1000.0);
    QObject::disconnect(a);
    QObject::disconnect(b);
    return shown;
}

// The camera's URL carries its password, so it goes to ffplay in an owner-only file (a one-entry
// concat list), never on a command line that every user of the machine can read.
QString privateInputList(const QTemporaryDir &dir, int camera, const QByteArray &moreOptions = {})
{
    const QString path = dir.filePath(QStringLiteral("camera.ffconcat"));
    QFile list(path);
    const QByteArray text = "ffconcat version 1.0\nfile '" + CamsimProcess::url(camera).toUtf8()
                            + "'\noption rtsp_transport tcp\n" + moreOptions;
    if (!list.open(QIODevice::WriteOnly) || !list.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || list.write(text) != text.size() || !list.flush())
        return {};
    return path;
}

// ffplay showing camera `camera` in a window of `size`: its CPU a second once settled; none on failure.
std::optional<double> ffplayCpuPerSecond(int camera, QSize size, int ms)
{
    const QTemporaryDir dir;
    const QString input = dir.isValid() ? privateInputList(dir, camera) : QString();
    if (input.isEmpty())
        return std::nullopt;
    QProcess ffplay;
    ffplay.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ffplay.start("ffplay", {"-loglevel", "error", "-an", "-x", QString::number(size.width()), "-y",
                            QString::number(size.height()), "-f", "concat", "-safe", "0", "-protocol_whitelist",
                            "file,rtsp,rtp,tcp,udp", "-i", input});
    if (!ffplay.waitForStarted())
        return std::nullopt;
    QTest::qWait(kSettleMs);
    const auto before = cpuSecondsOf(ffplay.processId());
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(ms);
    const auto after = cpuSecondsOf(ffplay.processId());
    ffplay.kill();
    ffplay.waitForFinished();
    if (!before || !after)
        return std::nullopt;
    return (*after - *before) / (clock.elapsed() / 1000.0);
}

// ffmpeg's own time from its start to its first picture of camera `camera` decoded (the process ends
// there), with its default stream analysis or with the least; none on failure.
std::optional<double> ffmpegFirstPictureMs(int camera, bool minimalProbing)
{
    const QTemporaryDir dir;
    const QByteArray probing = minimalProbing ? "option probesize 32\noption analyzeduration 0\n" : "";
    const QString input = dir.isValid() ? privateInputList(dir, camera, probing) : QString();
    if (input.isEmpty())
        return std::nullopt;
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    ffmpeg.start("ffmpeg", {"-loglevel", "error", "-f", "concat", "-safe", "0", "-protocol_whitelist",
                            "file,rtsp,rtp,tcp,udp", "-i", input, "-frames:v", "1", "-f", "null", "-"});
    if (!ffmpeg.waitForFinished(kDeadlineMs) || ffmpeg.exitCode() != 0)
        return std::nullopt;
    return clock.nsecsElapsed() / 1e6;
}

// From making the camera page (as the outdoor page's button does) to its first live picture drawn in the
// window, `opens` times, each after the last one's camera session has ended; empty on failure.
QList<double> tapToLivePictureMs(Window &window, int camera, int opens)
{
    QList<double> times;
    for (int i = 0; i < opens; ++i) {
        QElapsedTimer clock;
        clock.start();
        auto page = cameraPage(camera);
        window.host(page.get());
        bool fresh = false;
        bool drawn = false;
        const auto a = QObject::connect(page->VideoImage1(), &ui::ImageView::imageChanged,
                                        [&] { fresh = page->showsLivePicture(); });
        const auto b = QObject::connect(&window.view(), &QQuickWindow::frameSwapped, [&] { drawn = drawn || fresh; });
        const bool shown = waitFor([&] { return drawn; });
        times << clock.nsecsElapsed() / 1e6;
        QObject::disconnect(a);
        QObject::disconnect(b);
        window.host(nullptr);
        page.reset();
        if (!shown || !waitFor([] { return camera::LiveStream::endingThreads() == 0; }))
            return {};
    }
    return times;
}

// The camera page's resident memory once settled, and after `cycles` openings and closings of the full
// view (each until its picture is on screen); none on failure.
std::optional<std::pair<double, double>> memoryOverFullViews(Window &window, int camera, int cycles)
{
    auto page = cameraPage(camera);
    window.host(page.get());
    if (!waitFor([&] { return page->showsLivePicture(); })) {
        std::fprintf(stderr, "bench: the camera page showed no live picture\n");
        return std::nullopt;
    }
    QTest::qWait(kSettleMs);
    const auto before = residentMegabytes();
    const QPointF centre(camera::Kamerak::pictureWidth / 2.0, camera::Kamerak::pictureHeight / 2.0);
    for (int i = 0; i < cycles; ++i) {
        page->VideoImage1()->touchBegan(centre);
        page->VideoImage1()->touchEnded(centre, true);
        QPointer<camera::Kamera> full = qobject_cast<camera::Kamera *>(page->presentedScreen());
        if (!full || !waitFor([&] { return full->showsLivePicture(); })) {
            std::fprintf(stderr, "bench: full view %d showed no live picture\n", i + 1);
            return std::nullopt;
        }
        full->Close();
        if (!waitFor([&] { return !full; })) {
            std::fprintf(stderr, "bench: full view %d did not end\n", i + 1);
            return std::nullopt;
        }
    }
    QTest::qWait(kSettleMs);
    const auto after = residentMegabytes();
    window.host(nullptr);
    if (!before || !after)
        return std::nullopt;
    return std::pair{*before, *after};
}

void printOpens(const char *what, const QList<double> &times)
{
    if (times.isEmpty()) {
        std::printf("%-44s failed\n", what);
        return;
    }
    const double median = percentile(times, 0.5);
    const double most = *std::max_element(times.begin(), times.end());
    std::printf("%-44s median %4.0f ms, max %4.0f ms (%lld opens)   (target median at most 400, max 600: %s)\n", what,
                median, most, static_cast<long long>(times.size()), median <= 400 && most <= 600 ? "met" : "NOT met");
}

void printFirstPicture(const char *what, std::optional<double> ms)
{
    if (ms)
        std::printf("%-44s %4.0f ms (its process start included)\n", what, *ms);
    else
        std::printf("%-44s failed\n", what);
}

void printCpu(const char *what, double ours, std::optional<double> reference)
{
    if (!reference || *reference <= 0) {
        std::printf("%-44s %6.1f %%   ffplay failed\n", what, 100 * ours);
        return;
    }
    std::printf("%-44s %6.1f %%   ffplay %6.1f %%   ratio %.2f (target at most 0.5)\n", what, 100 * ours,
                100 * *reference, ours / *reference);
}

void printLag(const char *what, const QList<double> &lags, const QList<double> &reference)
{
    std::printf("%-44s p95 %5.0f ms (%lld pictures)   reader alone p95 %5.0f ms   (target at most 120 ms)\n", what,
                percentile(lags, 0.95), static_cast<long long>(lags.size()), percentile(reference, 0.95));
}

// The lag of pictures as the stream's thread hands them out, without a window: what the window adds to.
QList<double> readerAloneLags(int ms)
{
    camera::LiveStream stream(CamsimProcess::url(kSilentCamera), true, QSize(camera::Kamerak::pictureWidth,
                                                                               camera::Kamerak::pictureHeight));
    waitFor([&] { return stream.status().state == camera::StreamState::Live; });
    QTest::qWait(kSettleMs);
    QList<double> lags;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        if (const auto lag = captureLagMs(stream.takePicture(), kSource))
            lags << *lag;
        QTest::qWait(5);
    }
    return lags;
}

// A camera that takes connections and never answers.
struct SilentCamera
{
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    SilentCamera()
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(fd, reinterpret_cast<sockaddr *>(&address), length) == 0 && ::listen(fd, 8) == 0
            && ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
            port = ntohs(address.sin_port);
    }
    ~SilentCamera() { ::close(fd); }
};

// The window thread's longest pause while cameras open, stall and never answer, against an idle window.
void windowBusy(Window &window, CamsimProcess &camsim, int seconds)
{
    TickGaps gaps;
    QTest::qWait(seconds * 1000);
    const double idle = gaps.longestMs();

    auto page = cameraPage(kSilentCamera);
    window.host(page.get());
    gaps.restart();
    waitFor([&] { return page->showsPicture(); });
    QTest::qWait(1000);
    const double opening = gaps.longestMs();

    gaps.restart();
    camsim.pause();
    QTest::qWait(kStallMs);
    camsim.resume();
    QTest::qWait(1000);
    const double stall = gaps.longestMs();

    SilentCamera silent;
    core::AppState::shared().cameraUrls[camera::Kamerak::cameraOfSwitch[0]] =
        QString("rtsp://nuvra:pw@127.0.0.1:%1/Streaming/Channels/2").arg(silent.port);
    gaps.restart();
    page->SW1()->toggleByUser();
    waitFor([&] { return page->video() && page->video()->status().state == camera::StreamState::Unreachable; });
    const double never = gaps.longestMs();
    window.host(nullptr);
    std::printf("%-44s open %4.0f ms, 2 s stall %4.0f ms, never answers %4.0f ms   idle window %4.0f ms"
                "   (target under 50 ms)\n",
                "window thread's longest pause", opening, stall, never, idle);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("CPU, window pauses, lag and sound offset of the camera screens");
    parser.addHelpOption();
    QCommandLineOption secondsOption("seconds", "how long each figure is measured (20)", "S", "20");
    parser.addOption(secondsOption);
    parser.process(app);
    const int seconds = parser.value(secondsOption).toInt();
    if (seconds <= 0) {
        std::fprintf(stderr, "bench: --seconds must be positive\n");
        return 2;
    }
    shell::chooseRenderer(app);
    ui::registerToolkit();
    camera::registerScreens();
    camera::installAudioPlayer();

    CamsimProcess camsim;
    if (!camsim.start({"--size", kSize, "--rate", QString::number(kRate), "--flash", "--audio", "mulaw,none,none,none",
                       "--shared"})) {
        std::fprintf(stderr, "bench: camsim did not start\n");
        return 1;
    }
    std::printf("camsim %s@%d with a moving picture, %s; each figure over %d s once settled\n\n", qPrintable(kSize),
                kRate, qPrintable(QGuiApplication::platformName()), seconds);
    const int ms = seconds * 1000;

    Window window;
    printFirstPicture("ffmpeg's first picture, default analysis", ffmpegFirstPictureMs(kSilentCamera, false));
    printFirstPicture("ffmpeg's first picture, least analysis", ffmpegFirstPictureMs(kSilentCamera, true));
    printOpens("tap to first live picture, camera idle", tapToLivePictureMs(window, kSilentCamera, kOpens));
    {
        // Another viewer keeps the camera sending: the page joins within a group of pictures.
        camera::LiveStream other(CamsimProcess::url(kSilentCamera), true, {});
        if (!waitFor([&] { return other.status().state == camera::StreamState::Live; }))
            return 1;
        printOpens("tap to first live picture, camera sending", tapToLivePictureMs(window, kSilentCamera, kOpens));
    }
    if (const auto memory = memoryOverFullViews(window, kSilentCamera, kFullViewCycles))
        std::printf("%-44s %5.0f MB, after %d full views %5.0f MB   (target at most 200 MB, +10 MB: %s)\n",
                    "resident memory, camera page", memory->first, kFullViewCycles, memory->second,
                    memory->first <= 200 && memory->second - memory->first <= 10 ? "met" : "NOT met");
    else
        std::printf("%-44s failed\n", "resident memory, camera page");
    std::printf("\n");

    const QList<double> alone = readerAloneLags(ms);
    Shown pageShown;
    Shown fullShown;
    {
        auto page = cameraPage(kSilentCamera);
        window.host(page.get());
        if (!waitFor([&] { return page->showsPicture(); }))
            return 1;
        QTest::qWait(kSettleMs);
        pageShown = measureShown(window, *page->VideoImage1(), ms);
        printCpu("whole-process CPU, camera page", pageShown.cpuPerSecond,
                 ffplayCpuPerSecond(kSilentCamera, {414, 362}, ms));

        const QPointF centre(camera::Kamerak::pictureWidth / 2.0, camera::Kamerak::pictureHeight / 2.0);
        page->VideoImage1()->touchBegan(centre);
        page->VideoImage1()->touchEnded(centre, true);
        auto *full = qobject_cast<camera::Kamera *>(page->presentedScreen());
        if (!full || !waitFor([&] { return full->showsPicture(); }))
            return 1;
        QTest::qWait(kSettleMs);
        fullShown = measureShown(window, *full->VideoImage(), ms);
        printCpu("whole-process CPU, full view", fullShown.cpuPerSecond,
                 ffplayCpuPerSecond(kSilentCamera, {736, 414}, ms));
        window.host(nullptr);
    }
    windowBusy(window, camsim, 3);
    printLag("capture to display, page", pageShown.lagsMs, alone);
    printLag("capture to display, full view", fullShown.lagsMs, alone);

    {
        FlashesAndBeeps flashes;
        auto page = cameraPage(kSoundCamera);
        window.host(page.get());
        if (!waitFor([&] { return page->showsLivePicture(); })) {
            std::fprintf(stderr, "bench: the sound camera showed no picture\n");
            return 1;
        }
        QTest::qWait(kSettleMs);
        measureShown(window, *page->VideoImage1(), ms, &flashes);
        window.host(nullptr);
        const QList<double> offsets = flashes.offsetsMs();
        QList<double> sizes;
        for (double offset : offsets)
            sizes << std::fabs(offset);
        std::printf("%-44s median %+5.0f ms, p95 of size %4.0f ms (%lld beeps)   camsim sends both at once (0 ms)"
                    "   (target at most 100 ms)\n",
                    "sound minus picture (beep heard - flash drawn)", percentile(offsets, 0.5),
                    percentile(sizes, 0.95), static_cast<long long>(offsets.size()));
    }
    return 0;
}
