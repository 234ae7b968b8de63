// Both camera screens on camsim's cameras over loopback (in a network namespace of the test's own):
// real pictures at each screen's size, one session a camera whether the page, the full-screen view or
// the grid shows it, every stream with its sound gone once its screen is left, a wrong password told to
// the user, and a camera that comes back after a restart shown again without the user's doing.
#include "ScreenTestSupport.h"

#include "CamsimProcess.h"

#include "camera/screens/Register.h"
#include "camera/screens/Kamera.h"
#include "camera/screens/Kamerak.h"
#include "camera/screens/KeptList.h"
#include "camera/screens/Mentettek.h"
#include "core/AppState.h"
#include "camera/LiveStream.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationStack.h"
#include "ui/Presenter.h"
#include "ui/Spinner.h"
#include "ui/Switch.h"

#include <QSignalSpy>
#include <QTransform>
#include <QTest>

#include <memory>

using camera::Kamera;
using camera::Kamerak;

namespace {

// The bars in the upper two thirds of camsim's smpte pattern, left to right.
const QList<QColor> kBars{{255, 255, 255}, {255, 255, 0}, {0, 255, 255}, {0, 255, 0},
                          {255, 0, 255},   {255, 0, 0},   {0, 0, 255}};
constexpr int kColourTolerance = 48; // chroma subsampling, the encoder and scaling blur the bars a little

// Empty when the picture shows the bars where they belong, else what was seen instead.
QString barsMismatch(const QImage &picture)
{
    for (int i = 0; i < kBars.size(); ++i) {
        const QColor seen = picture.pixelColor((2 * i + 1) * picture.width() / 14, picture.height() / 3);
        const QColor &bar = kBars[i];
        if (std::abs(seen.red() - bar.red()) > kColourTolerance || std::abs(seen.green() - bar.green()) > kColourTolerance
            || std::abs(seen.blue() - bar.blue()) > kColourTolerance)
            return QString("bar %1 is %2").arg(i).arg(seen.name());
    }
    return {};
}

} // namespace

class CameraScreensCamsimTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<CamsimProcess> camsim;
    QTemporaryDir home;
    const QStringList options{"--pattern", "smpte", "--size", "640x480"};

