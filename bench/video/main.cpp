// The camera benchmark: how fast a camera opens, memory, CPU, the window thread's pauses and lag on camsim's
// streams (1280 x 720, 25 pictures a second, a moving picture) in a window under Xvfb, and the sound as
// heard against the picture as seen for each sound codec; each figure next to its reference run in the
// same command. Run by bench/run.sh (`make bench`); not a test.
#include "BareWindow.h"
#include "HeardAndSeen.h"
#include "Measures.h"
#include "Table.h"

#include "CamsimProcess.h"
#include "PulseServer.h"
#include "ResidentMemory.h"
#include "ScreenWindow.h"

#include "camera/LiveStream.h"
#include "camera/PacketRing.h"
#include "camera/Recording.h"
#include "camera/Snapshot.h"
#include "camera/screens/Keeper.h"
#include "ui/Button.h"
#include "camera/screens/Register.h"
#include "camera/SoundOutput.h"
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

#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QImageWriter>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numeric>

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
constexpr int kBareWindowMs = 5000;
// Camera 2 has no sound; cameras 1, 3 and 4 send mu-law, AAC and MP3. All flash and beep once a second
// (camsim sends both at once), or send a steady tone while silences are counted.
constexpr int kSilentCamera = 2;
const QString kCamsimAudio = QStringLiteral("mulaw,none,aac,mp3");
struct SoundCamera
{
    const char *codec;
    int camera;
};
const QList<SoundCamera> kSoundCameras{{"mu-law", 1}, {"AAC", 3}, {"MP3", 4}};
constexpr int kFlashes = 20;
constexpr int kToneSeconds = 10;
// Where the camera page's picture, and the reference player's window, lie on the screen.
const QRect kPictureRegion(0, 0, 414, 362);

