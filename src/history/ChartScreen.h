#pragma once
/** @brief A reading's chart ("Grafikon"): 24 hours, 7 days, 30 days or a year of its history. */

#include "ChartLines.h"

#include "ui/Screen.h"

#include <QSize>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ui {
class SegmentedControl;
} // namespace ui

namespace history {

class ChartScreen : public ui::Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ChartScreen)
    QML_UNCREATABLE("made by the layout")
    Q_MOC_INCLUDE("ui/SegmentedControl.h")
    Q_PROPERTY(ui::SegmentedControl *Periods READ Periods CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(QString unit READ unit NOTIFY changed)
    Q_PROPERTY(QVariantList means READ means NOTIFY changed)
    Q_PROPERTY(QVariantList bands READ bands NOTIFY changed)
    Q_PROPERTY(QVariantList timeLabels READ timeLabels NOTIFY changed)
    Q_PROPERTY(QVariantList valueLabels READ valueLabels NOTIFY changed)

public:
    enum Period { Day, Week, Month, Year };
    static inline const QString identifier = QStringLiteral("Grafikon");

    // The reading to show (see history::reading); its period starts as 24 hours. The rows are asked for
    // once the plot's size is known too.
    void setReading(const QString &key);
    QString reading() const { return m_key; }
    // The plot's size in pixels: one bucket per pixel across; the lines come in its pixels (scaling them in
    // QML cost more than drawing them).
    Q_INVOKABLE void setPlotSize(int width, int height);

    ui::SegmentedControl *Periods() const { return _Periods; }
    QString title() const { return m_title; }
    QString unit() const { return m_unit; }
    // The reading now and the period's lowest and highest, in words (also the chart's description for
    // assistive technology); or that the period holds no readings.
    QString summary() const { return m_summary; }
    // As ChartLines, each point as a QPointF in the plot's pixels.
    QVariantList means() const { return m_means; }
    QVariantList bands() const { return m_bands; }
    // {"at": fraction, "text": label} along the time axis (local time) and the value axis (the unit's).
    QVariantList timeLabels() const { return m_timeLabels; }
    QVariantList valueLabels() const { return m_valueLabels; }

    // The period's span, and where its labels fall, ending at nowMs.
    static qint64 spanMs(Period period);
    static QVariantList timeLabelsFor(Period period, qint64 fromMs, qint64 toMs);

    // The period's lowest and highest reading in a sentence, or that it holds none.
    static QString rangeText(Period period, const QString &key, const ChartLines &lines);

    // A tap on the plot at this fraction of its width: the nearest reading of the period ({"at": its
    // fraction, "text": when and what, "14:05: 12,3 °C"}), or an empty map when none lies within a few
    // buckets of it.
    Q_INVOKABLE QVariantMap pointAt(double fraction) const;

    // Called with the recorder's answer (tests call it directly).
    void show(const QList<SeriesPoint> &points, qint64 fromMs, qint64 toMs, qint64 bucketMs);

signals:
    void changed();

protected:
    void loadView() override;

private:
    void load();
    QString momentText(qint64 atMs) const;

    ui::SegmentedControl *_Periods = nullptr;
    QString m_key;
    QList<SeriesPoint> m_points;
    qint64 m_fromMs = 0;
    qint64 m_toMs = 0;
    qint64 m_bucketMs = 1;
    QString m_title;
    QString m_unit;
    QSize m_plotSize; // not known until the layout says: nothing is asked before
    QString m_summary;
    QVariantList m_means;
    QVariantList m_bands;
    QVariantList m_timeLabels;
    QVariantList m_valueLabels;
};

} // namespace history