private slots:
    void initTestCase()
    {
        camera::registerScreens();
        // The user's pictures and videos folders, and the thumbnails' cache, all in the test's own.
        QVERIFY(QDir().mkpath(home.filePath("config")));
        QFile dirs(home.filePath("config/user-dirs.dirs"));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        dirs.write(QString("XDG_PICTURES_DIR=\"%1\"\nXDG_VIDEOS_DIR=\"%2\"\n")
                       .arg(home.filePath("Képek"), home.filePath("Videók")).toUtf8());
        dirs.close();
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        qputenv("XDG_CACHE_HOME", home.filePath("cache").toUtf8());
        camsim = std::make_unique<CamsimProcess>();
        QVERIFY(camsim->start(options));
        for (int entry = 0; entry < 4; ++entry)
            core::AppState::shared().cameraUrls[entry] = CamsimProcess::url(entry + 1);
    }

    void cleanup() { ui::Presenter::shared().dismissAll(); }

    // The page and the full view of a camera share one session with it; switching cameras ends the old
    // camera's session; leaving ends them all.
    void pageAndFullView_showTheCamera_inOneSession_andEndItWhenLeft()
    {
        CountingPlayers players;
        ui::NavigationStack stack(new ui::Screen);
        QPointer<Kamerak> page = new Kamerak;
        stack.push(page);
        page->setInWindow(true);
        QVERIFY(QTest::qWaitFor([&] { return page->showsPicture(); }, kDeadlineMs));
        QCOMPARE(page->VideoImage1()->image().size(), QSize(414, 310)); // 4:3 within 414 x 362
        QVERIFY2(barsMismatch(page->VideoImage1()->image().image()).isEmpty(),
                 qPrintable(barsMismatch(page->VideoImage1()->image().image())));
        QCOMPARE(players.alive.load(), 0); // port 674 has no sound

        QCOMPARE(camsim->sessions(4), 1);

        page->SW1()->toggleByUser(); // port 671, with sound
        QVERIFY(!page->showsPicture());
        QVERIFY(QTest::qWaitFor([&] { return page->showsPicture(); }, kDeadlineMs));
        QTRY_COMPARE_WITH_TIMEOUT(players.alive.load(), 1, kDeadlineMs); // the old stream's thread ends
        QTRY_COMPARE_WITH_TIMEOUT(camsim->sessions(4), 0, kDeadlineMs);
        QTRY_COMPARE_WITH_TIMEOUT(camsim->sessions(1), 1, kDeadlineMs);

        tap(page->VideoImage1());
        QPointer<Kamera> full = qobject_cast<Kamera *>(page->presentedScreen());
        QVERIFY(full);
        QCOMPARE(core::AppState::shared().selectedCameraUrl, CamsimProcess::url(1));
        full->setInWindow(true);
        QVERIFY(QTest::qWaitFor([&] { return full->showsPicture(); }, kDeadlineMs));
        // Turned a quarter turn clockwise, as the view shows it.
        const QImage upright = full->VideoImage()->image().image().transformed(QTransform().rotate(-90));
        QCOMPARE(upright.size(), QSize(640, 480));
        QVERIFY2(barsMismatch(upright).isEmpty(), qPrintable(barsMismatch(upright)));
        QCOMPARE(players.alive.load(), 1);
        QCOMPARE(full->video(), page->video());
        QCOMPARE(page->video()->status().state, camera::StreamState::Live);

        full->Close();
        QVERIFY(full && !full->video());
        QVERIFY(page->video());
        QSignalSpy pagePictures(page->VideoImage1(), &ui::ImageView::imageChanged);
        QTRY_VERIFY_WITH_TIMEOUT(pagePictures.count() >= 5, kDeadlineMs);
        QCOMPARE(page->VideoImage1()->image().size(), QSize(414, 310)); // the page's size again, upright
        QCOMPARE(camsim->mostSessions(1), 1);

        stack.pop();
        QVERIFY(page && !page->video());
        QTRY_COMPARE_WITH_TIMEOUT(players.alive.load(), 0, kDeadlineMs);
        QTRY_COMPARE_WITH_TIMEOUT(camsim->sessions(1), 0, kDeadlineMs);
        QTRY_COMPARE_WITH_TIMEOUT(camera::LiveStream::endingThreads(), 0, kDeadlineMs);
    }

    // The grid shows the four cameras live, one session each and silent; a tap on a tile shows its camera
    // alone, with its sound, in the session the tile had, and the other cameras' sessions end.
    void grid_showsAllFourSilently_andATapChoosesOne()
    {
        CountingPlayers players;
        ui::NavigationStack stack(new ui::Screen);
        QPointer<Kamerak> page = new Kamerak;
        stack.push(page);
        page->setInWindow(true);
        page->gridSwitch()->toggleByUser();
        QVERIFY(page->showsGrid());
        QVERIFY(QTest::qWaitFor([&] { return page->tilesShowPictures(); }, kDeadlineMs));
        for (int k = 1; k <= 4; ++k) {
            // A picture made for the page before the grid asked for smaller ones may still be on its way.
            QTRY_COMPARE_WITH_TIMEOUT(page->tile(k)->picture()->image().size(), QSize(206, 154), kDeadlineMs); // 4:3 within 206 x 180
            QVERIFY(barsMismatch(page->tile(k)->picture()->image().image()).isEmpty());
            QTRY_COMPARE_WITH_TIMEOUT(camsim->sessions(k), 1, kDeadlineMs);
        }
        // Camera 1 sends sound with its pictures; the grid queues none of it.
        QSignalSpy pictures(page->tile(1)->picture(), &ui::ImageView::imageChanged);
        QTRY_VERIFY_WITH_TIMEOUT(pictures.count() >= 10, kDeadlineMs);
        QCOMPARE(players.starts.load(), 0);

        tap(page->tile(1)->picture()); // switch 1: camsim's camera 1, with sound
        QVERIFY(!page->showsGrid());
        QVERIFY(page->SW1()->isOn() && !page->gridSwitch()->isOn());
        QVERIFY(QTest::qWaitFor([&] { return page->VideoImage1()->image().size() == QSize(414, 310); }, kDeadlineMs));
        QTRY_VERIFY_WITH_TIMEOUT(players.starts.load() >= 1, kDeadlineMs);
        QCOMPARE(page->video()->opens(), 1); // the tile's stream goes on
        for (int other = 2; other <= 4; ++other)
            QTRY_COMPARE_WITH_TIMEOUT(camsim->sessions(other), 0, kDeadlineMs);
        QCOMPARE(camsim->mostSessions(1), 1);
        stack.pop();
        QTRY_COMPARE_WITH_TIMEOUT(camsim->sessions(1), 0, kDeadlineMs);
    }

    // Refused: the picture stays empty, the user reads why and is offered the settings screen, and the
    // password is not tried again soon.
    void wrongPassword_showsItsStatus()
    {
        const auto page = pageOn(CamsimProcess::url(firstCamera + 1, QStringLiteral("not-the-pw-77")));
        QTRY_VERIFY_WITH_TIMEOUT(page->Video1Status()->text().startsWith("Hibás felhasználónév vagy jelszó\n"),
                                 kDeadlineMs);
        QVERIFY(page->Video1Status()->text().contains(QRegularExpression("Újrapróbálás (2\\d|30) másodperc múlva")));
        QVERIFY(!page->showsPicture());
        QVERIFY(!page->Video1Indicator()->isAnimating());
        QVERIFY(!page->settingsButton()->isHidden());
        QCOMPARE(page->video()->opens(), 1);
        core::AppState::shared().cameraUrls[firstCamera] = CamsimProcess::url(firstCamera + 1);
    }

    // A camera that stops sending: after a second the picture dims and the status says for how long. A
    // tap on the status opens the camera again at once (left alone, the stream would wait out its 5 s
    // read limit first).
    void aFrozenPicture_isDimmedAndSaysSo_andATapRetries()
    {
        const auto page = pageOn(CamsimProcess::url(firstCamera + 1));
        QVERIFY(QTest::qWaitFor([&] { return page->showsLivePicture(); }, kDeadlineMs));
        camsim->pause();
        QTRY_VERIFY_WITH_TIMEOUT(page->Video1Status()->text().contains("másodperce nem frissült"), kDeadlineMs);
        QVERIFY(page->pictureDimmed());
        const int opens = page->video()->opens();
        tap(page->Video1Status());
        QTRY_VERIFY_WITH_TIMEOUT(page->video()->opens() > opens, 2500);
        camsim->resume();
        QTRY_VERIFY_WITH_TIMEOUT(page->showsLivePicture() && page->Video1Status()->isHidden(), kDeadlineMs);
    }

    // The camera goes away (a power cut) and comes back: the page shows its pictures again by itself.
    void aRestartedCamera_comesBackWithoutInput()
    {
        const auto page = pageOn(CamsimProcess::url(firstCamera + 1));
        // Seen before in this run: its last picture may show first, dimmed, until the live one comes.
        QVERIFY(QTest::qWaitFor([&] { return page->showsLivePicture(); }, kDeadlineMs));
        QVERIFY(page->Video1Status()->isHidden());

        camsim.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!page->Video1Status()->isHidden(), kDeadlineMs);
        camsim = std::make_unique<CamsimProcess>();
        QVERIFY(camsim->start(options));
        QSignalSpy pictures(page->VideoImage1(), &ui::ImageView::imageChanged);
        QTRY_VERIFY_WITH_TIMEOUT(page->Video1Status()->isHidden() && pictures.count() > 0, 2 * kDeadlineMs);
        QVERIFY(page->showsPicture());
        QVERIFY(page->video()->opens() >= 2);
    }

    // The household keeps a snapshot and a clip of the camera on show, each said where it went; the kept
    // screen lists both newest first, plays the clip (paused, moved back), and deletes one after asking.
    void snapshotAndClip_areKept_listed_played_andDeleted()
    {
        ui::NavigationStack stack(new ui::Screen);
        QPointer<Kamerak> page = new Kamerak;
        stack.push(page);
        page->setInWindow(true);
        QVERIFY(QTest::qWaitFor([&] { return page->showsLivePicture(); }, kDeadlineMs));
        camera::Keeper *keeper = page->keeper();
        emit page->snapshotButton()->tapped();
        QTRY_VERIFY_WITH_TIMEOUT(keeper->message()->text().startsWith("Pillanatkép mentve: "), kDeadlineMs);
        const QStringList pictures = QDir(home.filePath("Képek/otthon")).entryList(QDir::Files);
        QCOMPARE(pictures.size(), 1);
        QVERIFY2(pictures[0].startsWith("Kamera 3 "), qPrintable(pictures[0]));
        QVERIFY(keeper->message()->text().endsWith(pictures[0]));
        QCOMPARE(QImage(home.filePath("Képek/otthon/" + pictures[0])).size(), QSize(640, 480)); // not the page's

        emit keeper->recordButton()->tapped();
        QVERIFY(keeper->recording());
        QCOMPARE(keeper->recordButton()->title(), QString("Leállítás"));
        QTRY_VERIFY_WITH_TIMEOUT(keeper->message()->text() == "Felvétel: 0:03", kDeadlineMs);
        emit keeper->recordButton()->tapped();
        QTRY_VERIFY_WITH_TIMEOUT(keeper->message()->text().startsWith("Felvétel mentve (0:0"), kDeadlineMs);
        QVERIFY(!keeper->recording());
        QCOMPARE(keeper->recordButton()->title(), QString("Felvétel"));

        emit page->keptButton()->tapped();
        QPointer<camera::Mentettek> kept = qobject_cast<camera::Mentettek *>(page->presentedScreen());
        QVERIFY(kept);
        QTRY_VERIFY_WITH_TIMEOUT(kept->loaded(), kDeadlineMs);
        QCOMPARE(kept->items().size(), 2);
        const camera::KeptItem clip = kept->items()[0]; // the newer
        QVERIFY(clip.clip);
        QVERIFY2(clip.seconds >= 3 && clip.seconds < 6, qPrintable(QString::number(clip.seconds)));
        QVERIFY(QFileInfo::exists(clip.thumbnail));
        QCOMPARE(kept->rows()[1].toMap()["what"].toString(), QString("Pillanatkép"));

        kept->open(0);
        QTRY_VERIFY_WITH_TIMEOUT(kept->clipSeconds() >= 1.0, kDeadlineMs);
        QVERIFY(!kept->clipPicture()->image().isNull());
        emit kept->playButton()->tapped(); // paused
        QTRY_COMPARE_WITH_TIMEOUT(kept->playButton()->title(), QString("Lejátszás"), kDeadlineMs);
        const double pausedAt = kept->clipSeconds();
        QTest::qWait(600);
        QCOMPARE(kept->clipSeconds(), pausedAt);
        kept->seekTo(0);
        QTRY_VERIFY_WITH_TIMEOUT(kept->clipSeconds() < 0.5, kDeadlineMs);

        emit kept->deleteButton()->tapped();
        QVERIFY(kept->question().startsWith("Törli ezt a felvételt?"));
        QVERIFY(QFileInfo::exists(clip.path)); // asked, not yet deleted
        emit kept->confirmButton()->tapped();
        QVERIFY(!QFileInfo::exists(clip.path));
        QVERIFY(!QFileInfo::exists(clip.thumbnail));
        QCOMPARE(kept->opened(), -1);
        QCOMPARE(kept->items().size(), 1);
        kept->dismiss();
        stack.pop();
        QTRY_COMPARE_WITH_TIMEOUT(camera::LiveStream::endingThreads(), 0, kDeadlineMs);
    }
};

QTEST_MAIN(CameraScreensCamsimTest)
#include "tst_camera_screens_camsim.moc"
