/*
 * Scales the brightness found at start and asks the login manager over the system bus to set it.
 * The constructor decides whether that is possible; setLevel() then sends asynchronous calls, and
 * the first error reply goes to refuse(), which turns the object off for good and emits failed().
 */
#include "Backlight.h"

#include "Log.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFile>

namespace panel {
namespace {

// A file that cannot be opened, an empty one and one that holds no number all give 0, the same as
// a real brightness of 0.
quint32 readNumber(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.read(32).trimmed().toUInt();
}

} // namespace

Backlight::Backlight(const QString &folder, QObject *parent)
    : QObject(parent)
{
    // Sorted by name, so with several devices the same one is picked at each start.
    const QStringList devices = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    if (devices.isEmpty()) {
        qCInfo(lcPanel) << "no backlight device: a dimmed panel darkens its window";
        return;
    }
    m_device = devices.first();
    m_full = readNumber(folder + u'/' + m_device + QStringLiteral("/brightness"));
    // A panel that was dark at start would make each level 0, so its maximum serves as full
    // brightness instead.
    if (m_full == 0)
        m_full = readNumber(folder + u'/' + m_device + QStringLiteral("/max_brightness"));
    m_available = m_full > 0 && QDBusConnection::systemBus().isConnected();
    if (!m_available)
        qCInfo(lcPanel) << "the backlight" << m_device << "cannot be set: a dimmed panel darkens its window";
}

void Backlight::setLevel(int percent)
{
    // m_level starts at 100, so asking for 100 before any dimming sends nothing and leaves the
    // brightness as found.
    if (!m_available || percent == m_level)
        return;
    m_level = percent;
    // The product is made in 64 bits because a large brightness times 100 can overflow 32. The
    // division rounds down: 30 percent of 255 is 7650 / 100, so 76.
    const auto value = quint32(qint64(m_full) * qBound(0, percent, 100) / 100);
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1/session/auto"),
        QStringLiteral("org.freedesktop.login1.Session"), QStringLiteral("SetBrightness"));
    call << QStringLiteral("backlight") << m_device << value;
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        const QDBusPendingReply<> reply = *w;
        if (reply.isError())
            refuse(reply.error().message());
        w->deleteLater();
    });
}

void Backlight::refuse(const QString &why)
{
    // Several calls may be under way when the first one fails; later errors stop here, so failed()
    // is emitted once.
    if (!m_available)
        return;
    m_available = false;
    qCWarning(lcPanel).noquote() << "the login manager does not set the backlight (" << why
                                 << "): a dimmed panel darkens its window";
    emit failed();
}

} // namespace panel
