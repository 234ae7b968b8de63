// The readings' random walk: repeatable from its seed and kept within each reading's range.

#include "House.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>

using homesim::House;

class TestHouse : public QObject
{
    Q_OBJECT
private slots:
    void sameSeedWalksTheSameWay();
    void walkStaysWithinItsRangeAndMoves();
};

static QList<int> readings(const House &h)
{
    QList<int> all;
    for (int s = 0; s < House::SensorCount; ++s)
        all << h.reading(House::Sensor(s)).tenths;
    return all;
}

void TestHouse::sameSeedWalksTheSameWay()
{
    House a(42), b(42), other(43);
    bool otherDiffered = false;
    for (int step = 0; step < 200; ++step) {
        a.drift();
        b.drift();
        other.drift();
        QCOMPARE(readings(a), readings(b));
        otherDiffered |= readings(a) != readings(other);
    }
    QVERIFY(otherDiffered);
}

void TestHouse::walkStaysWithinItsRangeAndMoves()
{
    House h(7);
    QList<QSet<int>> seen(House::SensorCount);
    // Enough steps for the widest range (pressure, 150 tenths) to be crossed many times over.
    for (int step = 0; step < 200000; ++step) {
        h.drift();
        for (int s = 0; s < House::SensorCount; ++s) {
            const homesim::Reading &r = h.reading(House::Sensor(s));
            QVERIFY2(r.tenths >= r.low && r.tenths <= r.high, qPrintable(QString::number(s)));
            seen[s].insert(r.tenths);
        }
    }
    // Both ends reached: the bounds are met and held, not merely never approached.
    for (int s = 0; s < House::SensorCount; ++s) {
        const homesim::Reading &r = h.reading(House::Sensor(s));
        QVERIFY2(seen[s].contains(r.low) && seen[s].contains(r.high), qPrintable(QString::number(s)));
    }
}

QTEST_GUILESS_MAIN(TestHouse)
#include "tst_house.moc"
