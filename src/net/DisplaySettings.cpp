/*
 * Converts the display settings between the settings file's texts and typed fields, and supplies
 * the bounded number, clock time and hours-range helpers that AlertSettings uses too. fromValues
 * starts from the defaults, changes what it can read and collects the keys it cannot; values()
 * goes the other way, with none standing for a setting that has no value.
 */
#include "DisplaySettings.h"

#include <QRegularExpression>

namespace net {
std::optional<int> parseBoundedNumber(const QString &text, int lowest, int highest)
{
    // toInt also fails on an empty text and on a number beyond the range of int, so both give
    // none, not 0. Both bounds are allowed values.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

QString clockTimeText(const std::optional<QTime> &time)
{
    return time ? time->toString(QStringLiteral("HH:mm")) : QString();
}

std::optional<QTime> parseClockTime(const QString &text)
{
    // Two digits are required on both sides: "07:05" passes, "7:05" and "24:00" do not. The
    // captured numbers therefore always form a valid QTime. The expression is static so that it is
    // compiled once.
    static const QRegularExpression form(QStringLiteral("^([01][0-9]|2[0-3]):([0-5][0-9])$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    return QTime(match.captured(1).toInt(), match.captured(2).toInt());
}

DisplaySettings DisplaySettings::fromValues(const QMap<QString, QString> &values, QStringList *unusable)
{
    DisplaySettings s;
    // A number that is present but empty is reported as unusable and the field stays at its
    // default, unlike the clocks below, where empty means not set.
    auto number = [&](const QString &key, int &field, int lowest, int highest) {
        if (!values.contains(key))
            return;
        if (const std::optional<int> value = parseBoundedNumber(values.value(key), lowest, highest))
            field = *value;
        else if (unusable)
            unusable->append(key);
    };
    number(dimAfterKey, s.dimAfterSeconds, 0, longestWaitSeconds);
    number(clockAfterKey, s.clockAfterSeconds, 0, longestWaitSeconds);
    number(homeAfterKey, s.homeAfterSeconds, 0, longestWaitSeconds);
    number(dimLevelKey, s.dimLevel, 0, 100);
    number(gateCameraKey, s.gateCamera, 0, 4);
    auto clock = [&](const QString &key, std::optional<QTime> &field) {
        const QString text = values.value(key).trimmed();
        if (text.isEmpty())
            return;
        // An unusable time leaves the field at none, and withinHours treats a range with one end
        // missing as no range at all.
        field = parseClockTime(text);
        if (!field && unusable)
            unusable->append(key);
    };
    clock(nightStartKey, s.nightStart);
    clock(nightEndKey, s.nightEnd);
    if (values.contains(panelModeKey)) {
        // Three outcomes: "1" and "0" set the mode, and anything else leaves it as it was. An
        // empty value is not reported, because it stands for no choice.
        const QString mode = values.value(panelModeKey).trimmed();
        if (mode == QLatin1String("1") || mode == QLatin1String("0"))
            s.panelMode = mode == QLatin1String("1");
        else if (!mode.isEmpty() && unusable)
            unusable->append(panelModeKey);
    }
    return s;
}

QList<std::pair<QString, std::optional<QString>>> DisplaySettings::values() const
{
    // clockTimeText gives an empty text for no time; none is returned instead, so that a caller
    // can tell an unset clock from a text to write.
    auto clock = [](const std::optional<QTime> &t) { return t ? std::optional<QString>(clockTimeText(t)) : std::nullopt; };
    return {
        {dimAfterKey, QString::number(dimAfterSeconds)},
        {dimLevelKey, QString::number(dimLevel)},
        {clockAfterKey, QString::number(clockAfterSeconds)},
        {homeAfterKey, QString::number(homeAfterSeconds)},
        {nightStartKey, clock(nightStart)},
        {nightEndKey, clock(nightEnd)},
        {gateCameraKey, QString::number(gateCamera)},
        {panelModeKey, panelMode ? std::optional<QString>(*panelMode ? QStringLiteral("1") : QStringLiteral("0"))
                                 : std::nullopt},
    };
}

bool withinHours(const std::optional<QTime> &start, const std::optional<QTime> &end, const QTime &time)
{
    // Equal ends mean no hours, not the whole day.
    if (!start || !end || *start == *end)
        return false;
    // The start belongs to the range and the end does not: for 08:00 to 20:00, 08:00 is inside and
    // 20:00 is outside.
    if (*start < *end)
        return time >= *start && time < *end;
    // The range wraps, so one side is enough: for 22:00 to 06:00, 23:30 passes the first test,
    // 05:59 the second, and 06:00 neither.
    return time >= *start || time < *end; // across midnight
}

} // namespace net