struct Shown
{
    double cpuPerSecond = 0;
    double picturesPerSecond = 0;      // new pictures drawn in the window
    double windowWakeUpsPerSecond = 0; // the window thread's context switches
    QSize pictureSize;                 // the first picture's as drawn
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
        view_.setPosition(0, 0); // the sound's measure grabs the picture there
        view_.setSource(QUrl::fromLocalFile(OTTHON_SOURCE_DIR "/bench/video/Host.qml"));
        view_.show();
    }
    void host(ui::Screen *screen)
    {
        ui::Presenter::shared().dismissAll();
        if (!hostScreen(view_.rootObject(), screen))
            qFatal("bench: the window's host took no screen");
        // What the window let go of (layouts, dismissed screens) goes now, before the caller deletes the old
        // screen at once (the program deletes its screens later, after their layouts).
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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

// Runs the event loop for `ms` as the program's own runs: asleep until something happens (a test's
// wait wakes every 10 ms, which would count as the program's CPU).
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Lets `pictures` be drawn for `ms`, noting the lag of every picture of the first drawn, the process's CPU,
// the new pictures drawn and how often the window thread (the process's first) woke.
Shown measureShown(Window &window, const QList<ui::ImageView *> &pictures, int ms)
{
    Shown shown;
    int drawn = 0;
    QList<bool> fresh(pictures.size(), false);
    QList<QMetaObject::Connection> connections;
    for (qsizetype i = 0; i < pictures.size(); ++i)
        connections << QObject::connect(pictures[i], &ui::ImageView::imageChanged,
                                        [&, i] { fresh[i] = pictures[i]->hasFrame(); });
    connections << QObject::connect(&window.view(), &QQuickWindow::frameSwapped, [&] {
        drawn += int(fresh.count(true));
        const bool firstIsNew = fresh[0];
        fresh.fill(false);
        if (!firstIsNew)
            return;
        // The full view's pictures come turned a quarter turn clockwise.
        const QImage image = pictures[0]->image().image();
        shown.pictureSize = image.size();
        if (const auto lag = captureLagMs(image, kSource, image.height() > image.width()))
            shown.lagsMs << *lag;
    });
    const qint64 pid = QCoreApplication::applicationPid();
    const double cpuBefore = cpuSecondsOf(pid).value_or(0);
    const qint64 switchesBefore = contextSwitchesOf(pid, pid).value_or(0);
    QElapsedTimer clock;
    clock.start();
    runFor(ms);
    const double seconds = clock.elapsed() / 1000.0;
    shown.cpuPerSecond = (cpuSecondsOf(pid).value_or(0) - cpuBefore) / seconds;
    shown.windowWakeUpsPerSecond = double(contextSwitchesOf(pid, pid).value_or(0) - switchesBefore) / seconds;
    shown.picturesPerSecond = drawn / seconds;
    for (const auto &connection : connections)
        QObject::disconnect(connection);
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

// ffplay showing camera `camera` at the screen's top left corner in a window of `size`, with its sound or
// without; none when it does not start.
std::unique_ptr<QProcess> startFfplay(const QTemporaryDir &dir, int camera, QSize size, bool sound)
{
    const QString input = privateInputList(dir, camera);
    if (input.isEmpty())
        return nullptr;
    auto ffplay = std::make_unique<QProcess>();
    ffplay->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{"-loglevel", "error", "-left", "0", "-top", "0", "-x", QString::number(size.width()),
                          "-y", QString::number(size.height()), "-f", "concat", "-safe", "0", "-protocol_whitelist",
                          "file,rtsp,rtp,tcp,udp", "-i", input};
    if (!sound)
        arguments.prepend("-an");
    ffplay->start("ffplay", arguments);
    if (!ffplay->waitForStarted())
        return nullptr;
    return ffplay;
}

void endProcess(QProcess &ffplay)
{
    ffplay.kill();
    ffplay.waitForFinished();
}

// The floor of showing a camera: ffmpeg decoding its pictures on one thread and throwing them away; with
// a `scaled` size, also turning each into a picture of that size in the window's pixel format, as a
// screen without a GPU must.
std::unique_ptr<QProcess> startBareDecode(const QTemporaryDir &dir, int camera, QSize scaled = {})
{
    const QString input = privateInputList(dir, camera);
    if (input.isEmpty())
        return nullptr;
    auto ffmpeg = std::make_unique<QProcess>();
    ffmpeg->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{"-loglevel", "error", "-threads", "1", "-f", "concat", "-safe", "0", "-protocol_whitelist",
                          "file,rtsp,rtp,tcp,udp", "-i", input, "-an"};
    if (!scaled.isEmpty())
        arguments << "-filter_threads" << "1" << "-sws_flags" << "fast_bilinear" << "-vf"
                  << QString("scale=%1:%2,format=bgra").arg(scaled.width()).arg(scaled.height());
    ffmpeg->start("ffmpeg", arguments << "-f" << "null" << "-");
    if (!ffmpeg->waitForStarted())
        return nullptr;
    return ffmpeg;
}

using Start = std::function<std::unique_ptr<QProcess>(const QTemporaryDir &dir, int camera)>;

// A reference program (`start`) on each of `cameras` at once: their CPU a second together once settled;
// none on failure.
std::optional<double> referenceCpuPerSecond(const Start &start, const QList<int> &cameras, int ms)
{
    std::vector<std::unique_ptr<QTemporaryDir>> dirs;
    std::vector<std::unique_ptr<QProcess>> players;
    for (int camera : cameras) {
        dirs.push_back(std::make_unique<QTemporaryDir>());
        players.push_back(start(*dirs.back(), camera));
        if (!players.back())
            return std::nullopt;
    }
    QTest::qWait(kSettleMs);
    const auto total = [&]() -> std::optional<double> {
        double seconds = 0;
        for (const auto &player : players) {
            const auto used = cpuSecondsOf(player->processId());
            if (!used)
                return std::nullopt;
            seconds += *used;
        }
        return seconds;
    };
    const auto before = total();
    QElapsedTimer clock;
    clock.start();
    runFor(ms);
    const auto after = total();
    for (const auto &player : players)
        endProcess(*player);
    if (!before || !after)
        return std::nullopt;
    return (*after - *before) / (clock.elapsed() / 1000.0);
}

// ffplay showing each of `cameras` in a window of `size` at once, without sound.
std::optional<double> ffplayCpuPerSecond(const QList<int> &cameras, QSize size, int ms)
{
    return referenceCpuPerSecond(
        [size](const QTemporaryDir &dir, int camera) { return startFfplay(dir, camera, size, false); }, cameras, ms);
}

std::optional<double> bareDecodeCpuPerSecond(const QList<int> &cameras, int ms, QSize scaled = {})
{
    return referenceCpuPerSecond(
        [scaled](const QTemporaryDir &dir, int camera) { return startBareDecode(dir, camera, scaled); }, cameras, ms);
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

QString millis(double value) { return QString::asprintf("%.0f ms", value); }
QString percent(double value) { return QString::asprintf("%.1f %%", 100 * value); }

void printOpens(const QString &what, const QList<double> &times)
{
    const QString target = QStringLiteral("median at most 400, max 600");
    if (times.isEmpty())
        return table().failed(what, target);
    const double median = percentile(times, 0.5);
    const double most = *std::max_element(times.begin(), times.end());
    table().add({what, QString::asprintf("median %.0f ms, max %.0f ms (%lld opens)", median, most,
                                         static_cast<long long>(times.size())),
                 {}, target, median <= 400 && most <= 600});
}

// ffmpeg's first picture: the reference of the opens below it.
void printFirstPicture(const QString &what, std::optional<double> time)
{
    if (!time)
        return table().failed(what);
    table().add({what, millis(*time) + " (its process start included)", {}, {}, {}});
}

// The window thread's wake-ups beside the pictures it drew, and beside a bare window drawing as many
// pictures of that size on the same display.
void printWakeUps(const Shown &ours)
{
    const BareWakeUps bare =
        bareWindowWakeUps(ours.pictureSize, std::max(1, int(std::lround(ours.picturesPerSecond))), kBareWindowMs);
    table().add({"  window thread's wake-ups",
                 QString::asprintf("%.1f a second for %.1f new pictures", ours.windowWakeUpsPerSecond,
                                   ours.picturesPerSecond),
                 QString::asprintf("bare window: %.1f for %.1f pictures", bare.perSecond, bare.picturesPerSecond),
                 "at most pictures + 5", ours.windowWakeUpsPerSecond <= ours.picturesPerSecond + 5});
}

struct Floor
{
    std::optional<double> decode;
    std::optional<double> decodeAndScale; // to the picture's size
};

// The CPU of a screen showing pictures beside ffplay (and the bare decode, where given) in the same run,
// and the window thread's wake-ups beside the pictures it drew.
void printCpu(const QString &what, const Shown &ours, std::optional<double> ffplay, double ffplayTarget,
              const Floor &floor = {}, double bareTarget = 0)
{
    const QString ffplayGoal = QString::asprintf("at most %.2f of ffplay", ffplayTarget);
    if (!ffplay || *ffplay <= 0)
        table().failed(what + ": ffplay", ffplayGoal);
    else
        table().add({what, percent(ours.cpuPerSecond) + QString::asprintf(", %.2f of ffplay", ours.cpuPerSecond / *ffplay),
                     "ffplay " + percent(*ffplay), ffplayGoal, ours.cpuPerSecond / *ffplay <= ffplayTarget});
    if (bareTarget > 0) {
        const QString bareGoal = QString::asprintf("at most %.1f times the bare decode", bareTarget);
        const std::optional<double> bare = floor.decode;
        if (!bare || *bare <= 0)
            table().failed(what + ": bare decode", bareGoal);
        else
            table().add({"", QString::asprintf("%.2f times the bare decode", ours.cpuPerSecond / *bare),
                         "ffmpeg -threads 1 ... -f null: " + percent(*bare), bareGoal,
                         ours.cpuPerSecond / *bare <= bareTarget});
        if (const std::optional<double> scaled = floor.decodeAndScale; scaled && *scaled > 0)
            table().add({"", QString::asprintf("%.2f times decode and scale", ours.cpuPerSecond / *scaled),
                         "the same, scaled to the picture (bgra): " + percent(*scaled), {}, {}});
    }
    printWakeUps(ours);
}

void printLag(const QString &what, const QList<double> &lags, const QList<double> &reference)
{
    table().add({what, QString::asprintf("p95 %.0f ms (%lld pictures)", percentile(lags, 0.95),
                                         static_cast<long long>(lags.size())),
                 "reader alone p95 " + millis(percentile(reference, 0.95)), "at most 120 ms",
                 !lags.isEmpty() && percentile(lags, 0.95) <= 120});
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
    table().add({"window thread's longest pause",
                 QString::asprintf("open %.0f ms, 2 s stall %.0f ms, never answers %.0f ms", opening, stall, never),
                 "idle window " + millis(idle), "under 50 ms", std::max({opening, stall, never}) < 50});
}

// Screen and sound over `seconds` of camera `camera`: on the camera page, then with ffplay in its place.
std::pair<std::optional<HeardAndSeen>, std::optional<HeardAndSeen>> recordOursAndFfplay(Window &window, int camera,
                                                                                       int seconds)
{
    std::optional<HeardAndSeen> ours;
    {
        auto page = cameraPage(camera);
        window.host(page.get());
        if (waitFor([&] { return page->showsLivePicture(); })) {
            QTest::qWait(kSettleMs);
            ours = recordHeardAndSeen(kPictureRegion, PulseServer::monitor(), seconds);
        }
        window.host(nullptr);
    }
    std::optional<HeardAndSeen> reference;
    const QTemporaryDir dir;
    if (auto ffplay = startFfplay(dir, camera, kPictureRegion.size(), true)) {
        QTest::qWait(kSettleMs);
        reference = recordHeardAndSeen(kPictureRegion, PulseServer::monitor(), seconds);
        endProcess(*ffplay);
    }
    return {ours, reference};
}

// Sound against picture for one camera: on the camera page, then with ffplay, each over kFlashes flashes.
void soundAgainstPicture(Window &window, const SoundCamera &camera)
{
    const int seconds = kFlashes + 2;
    const auto [ours, reference] = recordOursAndFfplay(window, camera.camera, seconds);
    const auto figures = [](const std::optional<HeardAndSeen> &recording, double &p95) {
        const QList<double> offsets = recording ? recording->offsetsMs() : QList<double>();
        QList<double> sizes;
        for (double offset : offsets)
            sizes << std::fabs(offset);
        p95 = percentile(sizes, 0.95);
        return std::pair{percentile(offsets, 0.5), offsets.size()};
    };
    double oursP95 = 0;
    double ffplayP95 = 0;
    const auto [oursMedian, oursCount] = figures(ours, oursP95);
    const auto [ffplayMedian, ffplayCount] = figures(reference, ffplayP95);
    table().add({QStringLiteral("sound minus picture, %1").arg(camera.codec),
                 QString::asprintf("median %+.0f ms, p95 of size %.0f ms (%lld beeps)", oursMedian, oursP95,
                                   static_cast<long long>(oursCount)),
                 QString::asprintf("ffplay median %+.0f ms, p95 %.0f ms (%lld)", ffplayMedian, ffplayP95,
                                   static_cast<long long>(ffplayCount)),
                 "p95 at most 100 ms", oursCount >= kFlashes / 2 && oursP95 <= 100});
}

// Silent spans in a camera's steady tone over kToneSeconds, on the camera page and with ffplay.
void silencesInTone(Window &window, const SoundCamera &camera)
{
    const auto spans = [](const std::optional<HeardAndSeen> &recording, double &perTenSeconds) {
        const QList<double> found = recording ? recording->silentSpansMs() : QList<double>();
        const double seconds = recording ? recording->soundSeconds() : 0;
        perTenSeconds = seconds > 0 ? 10 * found.size() / seconds : 0;
        return std::accumulate(found.begin(), found.end(), 0.0) * (seconds > 0 ? 10 / seconds : 0);
    };
    const auto [ours, reference] = recordOursAndFfplay(window, camera.camera, kToneSeconds);
    double oursCount = 0;
    double ffplayCount = 0;
    const double oursMs = spans(ours, oursCount);
    const double ffplayMs = spans(reference, ffplayCount);
    table().add({QStringLiteral("silent spans in a tone, %1").arg(camera.codec),
                 QString::asprintf("%.1f spans, %.0f ms per 10 s", oursCount, oursMs),
                 QString::asprintf("ffplay %.1f spans, %.0f ms", ffplayCount, ffplayMs), "none",
                 ours && oursCount == 0});
}

int opensAndMemory(Window &window)
{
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
    const QString memoryTarget = QStringLiteral("at most 200 MB, +10 MB");
    if (const auto memory = memoryOverFullViews(window, kSilentCamera, kFullViewCycles))
        table().add({"resident memory, camera page",
                     QString::asprintf("%.0f MB, after %d full views %.0f MB", memory->first, kFullViewCycles,
                                       memory->second),
                     {}, memoryTarget, memory->first <= 200 && memory->second - memory->first <= 10});
    else
        table().failed("resident memory, camera page", memoryTarget);
    return 0;
}

// The grid of four: its CPU beside four ffplay windows of the tile's size at once.
void gridCpu(Window &window, int ms)
{
    auto page = cameraPage(kSilentCamera);
    for (int k = 1; k <= 4; ++k)
        core::AppState::shared().cameraUrls[camera::Kamerak::cameraOfSwitch[k - 1]] = CamsimProcess::url(k);
    window.host(page.get());
    page->gridSwitch()->toggleByUser();
    if (!waitFor([&] { return page->tilesShowPictures(); })) {
        table().failed("whole-process CPU, grid of four");
        window.host(nullptr);
        return;
    }
    QTest::qWait(kSettleMs);
    QList<ui::ImageView *> tiles;
    for (int k = 1; k <= 4; ++k)
        tiles << page->tile(k)->picture();
    const Shown shown = measureShown(window, tiles, ms);
    const QSize tile = camera::LiveStream::fitted(kSource, page->tileSize());
    window.host(nullptr);
    page.reset();
    printCpu("whole-process CPU, grid of four", shown, ffplayCpuPerSecond({1, 2, 3, 4}, tile, ms), 0.45);
}

int cpuAndLag(Window &window, CamsimProcess &camsim, int ms)
{
    const QList<double> alone = readerAloneLags(ms);
    Shown pageShown;
    Shown fullShown;
    {
        auto page = cameraPage(kSilentCamera);
        window.host(page.get());
        if (!waitFor([&] { return page->showsPicture(); }))
            return 1;
        QTest::qWait(kSettleMs);
        pageShown = measureShown(window, {page->VideoImage1()}, ms);
        const QSize picture = pageShown.pictureSize;
        printCpu("whole-process CPU, camera page", pageShown, ffplayCpuPerSecond({kSilentCamera}, {414, 362}, ms), 0.4,
                 {bareDecodeCpuPerSecond({kSilentCamera}, ms), bareDecodeCpuPerSecond({kSilentCamera}, ms, picture)},
                 1.3);

        const QPointF centre(camera::Kamerak::pictureWidth / 2.0, camera::Kamerak::pictureHeight / 2.0);
        page->VideoImage1()->touchBegan(centre);
        page->VideoImage1()->touchEnded(centre, true);
        auto *full = qobject_cast<camera::Kamera *>(page->presentedScreen());
        if (!full || !waitFor([&] { return full->showsPicture(); }))
            return 1;
        QTest::qWait(kSettleMs);
        fullShown = measureShown(window, {full->VideoImage()}, ms);
        printCpu("whole-process CPU, full view", fullShown, ffplayCpuPerSecond({kSilentCamera}, {736, 414}, ms), 0.4);
        window.host(nullptr);
    }
    gridCpu(window, ms);
    windowBusy(window, camsim, 3);
    printLag("capture to display, page", pageShown.lagsMs, alone);
    printLag("capture to display, full view", fullShown.lagsMs, alone);
    return 0;
}

// Milliseconds from the snapshot button's tap until its file is there, `times` times.
QList<double> tapToSnapshotMs(camera::Kamerak &page, const QString &folder, int times)
{
    QList<double> all;
    for (int i = 0; i < times; ++i) {
        const int before = int(QDir(folder).entryList(QDir::Files).size());
        QElapsedTimer clock;
        clock.start();
        emit page.snapshotButton()->tapped();
        if (!QTest::qWaitFor([&] { return QDir(folder).entryList(QDir::Files).size() > before; }, kDeadlineMs))
            return {};
        all << clock.nsecsElapsed() / 1e6;
        QTest::qWait(1100); // the next one a second later: another file name
    }
    return all;
}

// Its floor: the same picture's size written as JPEG by the same writer, in this process.
double jpegFloorMs(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QElapsedTimer clock;
    clock.start();
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(camera::snapshotQuality);
    writer.write(picture);
    return clock.nsecsElapsed() / 1e6;
}

struct Probed
{
    QString streams;
    double duration = 0;
};

Probed probeClip(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-show_entries", "stream=codec_name:format=duration", "-of", "csv=p=0", path});
    ffprobe.waitForFinished(30000);
    const QByteArray out = ffprobe.readAllStandardOutput();
    Probed probed;
    QStringList codecs;
    for (const QByteArray &line : out.split('\n')) {
        bool number = false;
        const double value = line.trimmed().toDouble(&number);
        if (number)
            probed.duration = value;
        else if (!line.trimmed().isEmpty())
            codecs << QString::fromUtf8(line.trimmed());
    }
    probed.streams = codecs.join(QLatin1Char('+'));
    return probed;
}

// What is kept of a camera: tap to snapshot file, the CPU a clip being written adds to the page, and
// the clip read back by FFmpeg's probe (its streams, its length, the seconds before the tap).
int keeping(Window &window, int ms)
{
    QTemporaryDir home;
    QDir().mkpath(home.filePath("config"));
    QFile dirs(home.filePath("config/user-dirs.dirs"));
    if (!dirs.open(QIODevice::WriteOnly))
        return 1;
    dirs.write(QString("XDG_PICTURES_DIR=\"%1\"\nXDG_VIDEOS_DIR=\"%2\"\n").arg(home.filePath("p"), home.filePath("v")).toUtf8());
    dirs.close();
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_CACHE_HOME", home.filePath("cache").toUtf8());
    constexpr int soundCamera = 3; // AAC
    auto page = cameraPage(soundCamera);
    window.host(page.get());
    if (!waitFor([&] { return page->showsLivePicture(); }))
        return 1;
    QElapsedTimer shownFor;
    shownFor.start();
    const QList<double> snapshots = tapToSnapshotMs(*page, home.filePath("p/otthon"), 5);
    const double floor = jpegFloorMs(kSource);
    if (snapshots.isEmpty())
        table().failed("tap to snapshot file", "at most 150 ms");
    else
        table().add({"tap to snapshot file",
                     QString::asprintf("median %.0f ms, worst %.0f ms", percentile(snapshots, 0.5),
                                       percentile(snapshots, 1.0)),
                     QString::asprintf("JPEG of %dx%d alone %.0f ms", kSource.width(), kSource.height(), floor),
                     "at most 150 ms", percentile(snapshots, 1.0) <= 150});
    const double bare = measureShown(window, {page->VideoImage1()}, ms).cpuPerSecond;
    runFor(std::max(0, int(camera::PacketRing::keptSeconds * 1000) + 1500 - int(shownFor.elapsed())));
    emit page->keeper()->recordButton()->tapped();
    QElapsedTimer after;
    after.start();
    const double recordingCpu = measureShown(window, {page->VideoImage1()}, ms).cpuPerSecond;
    std::shared_ptr<camera::Recording> clip = page->video()->recording();
    emit page->keeper()->recordButton()->tapped();
    const double asked = after.nsecsElapsed() / 1e9;
    if (!clip || !waitFor([&] { return clip->status().state != camera::Recording::State::Writing; })) {
        table().failed("recording");
        return 1;
    }
    table().add({"CPU a clip adds, camera page",
                 QString::asprintf("%s while recording: %+.1f %%", qPrintable(percent(recordingCpu)),
                                   100 * (recordingCpu / bare - 1)),
                 "page without a clip " + percent(bare), "at most +5 %", recordingCpu <= bare * 1.05});
    const camera::Recording::Status status = clip->status();
    const Probed probed = probeClip(clip->path());
    const double wanted = status.preRollSeconds + asked;
    table().add({"clip read back by ffprobe",
                 QString::asprintf("%s, %.2f s, %.2f s before the tap", qPrintable(probed.streams), probed.duration,
                                   status.preRollSeconds),
                 QString::asprintf("h264+aac, %.2f s asked", wanted), "within 0.5 s, 20 s before",
                 std::abs(probed.duration - wanted) <= 0.5 && status.preRollSeconds >= 19.5
                     && probed.streams == "h264+aac"});
    window.host(nullptr);
    return 0;
}

// Sound against picture for every sound codec, then silences in a steady tone (camsim started again).
bool sound(Window &window, std::unique_ptr<CamsimProcess> &camsim)
{
    for (const SoundCamera &camera : kSoundCameras)
        soundAgainstPicture(window, camera);
    camsim.reset();
    camsim = std::make_unique<CamsimProcess>();
    if (!camsim->start({"--size", kSize, "--rate", QString::number(kRate), "--audio", kCamsimAudio})) {
        std::fprintf(stderr, "bench: camsim did not start again\n");
        return false;
    }
    for (const SoundCamera &camera : kSoundCameras)
        silencesInTone(window, camera);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    shell::drawWhenAsked(); // as the program does
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Opening, memory, CPU, window pauses, lag and sound of the camera screens");
    parser.addHelpOption();
    QCommandLineOption secondsOption("seconds", "how long each CPU and lag figure is measured (20)", "S", "20");
    QCommandLineOption partsOption("parts", "which figures: any of opens, cpu, keep, sound (all)", "LIST",
                                   "opens,cpu,keep,sound");
    parser.addOption(secondsOption);
    parser.addOption(partsOption);
    parser.process(app);
    const int seconds = parser.value(secondsOption).toInt();
    const QStringList parts = parser.value(partsOption).split(QLatin1Char(','));
    if (seconds <= 0) {
        std::fprintf(stderr, "bench: --seconds must be positive\n");
        return 2;
    }
    // The sound is heard where a person hears it: at a sound server's output (its monitor).
    PulseServer pulse;
    if (!pulse.start() || !pulse.keepSinkRunning()) {
        std::fprintf(stderr, "bench: the sound server did not start\n");
        return 1;
    }
    shell::chooseRenderer(app);
    ui::registerToolkit();
    camera::registerScreens();
    camera::installAudioPlayer();

    auto camsim = std::make_unique<CamsimProcess>();
    if (!camsim->start({"--size", kSize, "--rate", QString::number(kRate), "--flash", "--audio", kCamsimAudio,
                        "--shared"})) {
        std::fprintf(stderr, "bench: camsim did not start\n");
        return 1;
    }
    std::printf("camsim %s@%d with a moving picture, %s; CPU and lag over %d s once settled\n\n", qPrintable(kSize),
                kRate, qPrintable(QGuiApplication::platformName()), seconds);
    const int ms = seconds * 1000;

    Window window;
    const bool done = (!parts.contains("opens") || opensAndMemory(window) == 0)
                      && (!parts.contains("cpu") || cpuAndLag(window, *camsim, ms) == 0)
                      && (!parts.contains("keep") || keeping(window, ms) == 0)
                      && (!parts.contains("sound") || sound(window, camsim));
    table().printAll();
    return done ? 0 : 1;
}
