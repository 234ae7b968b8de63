/*
 * Looks up a reading's title, unit and decimals by its key in one place, so that the three public
 * functions agree with each other. Titles are stored as source text and translated on each call.
 */
#include "Readings.h"

#include "Sample.h"

#include "core/NumberText.h"

#include <QCoreApplication>

namespace history {

struct ReadingInfo
{
    const char *title;
    const char *unit;
    int decimals;
};

// What the chart calls each reading, its unit and how many decimals it shows (as the pages do).
static ReadingInfo infoOf(const QString &key)
{
    if (key == reading::pressure)
        return {QT_TRANSLATE_NOOP("history::ChartScreen", "Légnyomás"), "hPa", 0};
    if (key == reading::livingRoom)
        return {QT_TRANSLATE_NOOP("history::ChartScreen", "Nappali hőmérséklet"), "°C", 1};
    if (key == reading::guestRoom)
        return {QT_TRANSLATE_NOOP("history::ChartScreen", "Vendégszoba hőmérséklet"), "°C", 1};
    if (key == reading::bedroom)
        return {QT_TRANSLATE_NOOP("history::ChartScreen", "Hálószoba hőmérséklet"), "°C", 1};
    if (key == reading::pool)
        return {QT_TRANSLATE_NOOP("history::ChartScreen", "Víz hőmérséklet"), "°C", 1};
    // The outdoor temperature, and also the answer for a key not matched above: an unknown key
    // gets this title rather than an empty one.
    return {QT_TRANSLATE_NOOP("history::ChartScreen", "Külső hőmérséklet"), "°C", 1};
}

QString readingTitle(const QString &key)
{
    return QCoreApplication::translate("history::ChartScreen", infoOf(key).title);
}

QString readingUnit(const QString &key)
{
    return QString::fromUtf8(infoOf(key).unit);
}

QString readingValueText(const QString &key, double value)
{
    // The no-break space keeps the number and its unit on one line when the text wraps.
    return core::localNumber(value, infoOf(key).decimals) + QChar(0x00a0) + readingUnit(key);
}

} // namespace history
