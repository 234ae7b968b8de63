/*
 * Asks the recorder for the last 24 hours of one reading, when the reading changes and again on a
 * timer, and turns each answer into the lines, bands and range text that QML draws. Until an
 * answer comes, the previous drawing stays.
 */
#include "Sparkline.h"

#include "ChartLines.h"
#include "ChartScreen.h"
#include "Recorder.h"

#include <QDateTime>

namespace history {

static constexpr qint64 dayMs = 24 * 3600 * 1000;

Sparkline::Sparkline(QObject *parent)
    : QObject(parent)
{
    connect(&m_refresh, &QTimer::timeout, this, &Sparkline::load);
    m_refresh.start(refreshMs);
}

bool Sparkline::available()
{
    return Recorder::instance() != nullptr;
}

void Sparkline::setReading(const QString &reading)
{
    if (m_reading == reading)
        return;
    m_reading = reading;
    emit readingChanged();
    load();
}

void Sparkline::load()
{
    Recorder *recorder = Recorder::instance();
    if (!recorder || m_reading.isEmpty())
        return;
    const qint64 to = QDateTime::currentMSecsSinceEpoch();
    const qint64 from = to - dayMs;
    // The answer is laid out over the same from and to it was asked for, not over the time it
    // arrives. A day of 86,400,000 ms in 96 points makes 900,000 ms, or 15 minutes, for each.
    recorder->requestSeries(m_reading, from, to, points, this, [this, from, to](const QList<SeriesPoint> &series) {
        const ChartLines day = chartLines(series, from, to, bucketMs(from, to, points));
        m_lines = pointLists(day.means);
        m_bands = pointLists(day.bands);
        m_rangeText = ChartScreen::rangeText(ChartScreen::Day, m_reading, day);
        emit linesChanged();
    });
}

} // namespace history
