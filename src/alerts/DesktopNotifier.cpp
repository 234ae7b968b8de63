/*
 * Mirrors the board's running alerts as desktop notifications over D-Bus while the away flag is
 * set. follow() is the centre: it compares what the board shows with m_shown, closes what is no
 * longer wanted and sends what is new or reworded. Calls are asynchronous, so their answers come
 * back through watchers that update m_shown and run follow() again to catch up with changes made
 * meanwhile. In the other direction, the server's signals acknowledge an alert on the board or
 * mark its notification as dismissed.
 */
#include "DesktopNotifier.h"

#include "Board.h"
#include "Log.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include <utility>

namespace alerts {
namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");

QDBusMessage call(const QString &method)
{
    return QDBusMessage::createMethodCall(service, path, service, method);
}

} // namespace

DesktopNotifier::DesktopNotifier(Board *board, QObject *parent)
    : QObject(parent)
    , m_board(board)
{
    connect(board, &Board::changed, this, &DesktopNotifier::follow);
}

DesktopNotifier::~DesktopNotifier()
{
    // Notifications left behind would speak of alerts nobody follows any more.
    for (const Standing &shown : std::as_const(m_shown)) {
        // An id of 0 has nothing on the desktop to close. NoBlock sends the call without waiting
        // for an answer.
        if (shown.id)
            QDBusConnection::sessionBus().call(call(QStringLiteral("CloseNotification")) << shown.id, QDBus::NoBlock);
    }
}

void DesktopNotifier::setAway(bool away)
{
    if (m_away == away)
        return;
    m_away = away;
    // With the flag cleared, follow() wants nothing and so closes whatever stands.
    follow();
}

// The server is asked once for its signals and whether it shows actions, before its first notification;
// no bus or no server: one line, and the banner alone from then on.
bool DesktopNotifier::busReady()
{
    if (m_server != Server::Unasked)
        return m_server == Server::Answers;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        m_server = Server::Missing;
        qCInfo(lcAlerts) << "no session bus: alerts are shown on the panel only";
        return false;
    }
    // Until the answer comes, further calls return false without asking again. Nothing is lost by
    // that, as the answer runs follow() on what the board shows by then.
    m_server = Server::Asking;
    bus.connect(service, path, service, QStringLiteral("ActionInvoked"), this, SLOT(actionInvoked(uint, QString)));
    bus.connect(service, path, service, QStringLiteral("NotificationClosed"), this, SLOT(notificationClosed(uint, uint)));
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call(QStringLiteral("GetCapabilities"))), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        const QDBusPendingReply<QStringList> reply = *w;
        w->deleteLater();
        if (reply.isError()) {
            m_server = Server::Missing;
            qCInfo(lcAlerts).noquote() << "no desktop notifications, alerts are shown on the panel only:"
                                       << reply.error().message();
            return;
        }
        m_server = Server::Answers;
        m_actions = reply.value().contains(QStringLiteral("actions"));
        follow();
    });
    return false;
}

void DesktopNotifier::follow()
{
    QMap<QString, std::pair<QString, int>> wanted; // key → words, severity
    if (m_away) {
        for (const Shown &shown : m_board->shown()) {
            if (!shown.ended)
                wanted.insert(shown.key, {shown.text, int(shown.severity)});
        }
    }
    // keys() is a copy, so close() may take entries out of m_shown during the loop.
    for (const QString &key : m_shown.keys()) {
        if (!wanted.contains(key))
            close(key);
    }
    // The bus is asked only once there is something to show.
    if (wanted.isEmpty() || !busReady())
        return;
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        // value() adds no entry for an unknown key; its empty text differs from the alert's words,
        // so a new alert is sent.
        const Standing shown = m_shown.value(it.key());
        if (!shown.dismissed && shown.text != it->first)
            notify(it.key(), it->first, it->second);
    }
}

void DesktopNotifier::notify(const QString &key, const QString &text, int severity)
{
    Standing &shown = m_shown[key];
    if (shown.asking)
        return; // the answer brings its number; the next change replaces it
    // Stored before the answer is known, so that refused words are not sent again until they
    // change.
    shown.text = text;
    QStringList actions;
    if (m_actions)
        actions << acknowledgeAction << Board::tr("Rendben");
    QVariantMap hints;
    // Danger (2) gives urgency 2, the two lower severities 1. The hint has to be a byte, hence
    // uchar.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(severity >= 2 ? 2 : 1)));
    hints.insert(QStringLiteral("category"), QStringLiteral("device"));
    QDBusMessage message = call(QStringLiteral("Notify"));
    // An id of 0 asks for a new notification; a known id replaces the old one, so 12 minutes
    // turning into 13 adds no second popup.
    message << QStringLiteral("Otthon") << shown.id << QStringLiteral("dialog-warning") << text << QString() << actions
            << hints << 0; // never expires: it goes when the alert does
    shown.asking = true;
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, key](QDBusPendingCallWatcher *w) {
        const QDBusPendingReply<uint> reply = *w;
        w->deleteLater();
        // Looked up again by key, since the entry may have been taken out while the call was under
        // way.
        auto it = m_shown.find(key);
        if (it == m_shown.end()) { // closed meanwhile: its number is closed now
            if (!reply.isError())
                QDBusConnection::sessionBus().call(call(QStringLiteral("CloseNotification")) << reply.value(), QDBus::NoBlock);
            emit answered();
            return;
        }
        it->asking = false;
        if (reply.isError()) {
            static bool said = false;
            if (!std::exchange(said, true))
                qCInfo(lcAlerts).noquote() << "a desktop notification was refused:" << reply.error().message();
        } else {
            it->id = reply.value();
        }
        emit answered();
        follow(); // the words may have changed while it was asked
    });
}

void DesktopNotifier::close(const QString &key)
{
    // The entry goes at once, its dismissal with it: if the same alert is wanted again later, it
    // is announced afresh.
    const Standing shown = m_shown.take(key);
    if (!shown.id)
        return; // an answer still out closes itself
    auto *watcher = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(call(QStringLiteral("CloseNotification")) << shown.id), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        emit answered();
    });
}

void DesktopNotifier::actionInvoked(uint id, const QString &action)
{
    for (auto it = m_shown.cbegin(); it != m_shown.cend(); ++it) {
        if (it->id == id && id != 0 && action == acknowledgeAction) {
            // Acknowledging can lead through the board's changed signal to follow() and close(),
            // which alter m_shown, so the iterator must not be used after this call.
            m_board->acknowledge(it.key());
            return;
        }
    }
}

void DesktopNotifier::notificationClosed(uint id, uint)
{
    // Closed by the household or the server: it stays closed while its alert lasts.
    for (auto it = m_shown.begin(); it != m_shown.end(); ++it) {
        if (it->id == id && id != 0) {
            // The entry itself stays, marked as dismissed, because follow() would announce a
            // missing one again. The id is cleared as it no longer names a standing notification.
            it->id = 0;
            it->dismissed = true;
            return;
        }
    }
}

} // namespace alerts
