#include "Sparkline.h"

#include "ChartLines.h"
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
    recorder->requestSeries(m_reading, from, to, points, this, [this, from, to](const QList<SeriesPoint> &series) {
        const ChartLines drawn = chartLines(series, from, to, (to - from + points - 1) / points);
        m_lines.clear();
        for (const QList<QPointF> &run : drawn.means) {
            QVariantList line;
            for (const QPointF &p : run)
                line.append(p);
            m_lines.append(QVariant(line));
        }
        emit linesChanged();
    });
}

} // namespace history
