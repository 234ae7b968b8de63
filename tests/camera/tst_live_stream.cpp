// A camera stream on a thread of its own: when it is tried again, the size its pictures get, the
// buffers they reuse, and pictures of the right colours at that size, published and taken on two threads.
#include "CameraTestSupport.h"

#include "camera/FramePool.h"
#include "camera/LiveStream.h"
#include "camera/RetrySchedule.h"

#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

#include <vector>

using camera::LiveStream;
using camera::RetrySchedule;
using camera::StreamState;

namespace {
constexpr int kDeadlineMs = 15000;
constexpr int kColourTolerance = 48;

bool near(QRgb seen, QRgb wanted)
{
    return std::abs(qRed(seen) - qRed(wanted)) <= kColourTolerance
           && std::abs(qGreen(seen) - qGreen(wanted)) <= kColourTolerance
           && std::abs(qBlue(seen) - qBlue(wanted)) <= kColourTolerance;
}
} // namespace

class LiveStreamTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString splitClip; // left half red, right half blue, 320 x 240

private slots:
    void initTestCase()
    {
        splitClip = dir.filePath("split.mkv");
        QVERIFY(makeClip(splitClip, {"-f", "lavfi", "-i", "color=c=red:s=160x240:r=25", "-f", "lavfi", "-i",
                                     "color=c=blue:s=160x240:r=25", "-filter_complex", "hstack", "-t", "1",
                                     "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"}));
    }

    void retrySchedule_backsOffTo5s_andWaits30sAfterARefusal()
    {
        RetrySchedule schedule;
        QList<int> waits;
        for (int i = 0; i < 5; ++i)
            waits << int(schedule.next(false).count());
        QCOMPARE(waits, (QList<int>{1, 2, 4, 5, 5}));
        QCOMPARE(schedule.next(true).count(), 30);
        schedule.reset();
        QCOMPARE(schedule.next(false).count(), 1);
        QCOMPARE(schedule.next(true).count(), 30);
    }

    void fitted_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("16:9 in the page") << QSize(1280, 720) << QSize(414, 362) << QSize(414, 232);
        QTest::newRow("4:3 in the page") << QSize(640, 480) << QSize(414, 362) << QSize(414, 310);
        QTest::newRow("upright in the page") << QSize(480, 640) << QSize(414, 362) << QSize(271, 362);
        QTest::newRow("smaller than the box grows") << QSize(160, 120) << QSize(414, 362) << QSize(414, 310);
        QTest::newRow("no box: own size") << QSize(1280, 720) << QSize() << QSize(1280, 720);
        QTest::newRow("a sliver stays a pixel") << QSize(4000, 2) << QSize(414, 362) << QSize(414, 1);
    }

    void fitted()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, box);
        QFETCH(QSize, expected);
        QCOMPARE(LiveStream::fitted(source, box), expected);
    }

    // Pictures follow the size the window draws them at, but a zoom gets no more pixels than the camera
    // sends (or than the first box asked for, where that grew a small camera).
    void pictureSize_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("firstBox");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("drawn smaller") << QSize(1280, 720) << QSize(736, 414) << QSize() << QSize(736, 414);
        QTest::newRow("zoomed past the camera") << QSize(1280, 720) << QSize(2944, 1656) << QSize() << QSize(1280, 720);
        QTest::newRow("small camera, page size") << QSize(160, 120) << QSize(414, 310) << QSize(414, 362)
                                                 << QSize(414, 310);
        QTest::newRow("small camera, zoomed") << QSize(160, 120) << QSize(1656, 1242) << QSize(414, 362)
                                              << QSize(414, 310);
    }

    void pictureSize()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, box);
        QFETCH(QSize, firstBox);
        QFETCH(QSize, expected);
        QCOMPARE(LiveStream::pictureSize(source, box, firstBox), expected);
    }

    // A buffer comes back when its last picture goes, and is handed out again for the same size.
    void framePool_reusesBuffersOfPicturesLetGo()
    {
        camera::FramePool pool;
        for (int i = 0; i < 50; ++i) {
            const QImage picture = pool.take({64, 48});
            QCOMPARE(picture.format(), QImage::Format_RGB32);
            QCOMPARE(picture.size(), QSize(64, 48));
        }
        QCOMPARE(pool.allocations(), 1);
        std::vector<QImage> held;
        for (int i = 0; i < 5; ++i)
            held.push_back(pool.take({64, 48}));
        QCOMPARE(pool.allocations(), 5);
        held.clear();
        const QImage other = pool.take({32, 24}); // a new size lets the old buffers go
        QCOMPARE(pool.allocations(), 6);
        QVERIFY(pool.take({}).isNull());
    }

    // Pictures the pool outlives are freed (the sanitizer build sees a leak otherwise).
    void framePool_mayGoBeforeItsPictures()
    {
        QImage kept;
        {
            camera::FramePool pool;
            kept = pool.take({8, 8});
        }
        kept.fill(Qt::white);
        QCOMPARE(kept.pixel(7, 7), qRgb(255, 255, 255));
    }

    // The stream's thread draws each picture in the renderer's format at the fitted size, red left and
    // blue right as the camera sent them, and the clip's end is told and tried again.
    void pictures_areDrawnFitted_inTheirColours_andTheEndIsRetried()
    {
        LiveStream stream(splitClip, true, QSize(414, 362));
        QImage picture;
        QVERIFY(QTest::qWaitFor([&] { return !(picture = stream.takePicture()).isNull(); }, kDeadlineMs));
        QCOMPARE(picture.format(), QImage::Format_RGB32);
        QCOMPARE(picture.size(), QSize(414, 310));
        QVERIFY2(near(picture.pixel(100, 155), qRgb(255, 0, 0)), qPrintable(QColor(picture.pixel(100, 155)).name()));
        QVERIFY2(near(picture.pixel(314, 155), qRgb(0, 0, 255)), qPrintable(QColor(picture.pixel(314, 155)).name()));
        QCOMPARE(stream.status().state, StreamState::Live);

        QVERIFY(QTest::qWaitFor([&] {
            stream.takePicture(); // a file is read at the pace its pictures are taken
            return stream.status().state == StreamState::Ended;
        }, kDeadlineMs));
        QCOMPARE(stream.status().retryInSeconds, 1);
        QVERIFY(QTest::qWaitFor([&] { return stream.opens() == 2; }, kDeadlineMs));
    }

    void aMissingCamera_isUnreachable_andTriedAgainLater()
    {
        LiveStream stream(dir.filePath("none.mkv"), true, {});
        QVERIFY(QTest::qWaitFor([&] { return stream.status().state == StreamState::Unreachable; }, kDeadlineMs));
        QVERIFY(stream.status().retryInSeconds >= 1);
        QVERIFY(stream.takePicture().isNull());
    }

    // A camera that stays away is said once, not at every retry: the first attempt's lines (the
    // library's and ours), then nothing while the failure repeats.
    void aCameraThatStaysAway_isSaidOnce()
    {
        LogCapture log;
        LiveStream stream(dir.filePath("none.mkv"), true, {});
        QVERIFY(QTest::qWaitFor([&] { return stream.opens() >= 3; }, kDeadlineMs));
        QVERIFY(QTest::qWaitFor([&] { return stream.status().state == StreamState::Unreachable; }, kDeadlineMs));
        QCOMPARE(log.libraryErrors(), QStringList{"Couldn't open file\n"});
        QStringList said = log.cameraLines().filter("did not open");
        QCOMPARE(said.size(), 1);
        QCOMPARE(log.everything().count("none.mkv"), 1); // the library's own line, once
    }
};

QTEST_MAIN(LiveStreamTest)
#include "tst_live_stream.moc"
