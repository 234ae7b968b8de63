/*
 * Parses and rewrites INI text in memory; reading and writing the file itself is left to the
 * caller. parse and update both split the text with splitLines and classify lines with readLine,
 * so they agree on what counts as an entry of [General]. formatValue and unquote are a pair: what
 * one escapes the other must undo, or a saved value comes back changed. No state is kept between
 * calls.
 */
#include "SettingsFile.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

namespace net::settingsfile {

static const QString generalSection = QStringLiteral("General");

static bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Cuts spaces and tabs only; QString::trimmed would also strip other white space, such as a
// no-break space, from a value.
static QString trimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

static QString unquote(const QString &quoted)
{
    QString value;
    value.reserve(quoted.size());
    for (qsizetype i = 0; i < quoted.size(); ++i) {
        const QChar c = quoted[i];
        // A backslash with nothing after it stands for itself; the test also keeps the read of the
        // next character inside the text.
        if (c != u'\\' || i + 1 == quoted.size()) {
            value += c;
            continue;
        }
        const QChar next = quoted[++i];
        if (next == u'n')
            value += u'\n';
        else if (next == u'r')
            value += u'\r';
        else if (next == u'"' || next == u'\\')
            value += next;
        else // not an escape: both characters stand as written
            value.append(c).append(next);
    }
    return value;
}

static QString readValue(const QString &raw)
{
    const QString value = trimBlanks(raw);
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
        return unquote(value.mid(1, value.size() - 2));
    return value;
}

// One line of the file, taken apart.
struct Line
{
    enum Kind { Other, Section, Entry } kind = Other;
    QString name; // the section's or the key's
    QString value;
};

static Line readLine(QString text)
{
    if (text.endsWith(u'\r'))
        text.chop(1);
    const QString trimmed = trimBlanks(text);
    if (trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'#'))
        return {};
    if (trimmed.startsWith(u'[') && trimmed.endsWith(u']'))
        return {Line::Section, trimBlanks(trimmed.mid(1, trimmed.size() - 2)), {}};
    const qsizetype equals = trimmed.indexOf(u'=');
    // The index is -1 without "=" and 0 with an empty key; neither makes an entry. The first "="
    // splits, so "a=b=c" gives key "a" and value "b=c".
    if (equals <= 0)
        return {};
    return {Line::Entry, trimBlanks(trimmed.left(equals)), readValue(trimmed.mid(equals + 1))};
}

static QStringList splitLines(const QByteArray &text)
{
    QString decoded = QString::fromUtf8(text);
    // A byte order mark left in place would become part of the first line's key or section header.
    if (decoded.startsWith(QChar(0xfeff)))
        decoded.remove(0, 1);
    return decoded.split(u'\n');
}

QMap<QString, QString> parse(const QByteArray &text)
{
    QMap<QString, QString> values;
    bool inGeneral = true;
    for (const QString &text : splitLines(text)) {
        const Line line = readLine(text);
        if (line.kind == Line::Section)
            inGeneral = line.name == generalSection;
        else if (line.kind == Line::Entry && inGeneral)
            values.insert(line.name, line.value);
    }
    return values;
}

// Characters that make a value be written in quotes: ones that other INI readers take as list
// separators, comments, escapes or quotes, and line breaks.
static bool needsQuotes(const QString &value)
{
    // front() and back() below need a non-empty text, and a bare "key=" already reads back as
    // empty.
    if (value.isEmpty())
        return false;
    if (isBlank(value.front()) || isBlank(value.back()))
        return true;
    for (const QChar c : value) {
        if (c == u',' || c == u';' || c == u'#' || c == u'"' || c == u'\\' || c == u'=' || c < QChar(0x20))
            return true;
    }
    return false;
}

QString formatValue(const QString &value)
{
    if (!needsQuotes(value))
        return value;
    QString quoted = QStringLiteral("\"");
    for (const QChar c : value) {
        // Left unescaped, a backslash followed by "n" in the value would read back as a line
        // break.
        if (c == u'"' || c == u'\\')
            quoted.append(u'\\').append(c);
        else if (c == u'\n')
            quoted += QStringLiteral("\\n");
        else if (c == u'\r')
            quoted += QStringLiteral("\\r");
        else
            quoted += c;
    }
    return quoted + u'"';
}

static QString entryLine(const QString &key, const QString &value)
{
    return key + u'=' + formatValue(value);
}

QByteArray update(const QByteArray &text, const Values &values)
{
    QStringList lines = text.isEmpty() ? QStringList() : splitLines(text);
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast(); // the final line break
    QStringList out;
    QSet<QString> written;
    bool inGeneral = true;
    qsizetype generalEnd = -1; // where keys new to the file go: after the [General] section's last line
    for (const QString &text : lines) {
        const Line line = readLine(text);
        if (line.kind == Line::Section)
            inGeneral = line.name == generalSection;
        const auto it = std::find_if(values.cbegin(), values.cend(), [&](const auto &v) { return v.first == line.name; });
        if (line.kind == Line::Entry && inGeneral && it != values.cend()) {
            if (it->second)
                out << entryLine(line.name, *it->second);
            // Noted for removed keys too. A key that stands twice has both lines rewritten or both
            // removed, so no stale duplicate can win in parse.
            written.insert(line.name);
        } else {
            out << text;
        }
        // Blank lines and comments do not move the mark. For "[General]", "a=1", "", "[Other]" it
        // stays at 2, so a new key lands right after "a=1", before the blank line.
        if (inGeneral && line.kind != Line::Other)
            generalEnd = out.size();
    }
    QStringList added;
    for (const auto &[key, value] : values) {
        if (value && !written.contains(key))
            added << entryLine(key, *value);
    }
    // No [General] header and no key before the first section: a new section goes on top, where it
    // cannot cut into another one.
    if (!added.isEmpty() && generalEnd < 0) {
        added.prepend(QStringLiteral("[General]"));
        generalEnd = 0;
    }
    for (qsizetype i = 0; i < added.size(); ++i)
        out.insert(generalEnd + i, added[i]);
    return (out.join(u'\n') + u'\n').toUtf8();
}

} // namespace net::settingsfile
