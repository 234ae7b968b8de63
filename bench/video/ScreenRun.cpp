#include "ScreenRun.h"

#include "camera/screens/CameraScreen.h"
#include "camsim/TimeStrip.h"
#include "ui/ImageView.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>

#include <sys/resource.h>

namespace {

constexpr int kWindowWidth = 414; // the program's window
constexpr int kWindowHeight = 736;
constexpr int kPollMs = 100; // how often the run looks whether it is over
constexpr int kFirstPictureMs = 20000; // opening a camera takes well under a second when all is well

// Milliseconds between the capture clock drawn into `image` and now; none when the strip is unreadable.
std::optional<double> lagMs(const QImage &image, int sourceWidth, int sourceHeight)
{
    if (image.isNull() || sourceWidth < 1 || sourceHeight < 1)
        return std::nullopt;
    // The strip is laid out on the source picture; a scaled picture is read at the scaled places.
    const auto captured = camsim::strip::read(sourceWidth, sourceHeight, [&](int x, int y) {
        return qGray(image.pixel(x * image.width() / sourceWidth, y * image.height() / sourceHeight));
    });
    if (!captured)
        return std::nullopt;
    const auto now = static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch());
    return double(static_cast<std::int32_t>(now - *captured));
}

} // namespace

double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

ScreenRun runScreen(camera::CameraScreen &screen, ui::ImageView &picture, double seconds, bool measureLag)
{
    ScreenRun run;
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(kWindowWidth, kWindowHeight);
    view.setSource(QUrl(QStringLiteral("qrc:/ui/qml/UiScreen.qml")));
    view.rootObject()->setProperty("screen", QVariant::fromValue<QObject *>(&screen));

    QElapsedTimer sinceFirst;
    double cpuAtFirst = 0;
    bool newPicture = false;
    QObject::connect(&picture, &ui::ImageView::imageChanged, &view, [&] {
        if (!picture.hasFrame())
            return;
        if (!sinceFirst.isValid()) {
            sinceFirst.start();
            cpuAtFirst = processCpuSeconds();
        } else {
            ++run.pictures;
        }
        newPicture = true;
    });
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
        if (!newPicture || !sinceFirst.isValid())
            return;
        newPicture = false;
        ++run.draws;
        if (!measureLag)
            return;
        // Pictures keep the camera's aspect, so the strip's cells scale with the picture.
        const QImage shown = picture.image().image();
        if (const auto lag = lagMs(shown, shown.width(), shown.height()))
            run.lags << ScreenRun::Lag{sinceFirst.elapsed() / 1000.0, *lag};
    });

    QEventLoop loop;
    QTimer poll;
    QElapsedTimer sinceStart;
    sinceStart.start();
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        const bool started = sinceFirst.isValid();
        run.ended = started && (!screen.video || screen.video->status().state != camera::StreamState::Live);
        if ((started && sinceFirst.elapsed() >= seconds * 1000) || run.ended
            || (!started && sinceStart.elapsed() > kFirstPictureMs))
            loop.quit();
    });
    poll.start(kPollMs);
    view.show();
    loop.exec();
    if (sinceFirst.isValid()) {
        run.cpuSeconds = processCpuSeconds() - cpuAtFirst;
        run.seconds = sinceFirst.elapsed() / 1000.0;
    }
    return run;
}
