/*
 * Turns a period of one reading's history into scaled lines, axis labels and a summary sentence. A
 * new reading, plot size or period leads to load(), which fixes the time window and bucket width
 * and asks the recorder for the series. show() takes the answer, replaces the stored results and
 * then emits changed(). pointAt() later looks up a tap in the points and window that show()
 * stored.
 */
#include "ChartScreen.h"

#include "core/NumberText.h"

#include "Readings.h"
#include "Recorder.h"

#include "ui/SegmentedControl.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace history {

static constexpr qint64 hourMs = 3600 * 1000;
static constexpr qint64 dayMs = 24 * hourMs;

void ChartScreen::loadView()
{
    _Periods = new ui::SegmentedControl(this);
    // A segment's index is cast straight to Period, which also indexes periodNames, so the three
    // orders have to agree.
    _Periods->setTitles({tr("24 óra"), tr("7 nap"), tr("30 nap"), tr("1 év")});
    _Periods->setSelectedIndex(Day);
    // Connected after the first selection, so that selection cannot start a load.
    connect(_Periods, &ui::SegmentedControl::valueChanged, this, &ChartScreen::load);
}

void ChartScreen::setReading(const QString &key)
{
    // The control must exist before load() asks it for the selected period.
    loadViewIfNeeded();
    m_key = key;
    m_title = readingTitle(key);
    m_unit = readingUnit(key);
    load();
}

void ChartScreen::setPlotSize(int width, int height)
{
    const QSize size(width, height);
    // An unchanged size is dropped, so a repeated layout does not query the recorder again.
    if (size.isEmpty() || size == m_plotSize)
        return;
    m_plotSize = size;
    load();
}

qint64 ChartScreen::spanMs(Period period)
{
    switch (period) {
    case Week:
        return 7 * dayMs;
    case Month:
        return 30 * dayMs;
    case Year:
        return 365 * dayMs;
    default:
        return dayMs;
    }
}

// Asks the recorder; the chart is drawn when the answer comes (the window never waits for it).
void ChartScreen::load()
{
    // The width decides the bucket size, so whichever of setReading() and setPlotSize() comes
    // second starts the first request. A key also implies that the control exists, as setReading()
    // loads the view before storing it.
    if (m_key.isEmpty() || m_plotSize.isEmpty())
        return;
    // No selection, an index below zero, counts as the first segment.
    const auto period = Period(std::max(0, _Periods->selectedIndex()));
    const qint64 to = QDateTime::currentMSecsSinceEpoch();
    const qint64 from = to - spanMs(period);
    const qint64 bucket = bucketMs(from, to, m_plotSize.width());
    Recorder *recorder = Recorder::instance();
    // Without a recorder an empty series is still shown, so that the labels and summary of the
    // previous reading do not stay.
    if (!recorder)
        return show({}, from, to, bucket);
    // The window is captured with the request, so the points are placed in the time span they were
    // asked for, not in one ending when the answer arrives.
    recorder->requestSeries(m_key, from, to, m_plotSize.width(), this,
                            [this, from, to, bucket](const QList<SeriesPoint> &points) { show(points, from, to, bucket); });
}

// Round steps (1, 2 or 5 times a power of ten), about four of them over the span.
static double niceStep(double span)
{
    // The span must be above zero for the logarithm. A span of 12 gives rough 3 and power 1; steps
    // 1 and 2 are too small, so 5 is taken.
    const double rough = span / 4;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double m : {1.0, 2.0, 5.0}) {
        if (m * power >= rough)
            return m * power;
    }
    // Reached when rough is above five powers: a span of 30 gives 7.5, hence 10.
    return 10 * power;
}

void ChartScreen::show(const QList<SeriesPoint> &points, qint64 fromMs, qint64 toMs, qint64 bucketMs)
{
    m_points = points;
    m_fromMs = fromMs;
    m_toMs = toMs;
    // Kept at 1 or more because pointAt() multiplies it into the reach of a tap.
    m_bucketMs = std::max<qint64>(1, bucketMs);
    const auto period = Period(std::max(0, _Periods->selectedIndex()));
    const ChartLines lines = chartLines(points, fromMs, toMs, bucketMs);
    const QSizeF plot = m_plotSize.isEmpty() ? QSizeF(1, 1) : QSizeF(m_plotSize); // fractions before a layout
    m_means = pointLists(lines.means, plot);
    m_bands = pointLists(lines.bands, plot);
    m_timeLabels = timeLabelsFor(period, fromMs, toMs);
    m_valueLabels.clear();
    const double step = niceStep(lines.high - lines.low);
    // Starts at the first multiple of the step inside the range: 18.3 to 21.7 has step 1 and
    // labels 19, 20 and 21. "at" is measured from the top, so 19 sits at about 0.79.
    for (double v = std::ceil(lines.low / step) * step; !lines.empty && v < lines.high; v += step)
        m_valueLabels.append(QVariantMap{{"at", (lines.high - v) / (lines.high - lines.low)},
                                         {"text", core::localNumber(v, step < 1 ? 1 : 0)}});
    const Recorder *recorder = Recorder::instance();
    const double now = recorder ? recorder->lastReading(m_key) : std::nan("");
    // NaN means the recorder has no last reading; the newest point's mean then takes its place.
    // With no points either it stays NaN, and the sentence is left out.
    const double current = std::isnan(now) && !points.isEmpty() ? points.last().mean : now;
    const QString nowText = std::isnan(current) ? QString() : tr("Most %1. ").arg(readingValueText(m_key, current));
    m_summary = nowText + rangeText(period, m_key, lines);
    emit changed();
}

