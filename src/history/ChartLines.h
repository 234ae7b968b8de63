#pragma once
/** @brief What a chart draws of a series: the mean line and the min-max band, broken where data is missing. */

#include "HistoryStore.h"

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QVariantList>

namespace history {

// Points are fractions of the plot: x from 0 (the period's start) to 1 (now), y from 0 (top, `high`)
// to 1 (bottom, `low`).
struct ChartLines
{
    QList<QList<QPointF>> means; // one polyline per run of buckets without a gap
    QList<QList<QPointF>> bands; // one closed polygon per run: the maxima forward, the minima back
    double low = 0;              // the value at the plot's foot
    double high = 1;             // the value at the plot's top
    double min = 0;              // the period's lowest and highest readings
    double max = 0;
    bool empty = true;
};

// Each point stands for the bucket [atMs, atMs + bucketMs) and is drawn at its middle; a bucket without
// a point breaks the line and the band. A run of one bucket spans its bucket's width. The value range is
// the readings' range with a tenth of room above and below (at least `minimumSpan` in all).
ChartLines chartLines(const QList<SeriesPoint> &points, qint64 fromMs, qint64 toMs, qint64 bucketMs,
                      double minimumSpan = 1.0);

// Polylines as QML takes them: a list of lists of points, scaled from plot fractions to `size`.
QVariantList pointLists(const QList<QList<QPointF>> &lists, QSizeF size = {1, 1});

} // namespace history
