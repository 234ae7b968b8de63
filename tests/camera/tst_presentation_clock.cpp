// When a live stream's pictures are seen, as the sound follows it: smooth over a frame's wander, at once
// after a jump.
#include "camera/audio/PresentationClock.h"

#include <QSignalSpy>
#include <QTest>

// Pictures stamped 25 a second from `pts` on, each taken `offset` seconds after its stamp.
struct Shown
{
    double pts;
    int count;
    double offset;
};
Q_DECLARE_METATYPE(QList<Shown>)

class PresentationClockTest : public QObject
{
    Q_OBJECT

private slots:
    void seenAt_data();
    void seenAt();
};

void PresentationClockTest::seenAt_data()
{
    QTest::addColumn<QList<Shown>>("shown");
    QTest::addColumn<double>("expected"); // when the next stamp, 10 s, is seen
    QTest::addColumn<double>("within");

    QTest::newRow("the first picture sets the clock") << QList<Shown>{{0, 1, 100}} << 110.0 << 1e-9;
    QTest::newRow("a picture a frame late moves it little")
        << QList<Shown>{{0, 50, 100}, {2, 1, 100.04}} << 110.004 << 1e-6;
    QTest::newRow("a jump is followed at once") << QList<Shown>{{0, 50, 100}, {2, 1, 100.5}} << 110.5 << 1e-9;
    QTest::newRow("a lasting change is followed within a second")
        << QList<Shown>{{0, 50, 100}, {2, 25, 100.05}} << 110.05 << 0.005;
}

void PresentationClockTest::seenAt()
{
    QFETCH(QList<Shown>, shown);
    QFETCH(double, expected);
    QFETCH(double, within);
    camera::PresentationClock clock;
    QVERIFY(std::isnan(clock.seenAt(10)));
    for (const Shown &run : shown)
        for (int i = 0; i < run.count; ++i)
            clock.pictureShown(run.pts + i * 0.04, run.pts + i * 0.04 + run.offset);
    QVERIFY2(std::abs(clock.seenAt(10) - expected) < within, qPrintable(QString::number(clock.seenAt(10), 'f', 4)));
}

QTEST_APPLESS_MAIN(PresentationClockTest)
#include "tst_presentation_clock.moc"