// A tap a few pixels off a point still reads it; further off, in a gap, nothing is read.
static constexpr qint64 nearBuckets = 4;

QVariantMap ChartScreen::pointAt(double fraction) const
{
    // An empty window would also make the division below one by zero.
    if (m_points.isEmpty() || m_toMs <= m_fromMs)
        return {};
    const qint64 at = m_fromMs + qint64(std::clamp(fraction, 0.0, 1.0) * double(m_toMs - m_fromMs));
    const auto nearest = std::min_element(m_points.begin(), m_points.end(), [at](const SeriesPoint &a, const SeriesPoint &b) {
        return std::abs(a.atMs - at) < std::abs(b.atMs - at);
    });
    // With ten-minute buckets, a point up to 40 minutes from the tap is read.
    if (std::abs(nearest->atMs - at) > nearBuckets * m_bucketMs)
        return {};
    return {{QStringLiteral("at"), double(nearest->atMs - m_fromMs) / double(m_toMs - m_fromMs)},
            {QStringLiteral("text"), tr("%1: %2").arg(momentText(nearest->atMs), readingValueText(m_key, nearest->mean))}};
}

// The time of a reading: the clock within a day, the day too over longer periods.
QString ChartScreen::momentText(qint64 atMs) const
{
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(atMs);
    if (_Periods->selectedIndex() <= Day)
        return at.toString(QStringLiteral("HH:mm"));
    return QLocale().toString(at.date(), tr("MM.dd.")) + u' ' + at.toString(QStringLiteral("HH:mm"));
}

QString ChartScreen::rangeText(Period period, const QString &key, const ChartLines &lines)
{
    // Marked for translation here and looked up by tr() at each use, so the static table holds
    // source texts.
    static const char *const periodNames[] = {QT_TR_NOOP("Az elmúlt 24 órában"), QT_TR_NOOP("Az elmúlt 7 napban"),
                                              QT_TR_NOOP("Az elmúlt 30 napban"), QT_TR_NOOP("Az elmúlt évben")};
    if (lines.empty)
        return tr("%1 nincs mérés.").arg(tr(periodNames[period]));
    return tr("%1 legkisebb %2, legnagyobb %3.")
        .arg(tr(periodNames[period]), readingValueText(key, lines.min), readingValueText(key, lines.max));
}

// Local times: every six hours over a day, each midnight over a week, every seventh midnight back from
// the last over a month, the first of every other month over a year.
QVariantList ChartScreen::timeLabelsFor(Period period, qint64 fromMs, qint64 toMs)
{
    QVariantList labels;
    const QLocale locale;
    // Marks outside the window are dropped here, so the loops below may try one too many at the
    // early end.
    const auto add = [&](const QDateTime &at, const QString &text) {
        const qint64 ms = at.toMSecsSinceEpoch();
        if (ms >= fromMs && ms <= toMs)
            labels.append(QVariantMap{{"at", double(ms - fromMs) / double(toMs - fromMs)}, {"text", text}});
    };
    const QDateTime end = QDateTime::fromMSecsSinceEpoch(toMs);
    const QDate last = end.date();
    switch (period) {
    case Day:
        // On the wall clock's six-hour marks, also on a day the clocks change (an hour then is not
        // 3600 s from the next mark).
        for (int h = -24; h <= 0; h += 6) {
            const int hours = (end.time().hour() / 6) * 6 + h;
            // Division truncates toward zero, so negative hours are lowered by 23 first to round
            // down. At 14:30 the last mark is 12; h = -18 gives -6, which is day -1 at 18:00. h =
            // -24 gives yesterday's 12:00, before the window, which leaves 18:00, 00:00, 06:00 and
            // 12:00.
            const int days = hours < 0 ? (hours - 23) / 24 : hours / 24;
            const QDateTime at(last.addDays(days), QTime(hours - days * 24, 0));
            add(at, at.toString(QStringLiteral("HH:mm")));
        }
        break;
    case Week:
        // Steps by calendar days, not by 24 hours, so the marks stay on local midnights when the
        // clocks change.
        for (int d = 7; d >= 0; --d)
            add(QDateTime(last.addDays(-d), QTime(0, 0)), locale.toString(last.addDays(-d), QStringLiteral("ddd")));
        break;
    case Month:
        for (int d = 28; d >= 0; d -= 7)
            add(QDateTime(last.addDays(-d), QTime(0, 0)), locale.toString(last.addDays(-d), tr("MM.dd.")));
        break;
    case Year:
        for (int m = 12; m >= 0; m -= 2) {
            // Moves to the first of the month before stepping back, so no day such as the 31st has
            // to be fitted into a shorter month. On 15 March the marks kept are May, July,
            // September, November, January and March.
            const QDate first = QDate(last.year(), last.month(), 1).addMonths(-m);
            add(QDateTime(first, QTime(0, 0)), locale.toString(first, QStringLiteral("MMM")));
        }
        break;
    }
    return labels;
}

} // namespace history
