// How the reader tells how far a live picture trails the newest one: the clock mapping on its own.
#include "camera/LiveLag.h"

#include <QtTest>

struct Read
{
    double pts;
    double readAt;
    bool waited;
};
Q_DECLARE_METATYPE(QList<Read>)

class LiveLagTest : public QObject
{
    Q_OBJECT

private slots:
    void behind_data();
    void behind();
};

void LiveLagTest::behind_data()
{
    QTest::addColumn<double>("started"); // when the stream started sending; negative: not told
    QTest::addColumn<QList<Read>>("reads");
    QTest::addColumn<double>("pts");
    QTest::addColumn<double>("now");
    QTest::addColumn<double>("expected");

    QTest::newRow("before any packet nothing is behind") << -1.0 << QList<Read>{} << 5.0 << 100.0 << 0.0;
    QTest::newRow("caught up: the newest picture is not behind")
        << -1.0 << QList<Read>{{0, 10, true}, {1, 11, true}} << 1.0 << 11.0 << 0.0;
    QTest::newRow("time passing makes a picture older") << -1.0 << QList<Read>{{0, 10, true}} << 0.0 << 10.4 << 0.4;
    QTest::newRow("a packet read from a backlog: behind by its time there")
        << -1.0 << QList<Read>{{0, 10, true}, {1, 11.5, false}} << 1.0 << 11.5 << 0.5;
    QTest::newRow("a packet that came quicker maps the clocks anew")
        << -1.0 << QList<Read>{{0, 10.5, true}, {1, 11, false}} << 0.0 << 11.0 << 1.0;
    QTest::newRow("time stamps jumping back: a read that waited maps the clocks anew")
        << -1.0 << QList<Read>{{50, 10, true}, {0, 10.5, true}} << 0.0 << 10.5 << 0.0;
    QTest::newRow("a camera clock running slow: a read that waited maps the clocks anew")
        << -1.0 << QList<Read>{{0, 10, true}, {100, 111, true}} << 100.0 << 111.0 << 0.0;
    QTest::newRow("packets read ahead while opening: the first counts as come at the start")
        << 10.0 << QList<Read>{{0, 11, false}, {0.5, 11, false}, {1, 11, false}} << 0.5 << 11.0 << 0.5;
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
    for (const Read &read : reads)
        lag.packetRead(read.pts, read.readAt, read.waited);
    QCOMPARE(lag.behind(pts, now), expected);
}

QTEST_APPLESS_MAIN(LiveLagTest)
#include "tst_live_lag.moc"
