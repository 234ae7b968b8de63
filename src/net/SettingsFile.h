#pragma once
/** @brief The settings file's text: key=value lines read exactly as written, values quoted when they must be. */

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>
#include <utility>

namespace net::settingsfile {

// The keys of the [General] section (or of lines before any section), each with its value:
// everything after the first "=", blanks (spaces, tabs) at either end removed, commas, semicolons,
// quotes and equals signs kept. A value written in double quotes keeps its blanks; inside the
// quotes \" stands for a quote, \\ for a backslash, \n and \r for line breaks. Lines starting
// with ";" or "#" are comments. UTF-8; a later line for a key wins.
QMap<QString, QString> parse(const QByteArray &text);

// How the value is written after "key=": bare when that reads back exactly and stays plain for
// other INI readers, otherwise in quotes.
QString formatValue(const QString &value);

// The file's text with each key's line set to its value (none: the line removed). Comments, other
// keys and other sections stay as they were; keys new to the file join the [General] section.
using Values = QList<std::pair<QString, std::optional<QString>>>;
QByteArray update(const QByteArray &text, const Values &values);

} // namespace net::settingsfile
