// The delay a live stream's sound is heard with: as late as its latest packet of the last few seconds.
#include "camera/ArrivalDelay.h"

#include <QSignalSpy>
#include <QTest>

// Sound due at `due` that came at `at`.
struct Came
{
    double due;
    double at;
};
Q_DECLARE_METATYPE(QList<Came>)

class ArrivalDelayTest : public QObject
{
    Q_OBJECT

private slots:
    void note_data();
    void note();
};

// Packets of `length` seconds from `due` on, each coming `late` seconds after its time.
static QList<Came> packets(double due, int count, double length, double late)
{
    QList<Came> came;
    for (int i = 0; i < count; ++i)
        came.append({due + i * length, due + i * length + late});
    return came;
}

void ArrivalDelayTest::note_data()
{
    QTest::addColumn<QList<Came>>("came");
    QTest::addColumn<double>("expected"); // the delay given for the last

    QTest::newRow("sound in time is heard with its picture") << packets(10, 50, 0.064, -0.05) << 0.0;
    QTest::newRow("sound that comes late is heard that late") << packets(10, 50, 0.064, 0.08) << 0.08;
    // A pair of frames in one packet: the second frame comes less late than the first, and is heard
    // right after it.
    QTest::newRow("the second of a pair keeps the first's delay")
        << QList<Came>{{10.000, 10.080}, {10.036, 10.080}} << 0.08;
    QTest::newRow("a late packet holds the delay for the window")
        << packets(10, 1, 0.064, 0.2) + packets(10.064, 150, 0.064, 0) << 0.2;
    QTest::newRow("after the window the delay goes")
        << packets(10, 1, 0.064, 0.2) + packets(10.064, 170, 0.064, 0.03) << 0.03;
}

void ArrivalDelayTest::note()
{
    QFETCH(QList<Came>, came);
    QFETCH(double, expected);
    camera::ArrivalDelay delay;
    double last = -1;
    for (const Came &packet : came)
        last = delay.note(packet.due, packet.at);
    QVERIFY2(std::abs(last - expected) < 1e-9, qPrintable(QString::number(last)));
}

QTEST_APPLESS_MAIN(ArrivalDelayTest)
#include "tst_arrival_delay.moc"
