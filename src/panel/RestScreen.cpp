/*
 * Turns the house's state and the current time into the rest screen's lines of text and a place
 * for them. The helpers above the class each build one line and have words ready for a house that
 * has not reported yet. show() gathers the lines, the place and the night flag into the members
 * QML reads, and tells QML once at the end, if something differs. The place depends on the minute
 * alone, so calls within one minute leave the group where it is.
 */
#include "RestScreen.h"

#include "core/NumberText.h"

#include "core/AppState.h"
#include "core/ConnectionText.h"
#include "pages/CommandPage.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace panel {
namespace {

// Steps of the plane's most even sequence (the plastic number's): consecutive places lie at least a
// quarter of the room apart, and any hour's sixty places spread over the whole of it.
constexpr double stepAcross = 0.7548776662466927;
constexpr double stepDown = 0.5698402909980532;

double fraction(double x)
{
    // Rounds down rather than towards zero, so the result lies from 0 up to but not including 1
    // even for negative numbers: -0.25 gives 0.75.
    return x - std::floor(x);
}

QString unknown()
{
    return QStringLiteral("–");
}

QString temperatureLine(const core::AppState &state)
{
    const QString value = state.statusReceived
                              ? pages::CommandPage::readingText(core::valueText(state.outdoorTemperature).value_or(QString()),
                                                                pages::CommandPage::temperatureDecimals)
                              : unknown();
    return core::keepUnitsWithNumbers(RestScreen::tr("Kint %1 °C").arg(value));
}

QString gateLine(const core::AppState &state)
{
    if (!state.statusReceived)
        return RestScreen::tr("A kapu állapota ismeretlen");
    return state.gateLocked ? RestScreen::tr("A kapu zárva") : RestScreen::tr("A kapu nyitva");
}

QString alarmLine(const core::AppState &state)
{
    if (!state.statusReceived)
        return RestScreen::tr("A riasztó állapota ismeretlen");
    // A fault is looked at before the plain armed and off lines, so it is told whether or not the
    // alarm is armed.
    if (state.alarmFault)
        return state.alarmArmed ? RestScreen::tr("A riasztó élesítve, hibát jelez") : RestScreen::tr("A riasztó hibát jelez");
    return state.alarmArmed ? RestScreen::tr("A riasztó élesítve") : RestScreen::tr("A riasztó kikapcsolva");
}

QString linkLine(const core::AppState &state)
{
    const QString silent = core::connectionText(state);
    return silent.isEmpty() ? RestScreen::tr("A ház válaszol") : silent;
}

} // namespace

RestScreen::RestScreen(QObject *parent)
    : QObject(parent)
{
}

QPointF RestScreen::placeInMinute(qint64 minute)
{
    // Minute 0 gives the middle (0.5, 0.5); minute 1 gives 1.2549 and 1.0698, of which the
    // fractions 0.2549 and 0.0698 remain.
    const double n = double(minute % 100000); // keeps the products exact enough
    return {fraction(0.5 + n * stepAcross), fraction(0.5 + n * stepDown)};
}

QPointF RestScreen::groupPosition(QPointF place, QSizeF area, QSizeF group)
{
    // The place is a share of the free room, not of the area: 800 wide with a group of 300 leaves
    // 500, and 0.5 puts the left edge at 250. A group larger than the area has no room and starts
    // at 0.
    const double roomAcross = std::max(0.0, area.width() - group.width());
    const double roomDown = std::max(0.0, area.height() - group.height());
    return {std::clamp(place.x(), 0.0, 1.0) * roomAcross, std::clamp(place.y(), 0.0, 1.0) * roomDown};
}

void RestScreen::show(const QDateTime &now, const core::AppState &state, bool night, bool fresh)
{
    const QLocale locale;
    // std::tie holds references to the members and make_tuple copies their values. After the
    // assignments below, `before` therefore reads the new values and `old` still has the previous
    // ones.
    const auto before = std::tie(m_time, m_date, m_temperature, m_gate, m_alarm, m_link, m_place, m_night);
    const auto old = std::make_tuple(m_time, m_date, m_temperature, m_gate, m_alarm, m_link, m_place, m_night);
    const QString time = locale.toString(now.time(), QStringLiteral("HH:mm"));
    // The temperature follows with the minute: its tenths would redraw the screen every few seconds.
    if (fresh || time != m_time)
        m_temperature = temperatureLine(state);
    // Stored only after the comparison above, which needs the previous text to notice that the
    // minute turned.
    m_time = time;
    m_date = locale.toString(now.date(), QLocale::LongFormat);
    m_gate = gateLine(state);
    m_alarm = alarmLine(state);
    m_link = linkLine(state);
    m_place = placeInMinute(now.toSecsSinceEpoch() / 60);
    m_night = night;
    if (before != old)
        emit changed();
}

QString RestScreen::spokenText() const
{
    return QStringList{m_time, m_date, m_temperature, m_gate, m_alarm, m_link}.join(QStringLiteral(". "));
}

} // namespace panel
