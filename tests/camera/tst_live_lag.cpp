// How the reader tells how far a live picture trails the newest one: the clock mapping on its own.
#include "camera/LiveLag.h"

#include <QSignalSpy>
#include <QTest>

// At `at`, a video packet stamped `pts` was read, or a late picture so stamped dropped, or one shown.
struct Read
{
    enum Kind { Packet, Dropped, Shown };
    double pts;
    double at;
    Kind kind = Packet;
};
Q_DECLARE_METATYPE(QList<Read>)

class LiveLagTest : public QObject
{
    Q_OBJECT

private slots:
    void behind_data();
    void behind();
};

// Packets a camera sends at 25 a second from `firstPts` on, read `late` seconds after their time.
static QList<Read> stream(double firstPts, double seconds, double readAt, double late = 0)
{
    QList<Read> reads;
    for (double t = 0; t < seconds; t += 0.04)
        reads.append({firstPts + t, readAt + t + late});
    return reads;
}

// Pictures from `firstPts` on, dropped at the camera's pace from `at` on.
static QList<Read> droppedAtPace(double firstPts, double seconds, double at)
{
    QList<Read> reads;
    for (double t = 0; t < seconds; t += 0.04)
        reads.append({firstPts + t, at + t, Read::Dropped});
    return reads;
}

// Pictures from `firstPts` on, dropped from a backlog forty times faster than the camera sent them.
static QList<Read> drained(double firstPts, double seconds, double at)
{
    QList<Read> reads;
    for (double t = 0; t < seconds; t += 0.04)
        reads.append({firstPts + t, at + t / 40, Read::Dropped});
    return reads;
}

void LiveLagTest::behind_data()
{
    QTest::addColumn<double>("started"); // when the stream started sending; negative: not told
    QTest::addColumn<QList<Read>>("reads");
    QTest::addColumn<double>("pts");
    QTest::addColumn<double>("now");
    QTest::addColumn<double>("expected");

    QTest::newRow("before any packet nothing is behind") << -1.0 << QList<Read>{} << 5.0 << 100.0 << 0.0;
    QTest::newRow("caught up: the newest picture is not behind")
        << -1.0 << QList<Read>{{0, 10}, {1, 11}} << 1.0 << 11.0 << 0.0;
    QTest::newRow("time passing makes a picture older") << -1.0 << QList<Read>{{0, 10}} << 0.0 << 10.4 << 0.4;
    QTest::newRow("a packet read from a backlog: behind by its time there")
        << -1.0 << QList<Read>{{0, 10}, {1, 11.5}} << 1.0 << 11.5 << 0.5;
    QTest::newRow("a packet that came quicker maps the clocks anew")
        << -1.0 << QList<Read>{{0, 10.5}, {1, 11}} << 0.0 << 11.0 << 1.0;
    // A stalled network delivers two seconds at once; reading them, and what comes after at the
    // camera's pace, stays two seconds behind until the backlog is dropped.
    QTest::newRow("after a 2 s stall the backlog stays behind")
        << -1.0 << (stream(0, 3, 10) + stream(3, 5, 13, 2.0)) << 7.96 << 17.96 + 2.0 << 2.0;
    QTest::newRow("a read that waited long (a stall) does not hide the backlog")
        << -1.0 << QList<Read>{{0, 10}, {0.04, 12.04}, {0.08, 12.05}} << 0.08 << 12.05 << 1.97;
    QTest::newRow("dropping at the backlog's pace keeps the mapping")
        << -1.0 << (stream(0, 1, 10) + QList<Read>{{1, 13}} + droppedAtPace(1, 0.2, 13) + QList<Read>{{2, 13.5, Read::Dropped}})
        << 2.0 << 13.5 << 1.5;
    // Time stamps that jump back make every picture look 50 s late, also at the camera's pace.
    QTest::newRow("time stamps jumping back: dropping at the camera's pace maps the clocks anew")
        << -1.0 << (stream(50, 1, 9) + stream(0, 1, 10) + droppedAtPace(0, 0.6, 10)) << 0.6 << 10.6 << 0.0;
    QTest::newRow("time stamps jumping back: not for a moment's dropping")
        << -1.0 << (stream(50, 1, 9) + stream(0, 1, 10) + droppedAtPace(0, 0.2, 10)) << 0.6 << 10.6 << 51.0;
    // The start's mapping may make pictures at the camera's pace look late: after draining what was read
    // ahead, dropping goes on at the camera's pace, and the next stretch maps the clocks anew.
    QTest::newRow("a fast drain, then dropping at the camera's pace: mapped anew")
        << -1.0 << (stream(0, 1, 9.5) + drained(1, 1, 12) + droppedAtPace(2, 0.6, 12.03)) << 2.6 << 12.63 << 0.0;
    QTest::newRow("a picture shown ends the dropping")
        << -1.0
        << (stream(50, 1, 9) + stream(0, 1, 10) + droppedAtPace(0, 0.2, 10) + QList<Read>{{0.2, 10.2, Read::Shown}}
            + droppedAtPace(0.24, 0.2, 10.24))
        << 0.6 << 10.6 << 51.0;
    QTest::newRow("a camera clock running slow is followed as the window moves on")
        << -1.0 << QList<Read>{{0, 10}, {100, 111}} << 100.0 << 111.0 << 0.0;
    QTest::newRow("packets read ahead while opening: the first counts as come at the start")
        << 10.0 << QList<Read>{{0, 11}, {0.5, 11}, {1, 11}} << 0.5 << 11.0 << 0.5;
}

void LiveLagTest::behind()
{
    QFETCH(double, started);
    QFETCH(QList<Read>, reads);
    QFETCH(double, pts);
    QFETCH(double, now);
    QFETCH(double, expected);
    camera::LiveLag lag;
    if (started >= 0)
        lag.streamStarted(started);
    for (const Read &read : reads) {
        switch (read.kind) {
        case Read::Packet:
            lag.packetRead(read.pts, read.at);
            break;
        case Read::Dropped:
            lag.pictureDropped(read.pts, read.at);
            break;
        case Read::Shown:
            lag.pictureShown();
            break;
        }
    }
    QVERIFY2(qAbs(lag.behind(pts, now) - expected) < 1e-6,
             qPrintable(QString("behind %1 s, expected %2 s").arg(lag.behind(pts, now)).arg(expected)));
}

QTEST_APPLESS_MAIN(LiveLagTest)
#include "tst_live_lag.moc"
