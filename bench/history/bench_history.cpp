// The history's costs: a year of statuses written through the recorder (the window thread's time per
// minute, the file's size), and a chart's rows asked through the recorder beside the same query made
// directly on the file. Prints each figure with its target.
#include "history/ChartScreen.h"
#include "history/HistoryStore.h"
#include "history/Recorder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace history;

static constexpr qint64 minuteMs = 60000;
static constexpr qint64 dayMs = 1440 * minuteMs;

static void line(const char *what, double value, const char *unit, const QString &reference, bool met)
{
    std::printf("%-48s %10.3f %-3s  %-34s %s\n", what, value, unit, qPrintable(reference), met ? "met" : "NOT met");
}

static qint64 fileBytes(const QString &path)
{
    qint64 total = 0;
    for (const char *suffix : {"", "-wal"})
        total += QFileInfo(path + QString::fromLatin1(suffix)).size();
    return total;
}

// One status a minute for a year, ending now: six readings, a gate that opens twice a day.
static double writeYear(const QString &path, qint64 endMs)
{
    Recorder recorder(path);
    QElapsedTimer windowThread;
    qint64 spentNs = 0;
    const qint64 minutes = 365 * 1440;
    for (qint64 m = 0; m < minutes; ++m) {
        const qint64 at = endMs - (minutes - m) * minuteMs;
        const double day = std::sin(2 * M_PI * double(m % 1440) / 1440);
        Sample s{at,
                 {{reading::outdoor, 12 + 6 * day}, {reading::pressure, 1013 + day}, {reading::livingRoom, 21 + day / 2},
                  {reading::guestRoom, 20 + day / 2}, {reading::bedroom, 19.5 + day / 2}, {reading::pool, 26 + day}},
                 {{device::gate, (m % 720) < 5 ? 0 : 1}}};
        windowThread.start();
        recorder.record(s);
        spentNs += windowThread.nsecsElapsed();
        if (m % 10000 == 0)
            QCoreApplication::processEvents(); // the answers the window thread would take between polls
    }
    return double(spentNs) / 1e6 / double(minutes);
}

// Tap to the chart's model holding its lines: the recorder's answer on this thread, then drawn into lines.
static double chartMs(qint64 spanMs, qint64 nowMs, int width)
{
    ChartScreen chart;
    chart.setReading(reading::outdoor); // without a plot width it asks nothing: the request below is all
    QElapsedTimer t;
    bool done = false;
    t.start();
    Recorder::instance()->requestSeries(reading::outdoor, nowMs - spanMs, nowMs, width, &chart,
                                        [&](const QList<SeriesPoint> &points) {
                                            chart.show(points, nowMs - spanMs, nowMs, bucketMs(nowMs - spanMs, nowMs, width));
                                            done = true;
                                        });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return t.nsecsElapsed() / 1e6;
}

static double queryMs(const QString &path, qint64 spanMs, qint64 nowMs, int width)
{
    HistoryStore store(path);
    store.open();
    QElapsedTimer t;
    t.start();
    const QList<SeriesPoint> points = store.series(reading::outdoor, nowMs - spanMs, nowMs, width);
    const double ms = t.nsecsElapsed() / 1e6;
    return points.isEmpty() ? -1 : ms;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath("history.sqlite");
    const qint64 now = QDateTime::currentMSecsSinceEpoch() / minuteMs * minuteMs;
    std::printf("bench: history (a year of statuses written through the recorder)\n");
    const double perMinute = writeYear(path, now);
    const double megabytes = double(fileBytes(path)) / 1e6;
    line("window thread per recorded minute", perMinute, "ms", "target under 1 ms", perMinute < 1);
    line("file after a simulated year", megabytes, "MB", "target under 25 MB", megabytes < 25);

    Recorder recorder(path);
    while (recorder.state() != HistoryStore::State::Recording)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    constexpr int width = 354; // the chart's plot in the portrait layout
    for (const auto &[name, span] : {std::pair{"30 days (43,200 minute rows)", 30 * dayMs}, std::pair{"a year", 365 * dayMs}}) {
        std::array<double, 5> ours{}, bare{};
        for (size_t i = 0; i < ours.size(); ++i) {
            ours[i] = chartMs(span, now, width);
            bare[i] = queryMs(path, span, now, width);
        }
        std::sort(ours.begin(), ours.end());
        std::sort(bare.begin(), bare.end());
        const double o = ours[2], b = bare[2];
        const QString label = QStringLiteral("chart %1, tap to lines").arg(QString::fromUtf8(name));
        line(qPrintable(label), o, "ms", QStringLiteral("bare query %1 ms; target 2x and 100 ms").arg(b, 0, 'f', 1),
             o <= 2 * b && o < 100);
    }
    return 0;
}
