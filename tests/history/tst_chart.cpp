// What a chart draws: a day of minute rows downsampled to the plot's width with the extremes kept, runs
// broken at gaps, and the words that go with it.
#include "history/ChartLines.h"
#include "history/ChartScreen.h"
#include "history/HistoryStore.h"

#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace history;

static constexpr qint64 minuteMs = 60000;

class TestChart : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    // A seeded day (1440 minute rows, one cold spike) read for a 360-pixel plot: 360 buckets, the spike
    // and the day's highest still there, one unbroken run from the period's start to its end.
    void seededDay_downsampledToThePlot_extremesKept()
    {
        HistoryStore store(dir.filePath("day.sqlite"));
        store.open();
        const qint64 day0 = 20000 * 1440; // a day's first minute
        QList<MinuteRow> rows;
        for (qint64 m = 0; m < 1440; ++m) {
            const double mean = 10 + 5 * std::sin(m / 1440.0 * 2 * M_PI);
            rows.append({day0 + m, "outdoor", m == 700 ? -3.0 : mean - 0.2, mean, mean + 0.2, 60});
        }
        store.write(rows, {});
        const qint64 from = day0 * minuteMs, to = (day0 + 1440) * minuteMs;
        const QList<SeriesPoint> points = store.series("outdoor", from, to, 360);
        QCOMPARE(points.size(), 360);
        const auto lowest = std::min_element(points.begin(), points.end(), [](auto &a, auto &b) { return a.min < b.min; });
        QCOMPARE(lowest->min, -3.0);
        QCOMPARE(lowest->atMs, from + 700 / 4 * 4 * minuteMs);
        double highest = -100;
        for (const SeriesPoint &p : points)
            highest = std::max(highest, p.max);
        QVERIFY(std::abs(highest - 15.2) < 0.01);

        const ChartLines lines = chartLines(points, from, to, 4 * minuteMs);
        QCOMPARE(lines.means.size(), 1);
        QCOMPARE(lines.means[0].first().x(), 0.0);
        QCOMPARE(lines.means[0].last().x(), 1.0);
        QCOMPARE(lines.min, -3.0);
        // The spike's bucket reaches the plot's foot less the room below the lowest reading.
        double deepest = 0;
        for (const QPointF &p : lines.bands[0])
            deepest = std::max(deepest, p.y());
        QCOMPARE(deepest, (lines.high - -3.0) / (lines.high - lines.low));
    }

    void gaps_breakTheRuns_data()
    {
        QTest::addColumn<QList<qint64>>("buckets"); // the buckets holding a point, of ten
        QTest::addColumn<QList<int>>("runLengths"); // points per mean line
        QTest::newRow("no gap") << QList<qint64>{0, 1, 2} << QList<int>{5};
        QTest::newRow("one gap") << QList<qint64>{0, 1, 5, 6} << QList<int>{4, 4};
        QTest::newRow("a lone bucket spans its width") << QList<qint64>{3} << QList<int>{3};
    }

    void gaps_breakTheRuns()
    {
        QFETCH(QList<qint64>, buckets);
        QFETCH(QList<int>, runLengths);
        QList<SeriesPoint> points;
        for (qint64 b : buckets)
            points.append({b * 100, 1, 2, 3});
        const ChartLines lines = chartLines(points, 0, 1000, 100);
        QList<int> got;
        for (const auto &run : lines.means)
            got << int(run.size());
        QCOMPARE(got, runLengths);
        QCOMPARE(lines.bands.size(), lines.means.size());
        QCOMPARE(lines.means.last().last().x(), (buckets.last() + 1) / 10.0);
    }

    // The words a screen reader hears: the reading now, the period's extremes, in the reading's unit.
    void summary_saysNowAndTheExtremes()
    {
        ChartScreen chart;
        chart.setReading(reading::pressure);
        QCOMPARE(chart.title(), QString("Légnyomás"));
        chart.show({{0, 1008.4, 1010, 1011.6}, {100, 1012, 1013, 1016.2}}, 0, 200, 100);
        QCOMPARE(chart.summary(), QString("Most 1013\u00a0hPa. Az elmúlt 24 órában legkisebb 1008\u00a0hPa, legnagyobb 1016\u00a0hPa."));
        QCOMPARE(chart.means().size(), 1);
        chart.show({}, 0, 200, 100);
        QCOMPARE(chart.summary(), QString("Az elmúlt 24 órában nincs mérés."));
        QVERIFY(chart.means().isEmpty());
    }

    // A tap on the plot reads the reading nearest the finger, with its time; a tap in a gap reads nothing.
    void aTapReadsTheNearestReading()
    {
        ChartScreen chart;
        chart.setReading(reading::pressure);
        const qint64 from = QDateTime(QDate(2026, 6, 10), QTime(0, 0)).toMSecsSinceEpoch();
        const qint64 minute = 60000;
        chart.show({{from + 60 * minute, 1010, 1011, 1012}, {from + 600 * minute, 1012, 1013.4, 1014}}, from,
                   from + 1440 * minute, 4 * minute);
        const QVariantMap near = chart.pointAt(62.0 / 1440);
        QCOMPARE(near.value("text").toString(), QString("01:00: 1011\u00a0hPa"));
        QCOMPARE(near.value("at").toDouble(), 60.0 / 1440);
        QCOMPARE(chart.pointAt(600.0 / 1440).value("text").toString(), QString("10:00: 1013\u00a0hPa"));
        QVERIFY(chart.pointAt(300.0 / 1440).isEmpty()); // hours from either
    }

    // A day's hour labels stand on the six-hour marks of the wall clock, on the days the clocks
    // change too (before, 24 hours back from 18:00 on such a day gave 17:00, 23:00, 05:00...).
    void dayLabels_onTheWallClocksMarks_data()
    {
        QTest::addColumn<QDateTime>("end");
        QTest::newRow("a plain day") << QDateTime(QDate(2026, 6, 10), QTime(19, 30));
        QTest::newRow("clocks forward") << QDateTime(QDate(2026, 3, 29), QTime(18, 10));
        QTest::newRow("clocks back") << QDateTime(QDate(2026, 10, 25), QTime(18, 10));
    }
    void dayLabels_onTheWallClocksMarks()
    {
        QFETCH(QDateTime, end);
        const qint64 to = end.toMSecsSinceEpoch();
        QStringList texts;
        for (const QVariant &label : ChartScreen::timeLabelsFor(ChartScreen::Day, to - 24 * 3600 * 1000LL, to))
            texts << label.toMap().value("text").toString();
        const QString now = end.time().hour() >= 18 ? "18:00" : "12:00";
        QVERIFY2(texts.size() >= 4 && texts.last() == now, qPrintable(texts.join(' ')));
        for (const QString &t : texts)
            QVERIFY2(QStringList({"00:00", "06:00", "12:00", "18:00"}).contains(t), qPrintable(texts.join(' ')));
    }
};

int main(int argc, char **argv)
{
    // A zone whose clocks change, whatever the machine's.
    qputenv("TZ", "Europe/Budapest");
    QCoreApplication app(argc, argv);
    TestChart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_chart.moc"
