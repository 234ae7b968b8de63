#include "ScreenTestSupport.h"

#include "camera/RTSPPlayer.h"
#include "camera/screens/CameraChoices.h"
#include "core/AppState.h"

#include <QTest>

namespace {

class CountedPlayer : public camera::AudioPlayer
{
public:
    explicit CountedPlayer(CountingPlayers &counts)
        : counts_(counts)
    {
        ++counts_.made;
        ++counts_.alive;
    }
    ~CountedPlayer() override { --counts_.alive; }
    void _startAudio() override { ++counts_.starts; }
    void _stopAudio() override { ++counts_.stops; }
    void packetQueued() override {}

private:
    CountingPlayers &counts_;
};

} // namespace

std::unique_ptr<camera::Kamerak> pageOn(const QString &source)
{
    core::AppState::shared().cameraUrls[firstCamera] = source;
    camera::CameraChoices::setFile({}); // opens on the first camera, whatever a test chose before
    auto page = std::make_unique<camera::Kamerak>();
    page->loadViewIfNeeded();
    page->setInWindow(true);
    return page;
}

QStringList clipArguments(QSize size, double seconds, bool withSound)
{
    QStringList arguments{"-f", "lavfi", "-i", QString("testsrc2=size=%1x%2:rate=25").arg(size.width()).arg(size.height())};
    if (withSound)
        arguments << QStringList{"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=16000"};
    arguments << QStringList{"-t", QString::number(seconds), "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"};
    if (withSound)
        arguments << QStringList{"-c:a", "aac"};
    return arguments;
}

CountingPlayers::CountingPlayers()
{
    camera::RTSPPlayer::setAudioPlayerFactory(
        [this](const AVCodecContext &, camera::AudioPacketQueue &) { return std::make_unique<CountedPlayer>(*this); });
}

// A dropped stream's reader ends on the stream's own thread, a little later, and its player counts
// there: the counts must outlive every player (they live on the test's stack).
CountingPlayers::~CountingPlayers()
{
    camera::RTSPPlayer::setAudioPlayerFactory(nullptr);
    if (!QTest::qWaitFor([this] { return alive.load() == 0; }, kDeadlineMs))
        qFatal("%d audio players still alive %d ms after their test", alive.load(), kDeadlineMs);
}
