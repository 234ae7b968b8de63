#include "UrlText.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace net {

static QString percentEncode(const QString &value, const QByteArray &keep)
{
    return QString::fromLatin1(value.toUtf8().toPercentEncoding(keep));
}

QString encodeQueryValue(const QString &value)
{
    // toPercentEncoding already keeps letters, digits and "-._~".
    return percentEncode(value, ":");
}

QString encodeUserInfo(const QString &value)
{
    return percentEncode(value, {});
}

// Longest host name the DNS carries.
static constexpr int maxHostNameLength = 253;

static bool isHostName(const QString &text)
{
    static const QRegularExpression label(
        QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?$"));
    if (text.isEmpty() || text.size() > maxHostNameLength)
        return false;
    const QStringList labels = text.split(u'.');
    for (const QString &l : labels) {
        if (!label.match(l).hasMatch())
            return false;
    }
    return true;
}

bool isHostAddress(const QString &text)
{
    if (text.startsWith(u'[') && text.endsWith(u']')) {
        const QString inner = text.mid(1, text.size() - 2);
        QHostAddress address;
        return !inner.contains(u'%') && address.setAddress(inner)
               && address.protocol() == QAbstractSocket::IPv6Protocol;
    }
    // Dotted IPv4 addresses are host names by this rule too.
    return isHostName(text);
}

} // namespace net
