/*
 * Builds the controller's commands as query strings with fields parted by colons, and sends one
 * through a new exchange. The order of the fields is their only meaning, so none may be left out
 * or moved.
 */
#include "Commands.h"

#include "net/JsonHttp.h"
#include "net/UrlText.h"

namespace irrigation {

using net::encodeQueryValue;

QString addCommand()
{
    const ScheduleEntry e = unsetEntry();
    return QStringLiteral("?dt=Ontozoadd:%1:%2:%3").arg(e.startTime, e.duration, e.zoneCode);
}

QString deleteCommand(const ScheduleEntry &entry)
{
    // The three values are filled in by one arg call, in a single pass, so a percent sign from the
    // encoding is not taken for a place marker.
    return QStringLiteral("?dt=Ontozodel:%1:%2:%3")
        .arg(encodeQueryValue(entry.startTime), encodeQueryValue(entry.duration), encodeQueryValue(entry.zoneCode));
}

QString updateCommand(const EntryValues &n, const ScheduleEntry &old)
{
    // New 7, 5, 30, Z3 over old 7:0, 20, Z1 gives "?dt=Ontozoup:7:5:30:Z3:7:0:20:Z1".
    const QStringList values = {n.hour, n.minute, n.duration, n.zoneCode, old.startTime, old.duration, old.zoneCode};
    QString query = QStringLiteral("?dt=Ontozoup");
    for (const QString &v : values)
        query += u':' + encodeQueryValue(v);
    return query;
}

QString switchCommand(const QList<core::JsonValue> &states)
{
    QString query = QStringLiteral("?dt=Ontozosett");
    for (qsizetype i = 0; i < irrigationOutputCount; ++i)
        query += u':' + encodeQueryValue(stateText(states.value(i, core::JsonValue::string(QStringLiteral("0")))));
    // Two trailing fields the controller expects, always zero.
    return query + QStringLiteral(":0:0");
}

void sendCommand(const QString &query, QObject *context, std::function<void(bool answered)> done)
{
    auto *exchange = new net::JsonHttp;
    // Connected before the command starts, so that its end cannot be missed.
    if (context && done)
        QObject::connect(exchange, &net::JsonHttp::ended, context, std::move(done));
    exchange->CommonMethod(query);
}

} // namespace irrigation
