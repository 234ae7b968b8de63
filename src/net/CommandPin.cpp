/*
 * Makes and checks the stored form of the command code, and reads the list of what it guards.
 * hashed() and matches() both go through derive(), so a code gives the same bytes when it is set
 * and when it is typed; matches() takes salt and count from the stored text through parse(). A
 * stored text that does not parse matches no code.
 */
#include "CommandPin.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace net::pin {

static const QString prefix = QStringLiteral("pbkdf2_sha256");

QStringList everything()
{
    return {alarm, gate, settings};
}

bool isWellFormed(const QString &code)
{
    if (code.size() < shortest || code.size() > longest)
        return false;
    // Compared with '0' to '9' directly because QChar::isDigit would also accept the digits of
    // other scripts.
    return std::all_of(code.cbegin(), code.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

static QByteArray derive(const QString &code, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, code.toUtf8(), salt, iterations, hashBytes);
}

QString hashed(const QString &code, const QByteArray &salt, int count)
{
    return QStringLiteral("%1$%2$%3$%4")
        .arg(prefix)
        .arg(count)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(derive(code, salt, count).toBase64()));
}

QString hashed(const QString &code)
{
    // The bytes are undefined until the system generator fills them on the next line. A fresh salt
    // makes the same code give a different text each time.
    QByteArray salt(saltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    return hashed(code, salt, iterations);
}

static std::optional<QByteArray> base64(const QString &text)
{
    // Without the abort option Qt skips invalid characters and decodes the rest, so a damaged text
    // would go unnoticed.
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || text.isEmpty())
        return std::nullopt;
    return *decoded;
}

std::optional<Stored> parse(const QString &stored)
{
    // '$' is not in the base64 alphabet, so a well-formed text splits into exactly four parts.
    const QStringList parts = stored.trimmed().split(u'$');
    if (parts.size() != 4 || parts[0] != prefix)
        return std::nullopt;
    bool ok = false;
    const int count = parts[1].toInt(&ok);
    const std::optional<QByteArray> salt = base64(parts[2]);
    const std::optional<QByteArray> hash = base64(parts[3]);
    // At most ten times the count we write: a hand-written file cannot make every check take minutes.
    if (!ok || count < iterations || count > 10 * iterations || !salt || salt->size() < saltBytes || !hash
        || hash->size() != hashBytes)
        return std::nullopt;
    // From here on the hash has exactly hashBytes bytes, which the loop in matches() relies on.
    // The salt may be longer than saltBytes.
    return Stored{count, *salt, *hash};
}

bool matches(const QString &code, const QString &stored)
{
    const std::optional<Stored> s = parse(stored);
    if (!s || !isWellFormed(code))
        return false;
    // The stored count is used, not the current constant, so texts made with a higher count within
    // parse()'s limit still match.
    const QByteArray typed = derive(code, s->salt, s->iterations);
    unsigned char differ = 0;
    // Differences are gathered over all bytes with no early exit, which keeps the time independent
    // of where the first one lies.
    for (int i = 0; i < hashBytes; ++i)
        differ |= static_cast<unsigned char>(typed[i] ^ s->hash[i]);
    return differ == 0;
}

QStringList guardedFrom(const QString &text)
{
    QStringList guarded;
    for (const QString &name : text.split(u',')) {
        const QString n = name.trimmed();
        // Unknown names and repeats are dropped without notice, and case matters: "gate,
        // Alarm,gate" gives just gate.
        if (everything().contains(n) && !guarded.contains(n))
            guarded.append(n);
    }
    return guarded;
}

} // namespace net::pin
