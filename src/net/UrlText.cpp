#include "UrlText.h"

#include <QHostAddress>
#include <QRegularExpression>

#include <algorithm>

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

// A pattern the whole text must match: "$" alone would also let a final line feed through.
static QRegularExpression whole(const QString &pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

static bool isDecimalOctet(const QString &text)
{
    static const QRegularExpression octet(whole(QStringLiteral("0|[1-9][0-9]{0,2}")));
    return octet.match(text).hasMatch() && text.toInt() <= 255;
}

// A name whose last label begins with a digit is no name: resolvers and URL readers take it as a
// number ("123.5" is 123.0.0.5, "2130706433" is 127.0.0.1, "010.0.0.1" octal, "7.2.0X808" hex
// 7.2.8.8), and no top-level domain begins with one. Only the plain dotted quad stands.
static bool isNumericName(const QStringList &labels)
{
    return labels.last().front().isDigit();
}

static bool isDottedQuad(const QStringList &labels)
{
    return labels.size() == 4 && std::all_of(labels.begin(), labels.end(), isDecimalOctet);
}

static bool isHostName(const QString &text)
{
    static const QRegularExpression label(
        whole(QStringLiteral("[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?")));
    if (text.isEmpty() || text.size() > maxHostNameLength)
        return false;
    const QStringList labels = text.split(u'.');
    for (const QString &l : labels) {
        if (!label.match(l).hasMatch())
            return false;
    }
    return !isNumericName(labels) || isDottedQuad(labels);
}

bool isHostAddress(const QString &text)
{
    if (text.startsWith(u'[') && text.endsWith(u']')) {
        // Qt's reader passes over some characters (a NUL among them) that a URL cannot carry:
        // only what an IPv6 address is written with may stand between the brackets.
        static const QRegularExpression v6(whole(QStringLiteral("[0-9A-Fa-f:.]+")));
        const QString inner = text.mid(1, text.size() - 2);
        QHostAddress address;
        return v6.match(inner).hasMatch() && address.setAddress(inner)
               && address.protocol() == QAbstractSocket::IPv6Protocol;
    }
    return isHostName(text);
}

} // namespace net
