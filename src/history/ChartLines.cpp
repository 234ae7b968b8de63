/*
 * Turns a series' buckets into shapes to draw. chartLines needs the value range before it can
 * place a point, so it goes through the points twice: once for the range, once to build the runs.
 * addRun stores a finished run as a mean line and a band, and pointLists later scales the
 * fractions for QML. The points must come in ascending time order.
 */
#include "ChartLines.h"

#include <algorithm>

namespace history {

static void addRun(ChartLines &lines, const QList<QPointF> &mean, const QList<QPointF> &top, QList<QPointF> foot)
{
    // Tops a, b and feet c, d give the outline a, b, d, c, which does not cross itself.
    QList<QPointF> band = top;
    std::reverse(foot.begin(), foot.end());
    band += foot;
    lines.means.append(mean);
    lines.bands.append(band);
}

ChartLines chartLines(const QList<SeriesPoint> &points, qint64 fromMs, qint64 toMs, qint64 bucketMs,
                      double minimumSpan)
{
    ChartLines lines;
    if (points.isEmpty() || toMs <= fromMs || bucketMs <= 0)
        return lines;
    lines.empty = false;
    lines.min = points.first().min;
    lines.max = points.first().max;
    for (const SeriesPoint &p : points) {
        lines.min = std::min(lines.min, p.min);
        lines.max = std::max(lines.max, p.max);
    }
    // Flat readings get more than a tenth: 20 to 20.2 with a minimumSpan of 1 takes 0.4 on both
    // sides, so the axis runs from 19.6 to 20.6. A positive minimumSpan also keeps y from dividing
    // by zero.
    const double room = std::max((lines.max - lines.min) * 0.1, (minimumSpan - (lines.max - lines.min)) / 2);
    lines.low = lines.min - room;
    lines.high = lines.max + room;
    const double span = lines.high - lines.low;
    const double width = double(toMs - fromMs);
    // Bucket widths are rounded up, so the last bucket may end after toMs; the clamp holds it at
    // the plot's edge.
    const auto x = [&](qint64 ms) { return std::clamp(double(ms - fromMs) / width, 0.0, 1.0); };
    const auto y = [&](double v) { return (lines.high - v) / span; };

    // A run reaches from its first bucket's start to its last bucket's end; the points between sit at
    // the buckets' middles. So even a run of one bucket is drawn across its width.
    QList<QPointF> mean, top, foot;
    const auto add = [&](qint64 ms, const SeriesPoint &p) {
        mean.append({x(ms), y(p.mean)});
        top.append({x(ms), y(p.max)});
        foot.append({x(ms), y(p.min)});
    };
    const SeriesPoint *previous = nullptr;
    for (const SeriesPoint &p : points) {
        if (previous && p.atMs - previous->atMs > bucketMs) {
            add(previous->atMs + bucketMs, *previous);
            addRun(lines, mean, top, foot);
            mean.clear();
            top.clear();
            foot.clear();
        }
        if (mean.isEmpty())
            add(p.atMs, p);
        add(p.atMs + bucketMs / 2, p);
        previous = &p;
    }
    // The last run has no gap after it to close it. previous is set, since an empty list returned
    // above.
    add(previous->atMs + bucketMs, *previous);
    addRun(lines, mean, top, foot);
    return lines;
}

QVariantList pointLists(const QList<QList<QPointF>> &lists, QSizeF size)
{
    QVariantList out;
    for (const QList<QPointF> &list : lists) {
        QVariantList points;
        points.reserve(list.size());
        for (const QPointF &p : list)
            points.append(QPointF(p.x() * size.width(), p.y() * size.height()));
        out.append(QVariant(points));
    }
    return out;
}

} // namespace history
