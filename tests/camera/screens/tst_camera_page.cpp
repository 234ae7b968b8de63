// The camera page's switches, start timer, tap and status line, against stand-in cameras that name the
// camera each open asks for and turn it away (so every open fails, as an unreachable camera's does),
// and against a camera that takes the connection and never answers.
#include "ScreenTestSupport.h"
#include "StandInCameras.h"

#include "camera/screens/Register.h"
#include "camera/audio/SoundMute.h"
#include "camera/screens/CameraChoices.h"
#include "camera/screens/Kamera.h"
#include "camera/screens/Kamerak.h"
#include "core/AppState.h"
#include "camera/LiveStream.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Presenter.h"
#include "ui/Spinner.h"
#include "ui/Switch.h"

#include <QSignalSpy>
#include <QTest>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

using camera::Kamera;
using camera::Kamerak;

namespace {
QList<bool> switchesOn(const Kamerak &page)
{
    return {page.SW1()->isOn(), page.SW2()->isOn(), page.SW3()->isOn(), page.SW4()->isOn()};
}

ui::Switch *switchOf(const Kamerak &page, int k)
{
    return QList<ui::Switch *>{page.SW1(), page.SW2(), page.SW3(), page.SW4()}.at(k - 1);
}

// The cameras asked for, a camera tried again in a row counted once (a failed camera is retried).
QStringList camerasOpened(const StandInCameras &cameras)
{
    QStringList runs;
    for (const QString &camera : cameras.requested())
        if (runs.isEmpty() || runs.last() != camera)
            runs << camera;
    return runs;
}

// A camera that takes connections and never answers: a listening socket nobody accepts from.
class SilentCamera
{
public:
    SilentCamera()
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr *>(&address), length) != 0 || ::listen(fd_, 8) != 0
            || ::getsockname(fd_, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
    }
    ~SilentCamera()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    QString url() const { return QString("rtsp://nuvra:pw@127.0.0.1:%1/kamera").arg(port_); }
    bool isListening() const { return port_ > 0; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// The longest gap between the ticks of a timer on the test's (the window's) thread while it lives.
class TickGaps
{
public:
    TickGaps()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            longestMs_ = std::max(longestMs_, since_.restart());
        });
        since_.start();
        timer_.start(kTickMs);
    }
    qint64 longestMs() const { return std::max(longestMs_, since_.elapsed()); }

private:
    static constexpr int kTickMs = 10;
    QTimer timer_;
    QElapsedTimer since_;
    qint64 longestMs_ = 0;
};

// Far below the reader's time limit (5 s), which a camera that never answers used to hold the window for.
constexpr qint64 kWindowFreeMs = 1000;
} // namespace

class CameraPageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<StandInCameras> cameras;

    // A loaded page, on screen or not, with the four stand-in cameras as the household's.
    std::unique_ptr<Kamerak> loadPage(bool onScreen)
    {
        auto page = std::make_unique<Kamerak>();
        page->setInWindow(onScreen);
        page->loadViewIfNeeded();
        return page;
    }

    // Waits until the start timer has opened (or failed to open) the selected camera.
    static bool started(const Kamerak &page)
    {
        return QTest::qWaitFor([&page] { return !page.Video1Indicator()->isAnimating(); }, kDeadlineMs);
    }

