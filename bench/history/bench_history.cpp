// The history's costs: a year of statuses written through the recorder (the window thread's time per
// minute, the file's size), a chart's rows asked through the recorder beside the same query made
// directly on the file, and the chart from the tap to its pixels on the screen, with Qt Quick drawing
// through OpenGL and through its software renderer (each in a process of its own, as the choice is made
// once a process). Prints each figure with its target.
#include "history/ChartScreen.h"
#include "history/HistoryStore.h"
#include "history/Recorder.h"
#include "history/Register.h"
#include "ui/Layout.h"
#include "ui/SegmentedControl.h"
#include "ui/Toolkit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>

using namespace history;

static constexpr qint64 minuteMs = 60000;
static constexpr qint64 dayMs = 1440 * minuteMs;

static void line(const char *what, double value, const char *unit, const QString &reference, bool met)
{
    std::printf("%-50s %10.3f %-3s  %-34s %s\n", what, value, unit, qPrintable(reference), met ? "met" : "NOT met");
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

struct Span
{
    const char *name;
    qint64 ms;
    ChartScreen::Period period;
};
static const Span spans[] = {{"30-day chart (43,200 rows)", 30 * dayMs, ChartScreen::Month},
                             {"1-year chart", 365 * dayMs, ChartScreen::Year}};
static constexpr int plotWidth = 354; // the chart's plot in the portrait layout
static constexpr int runs = 5;

template<typename Measure>
static double median(Measure measure)
{
    std::array<double, runs> ms{};
    for (double &m : ms)
        m = measure();
    std::sort(ms.begin(), ms.end());
    return ms[runs / 2];
}

static void awaitRecording(const Recorder &recorder)
{
    while (recorder.state() != HistoryStore::State::Recording)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The tap: a chart screen hosted in the window; drawn: the first picture shown once it holds its lines.
static double tapToDrawnMs(QQuickView &view, ChartScreen::Period period)
{
    std::unique_ptr<ui::Screen> screen(ui::Layout::shared().instantiate(ChartScreen::identifier));
    auto *chart = qobject_cast<ChartScreen *>(screen.get());
    chart->setReading(reading::outdoor); // asks nothing before the plot has its width
    chart->Periods()->selectByUser(period);
    bool drawn = false;
    // OpenGL swaps on the scene graph's own thread: the context brings the news to this one (and wakes it).
    const auto swapped = QObject::connect(&view, &QQuickWindow::frameSwapped, &view,
                                          [&] { drawn = drawn || !chart->summary().isEmpty(); });
    QElapsedTimer t;
    t.start();
    view.rootObject()->setProperty("screen", QVariant::fromValue<ui::Screen *>(chart));
    while (!drawn)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double ms = t.nsecsElapsed() / 1e6;
    QObject::disconnect(swapped);
    view.rootObject()->setProperty("screen", QVariant::fromValue<ui::Screen *>(nullptr));
    QCoreApplication::processEvents();
    return ms;
}

// --draw FILE: the tap-to-drawn figure of each span, one line each ("<ms>"), in a window of the
// portrait layout's size.
static int drawCharts(int argc, char **argv, const QString &path)
{
    QGuiApplication app(argc, argv);
    ui::registerToolkit();
    history::registerScreens();
    Recorder recorder(path);
    awaitRecording(recorder);
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(414, 736);
    view.setSource(QUrl::fromLocalFile(OTTHON_SOURCE_DIR "/bench/video/Host.qml"));
    view.show();
    while (!view.isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    for (const Span &span : spans)
        std::printf("%.3f\n", median([&] { return tapToDrawnMs(view, span.period); }));
    return 0;
}

// Runs --draw with one of Qt Quick's renderers; its figures, or none when it failed.
static QList<double> drawnMs(const QString &path, const QString &environment)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(environment.section(QLatin1Char('='), 0, 0), environment.section(QLatin1Char('='), 1));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.info=false;qt.*=false"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--draw"), path});
    QList<double> figures;
    if (!child.waitForFinished(300000) || child.exitCode() != 0)
        return figures;
    for (const QByteArray &figure : child.readAllStandardOutput().split('\n'))
        if (!figure.isEmpty())
            figures << figure.toDouble();
    return figures;
}

int main(int argc, char **argv)
{
    if (argc == 3 && QByteArrayView(argv[1]) == "--draw")
        return drawCharts(argc, argv, QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath("history.sqlite");
    const qint64 now = QDateTime::currentMSecsSinceEpoch() / minuteMs * minuteMs;
    std::printf("bench: history (a year of statuses written through the recorder)\n");
    const double perMinute = writeYear(path, now);
    const double megabytes = double(fileBytes(path)) / 1e6;
    line("window thread per recorded minute", perMinute, "ms", "target under 1 ms", perMinute < 1);
    line("file after a simulated year", megabytes, "MB", "target under 25 MB", megabytes < 25);

    QList<double> bare;
    {
        Recorder recorder(path);
        awaitRecording(recorder);
        for (const Span &span : spans) {
            const double o = median([&] { return chartMs(span.ms, now, plotWidth); });
            const double b = median([&] { return queryMs(path, span.ms, now, plotWidth); });
            bare << b;
            const QString label = QStringLiteral("%1: tap to lines").arg(QString::fromUtf8(span.name));
            line(qPrintable(label), o, "ms", QStringLiteral("bare query %1 ms; target 2x and 100 ms").arg(b, 0, 'f', 1),
                 o <= 2 * b && o < 100);
        }
    }
    // The recorder above has let the file go: each drawing process opens it afresh.
    for (const auto &[renderer, environment] : {std::pair{"OpenGL", "QSG_RHI_BACKEND=opengl"},
                                                std::pair{"software", "QT_QUICK_BACKEND=software"}}) {
        const QList<double> drawn = drawnMs(path, QString::fromLatin1(environment));
        for (qsizetype i = 0; i < qsizetype(std::size(spans)); ++i) {
            const QString label = QStringLiteral("%1: tap to drawn, %2").arg(QString::fromUtf8(spans[i].name), QString::fromLatin1(renderer));
            if (i >= drawn.size()) {
                std::printf("%-50s %s\n", qPrintable(label), "did not draw: NOT met");
                continue;
            }
            line(qPrintable(label), drawn[i], "ms", QStringLiteral("bare query %1 ms; target 2x and 100 ms").arg(bare[i], 0, 'f', 1),
                 drawn[i] <= 2 * bare[i] && drawn[i] < 100);
        }
    }
    return 0;
}