private slots:
    void initTestCase() { camera::registerScreens(); }

    void init()
    {
        cameras = std::make_unique<StandInCameras>();
        QVERIFY(cameras->isListening());
        core::AppState &state = core::AppState::shared();
        for (int entry = 0; entry < 4; ++entry)
            state.cameraUrls[entry] = cameras->url(entry);
        state.selectedCameraUrl.clear();
        camera::CameraChoices::setFile({}); // each case starts as a first run
    }

    void cleanup()
    {
        ui::Presenter::shared().dismissAll();
        cameras.reset();
    }

    void atLoad_SW3IsOn_andItsCameraOpensOnlyOnceThePageIsOnScreen()
    {
        const auto page = loadPage(false);
        QCOMPARE(switchesOn(*page), (QList<bool>{false, false, true, false}));
        QCOMPARE(page->CamSel, cameras->url(3));
        QVERIFY(page->Video1Indicator()->isAnimating());

        QSignalSpy ticks(page->STimer.data(), &ui::Timer::fired);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 3, kDeadlineMs);
        QVERIFY(cameras->requested().isEmpty());
        QVERIFY(page->STimer && page->STimer->isValid());

        page->setInWindow(true);
        QVERIFY(started(*page));
        QCOMPARE(camerasOpened(*cameras), QStringList{"kamera3"});
        QVERIFY(!page->STimer || !page->STimer->isValid());
    }

    // Opening fails: the status says so, the picture stays empty, and the camera is tried again by itself.
    void failedOpen_showsUnreachable_andIsTriedAgain()
    {
        const auto page = loadPage(true);
        page->StartTimer(page->STimer); // the start timer's tick, without waiting for it
        QVERIFY(page->video());
        QVERIFY(!page->STimer->isValid());
        QVERIFY(page->Video1Indicator()->isAnimating());
        QCOMPARE(page->Video1Status()->text(), QString("Kapcsolódás a kamerához…"));
        QVERIFY(page->nextFrameTimer && page->nextFrameTimer->isValid() && page->nextFrameTimer->repeats());

        QTRY_VERIFY_WITH_TIMEOUT(page->Video1Status()->text().startsWith("A kamera nem érhető el\nÚjrapróbálás"),
                                 kDeadlineMs);
        QVERIFY(!page->Video1Status()->isHidden());
        QVERIFY(!page->Video1Indicator()->isAnimating());
        QVERIFY(page->VideoImage1()->image().isNull());
        QTRY_VERIFY_WITH_TIMEOUT(page->video()->opens() >= 2, kDeadlineMs);
        QCOMPARE(cameras->requested().mid(0, 2), (QStringList{"kamera3", "kamera3"}));
        QVERIFY(page->nextFrameTimer && page->nextFrameTimer->isValid());
    }

    // Opening blocks only the stream's thread: the window's timers keep ticking, and the user learns
    // why nothing shows once the reader gives up.
    void aCameraThatNeverAnswers_leavesTheWindowFree_andShowsUnreachable()
    {
        SilentCamera silent;
        QVERIFY(silent.isListening());
        core::AppState::shared().cameraUrls[firstCamera] = silent.url();
        TickGaps gaps;
        const auto page = loadPage(true);
        QVERIFY(QTest::qWaitFor([&] { return page->video() != nullptr; }, kDeadlineMs));
        QTRY_VERIFY_WITH_TIMEOUT(page->Video1Status()->text().startsWith("A kamera nem érhető el"), kDeadlineMs);
        QVERIFY2(gaps.longestMs() < kWindowFreeMs, qPrintable(QString("%1 ms").arg(gaps.longestMs())));
    }

    // Leaving the page while its camera is still connecting neither waits for the camera nor leaves the
    // stream's thread behind.
    void closingWhileConnecting_returnsAtOnce_andTheThreadEnds()
    {
        SilentCamera silent;
        QVERIFY(silent.isListening());
        core::AppState::shared().cameraUrls[firstCamera] = silent.url();
        TickGaps gaps;
        auto page = loadPage(true);
        page->StartTimer(page->STimer);
        QCOMPARE(page->video()->status().state, camera::StreamState::Connecting);
        page.reset();
        QTRY_COMPARE_WITH_TIMEOUT(camera::LiveStream::endingThreads(), 0, kDeadlineMs);
        QVERIFY2(gaps.longestMs() < kWindowFreeMs, qPrintable(QString("%1 ms").arg(gaps.longestMs())));
    }

    void switchingOn_selectsItsCamera_andTurnsTheOthersOff_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QList<bool>>("on");
        QTest::newRow("SW1: port 671") << 1 << 0 << QList<bool>{true, false, false, false};
        QTest::newRow("SW2: port 673") << 2 << 2 << QList<bool>{false, true, false, false};
        QTest::newRow("SW3 again: port 674") << 3 << 3 << QList<bool>{false, false, true, false};
        QTest::newRow("SW4: port 672") << 4 << 1 << QList<bool>{false, false, false, true};
    }

    // SW3 is chosen at first: choosing it again keeps its stream.

    void switchingOn_selectsItsCamera_andTurnsTheOthersOff()
    {
        QFETCH(int, k);
        QFETCH(int, entry);
        QFETCH(QList<bool>, on);
        const auto page = loadPage(true);
        QVERIFY(started(*page));
        const camera::LiveStream *before = page->video().get();
        // Every other switch on, as code may leave them; the user's switch then wins.
        for (int other = 1; other <= 4; ++other)
            switchOf(*page, other)->setOn(other != k);

        switchOf(*page, k)->toggleByUser();
        QCOMPARE(switchesOn(*page), on);
        QCOMPARE(page->CamSel, cameras->url(entry));
        if (k == Kamerak::firstSwitch) {
            QCOMPARE(page->video().get(), before);
            QCOMPARE(camerasOpened(*cameras), QStringList{"kamera3"});
            return;
        }
        QVERIFY(page->Video1Indicator()->isAnimating());
        QVERIFY(page->STimer && page->STimer->isValid());
        QVERIFY(started(*page) && page->video().get() != before); // a stream of its own
        QCOMPARE(camerasOpened(*cameras).last(), QString("kamera%1").arg(entry));
    }

    // The four switches are one choice: the chosen one turned off turns on again, and nothing else
    // changes (its stream goes on).
    void turningTheChosenSwitchOff_keepsItChosen()
    {
        const auto page = loadPage(true);
        QVERIFY(started(*page));
        page->SW2()->toggleByUser();
        QVERIFY(started(*page));
        const camera::LiveStream *stream = page->video().get();

        page->SW2()->toggleByUser();
        QCOMPARE(switchesOn(*page), (QList<bool>{false, true, false, false}));
        QCOMPARE(page->CamSel, cameras->url(2));
        QCOMPARE(page->video().get(), stream);
        QVERIFY(!page->Video1Indicator()->isAnimating());
        QCOMPARE(camerasOpened(*cameras), (QStringList{"kamera3", "kamera2"}));
    }

    // The settings' names for the cameras; one left empty keeps its own.
    void cameraNames_comeFromTheSettings()
    {
        const auto restore = qScopeGuard([] { Kamerak::setCameraNames({}); });
        Kamerak::setCameraNames({QStringLiteral("Kapu"), QString(), QString(), QStringLiteral("Garázs")});
        QCOMPARE(Kamerak::cameraNames(), (QStringList{"Kapu", "Kamera 2", "Kamera 3", "Garázs"}));
    }

    // The page opens on the camera chosen last, with the sound as it was left, in this run and the next
    // (kept beside the settings).
    void theChosenCameraAndTheSound_areRemembered()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("kamera");
        camera::CameraChoices::setFile(file);
        {
            const auto page = loadPage(true);
            QVERIFY(started(*page));
            page->SW4()->toggleByUser();
            QVERIFY(started(*page));
            QVERIFY(page->soundSwitch()->isOn());
            page->soundSwitch()->toggleByUser();
            QVERIFY(camera::soundMuted().load());
        }
        QCOMPARE(switchesOn(*loadPage(false)), (QList<bool>{false, false, false, true}));
        camera::soundMuted().store(false);
        camera::CameraChoices::setFile(file); // the next run
        QVERIFY(camera::soundMuted().load());
        const auto page = loadPage(true);
        QCOMPARE(switchesOn(*page), (QList<bool>{false, false, false, true}));
        QVERIFY(!page->soundSwitch()->isOn());
        QVERIFY(started(*page));
        QCOMPARE(camerasOpened(*cameras).last(), QString("kamera1"));
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("4\nmuted\n"));
        page->soundSwitch()->toggleByUser();
        QVERIFY(!camera::soundMuted().load());

        // A pipe in the file's place is not read (it would hold the start): a first run's choices.
        QVERIFY(QFile::remove(file));
        QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
        camera::CameraChoices::setFile(file);
        QVERIFY(!camera::soundMuted().load());
        QCOMPARE(switchesOn(*loadPage(false)), (QList<bool>{false, false, true, false}));
    }

    // No password is set: the page says so and offers the settings screen, and sends the camera nothing;
    // once a password is set, the camera opens.
    void withoutAPassword_nothingIsSent_andTheSettingsAreOffered()
    {
        const QString withPassword = cameras->url(3);
        core::AppState::shared().cameraUrls[3] = QString(withPassword).replace("nuvra:pw@", "nuvra@");
        const auto page = loadPage(true);
        QTRY_COMPARE_WITH_TIMEOUT(page->Video1Status()->text(), camera::CameraView::noPasswordText(), kDeadlineMs);
        QVERIFY(!page->settingsButton()->isHidden());
        QVERIFY(!page->video());
        QSignalSpy ticks(page->STimer.data(), &ui::Timer::fired); // it keeps looking, sending nothing
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 3, kDeadlineMs);
        QVERIFY(cameras->requested().isEmpty());

        core::AppState::shared().cameraUrls[3] = withPassword;
        QVERIFY(QTest::qWaitFor([&] { return page->video() != nullptr; }, kDeadlineMs));
        QVERIFY(started(*page));
        QVERIFY(page->settingsButton()->isHidden());
        QCOMPARE(camerasOpened(*cameras), QStringList{"kamera3"});
    }

    void twoQuickSwitches_openOnlyTheSecondCamera_once()
    {
        const auto page = loadPage(true);
        QVERIFY(started(*page));
        page->SW1()->toggleByUser();
        page->SW2()->toggleByUser();
        QVERIFY(started(*page));
        QCOMPARE(camerasOpened(*cameras), (QStringList{"kamera3", "kamera2"}));
        QVERIFY(!page->STimer || !page->STimer->isValid());
    }

    // The URL is read when the stream starts: one rebuilt meanwhile (a new home address) is used.
    void theUrlIsReadWhenTheStreamStarts()
    {
        const auto page = loadPage(false);
        core::AppState::shared().cameraUrls[3] = cameras->url(7);
        page->setInWindow(true);
        QVERIFY(started(*page));
        QCOMPARE(camerasOpened(*cameras), (QStringList{"kamera7"}));
    }

    // Even with the picture empty, a tap presents the full-screen view for the selected camera.
    void aTap_opensTheFullScreenView_onTheSelectedCamera()
    {
        const auto page = loadPage(true);
        QVERIFY(started(*page));
        page->SW4()->toggleByUser();
        QVERIFY(started(*page));

        tap(page->VideoImage1());
        auto *full = qobject_cast<Kamera *>(page->presentedScreen());
        QVERIFY(full);
        QCOMPARE(ui::Presenter::shared().screens(), QList<ui::Screen *>{full});
        QCOMPARE(core::AppState::shared().selectedCameraUrl, cameras->url(1));
        full->setInWindow(true);
        QVERIFY(QTest::qWaitFor([&] { return full->video() && !full->Video1Indicator()->isAnimating(); }, kDeadlineMs));
        QCOMPARE(camerasOpened(*cameras).last(), QString("kamera1"));
    }

    void aDrag_opensNothing()
    {
        const auto page = loadPage(true);
        page->VideoImage1()->touchBegan({20, 20});
        page->VideoImage1()->touchMoved({80, 20});
        page->VideoImage1()->touchEnded({80, 20}, true);
        QVERIFY(!page->presentedScreen());
        QVERIFY(core::AppState::shared().selectedCameraUrl.isEmpty());
    }
};

QTEST_MAIN(CameraPageTest)
#include "tst_camera_page.moc"
