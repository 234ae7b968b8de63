/*
 * Holds the desktop's screensaver off over the session bus without waiting for its answers.
 * m_wanted is what the caller last asked for, m_cookie is the proof of a hold the service granted,
 * and m_asking marks an Inhibit call still unanswered. hold() records the wish and sends what it
 * can at once; each answer then compares the wish with what is held and sends the missing call.
 * Quick changes thus settle on the last wish.
 */
#include "ScreenSaverInhibit.h"

#include "Log.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <utility>

namespace panel {
namespace {

QDBusMessage screenSaverCall(const QString &method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                          QStringLiteral("/org/freedesktop/ScreenSaver"),
                                          QStringLiteral("org.freedesktop.ScreenSaver"), method);
}

} // namespace

ScreenSaverInhibit::ScreenSaverInhibit(QObject *parent)
    : QObject(parent)
{
}

ScreenSaverInhibit::~ScreenSaverInhibit()
{
    // A cookie left behind would keep the desktop lit after the program is gone (the service also drops
    // it when the program's connection closes).
    if (m_cookie)
        QDBusConnection::sessionBus().call(screenSaverCall(QStringLiteral("UnInhibit")) << *m_cookie, QDBus::NoBlock);
}

void ScreenSaverInhibit::hold(bool held)
{
    if (m_wanted == held)
        return;
    // Recorded before the check for an open question, because the answer's handler reads it to
    // decide whether to keep the cookie.
    m_wanted = held;
    if (m_asking)
        return; // the answer decides
    if (held)
        inhibit();
    else
        release();
}

void ScreenSaverInhibit::inhibit()
{
    if (!QDBusConnection::sessionBus().isConnected()) {
        static bool said = false; // once, not at every camera
        if (!std::exchange(said, true))
            qCInfo(lcPanel) << "no session bus: the desktop's screensaver is not asked to keep a camera lit";
        // The wish stays recorded, so a repeated hold(true) does nothing until a hold(false) has
        // come between.
        return;
    }
    QDBusMessage call = screenSaverCall(QStringLiteral("Inhibit"));
    call << QStringLiteral("Otthon") << tr("Kamera látható");
    m_asking = true;
    // The watcher is a child of this object and goes with it, so no answer reaches a handler after
    // destruction.
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        m_asking = false;
        const QDBusPendingReply<quint32> reply = *w;
        w->deleteLater();
        if (reply.isError())
            qCInfo(lcPanel).noquote() << "the desktop's screensaver cannot be held:" << reply.error().message();
        else
            m_cookie = reply.value();
        // After a failed call there is no cookie, and release() returns without sending anything.
        if (!m_wanted)
            release(); // let go of while the question was out
        emit answered();
    });
}

void ScreenSaverInhibit::release()
{
    if (!m_cookie)
        return;
    QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
    call << *m_cookie;
    // Cleared when sent, not when answered, so that a cookie is given back once and a new hold can
    // ask straight away.
    m_cookie.reset();
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        // A hold(true) since the release has normally sent its own Inhibit. Checking the cookie
        // and m_asking prevents a second one, whose cookie would overwrite the first and leave
        // that hold without a way to end it.
        if (m_wanted && !m_cookie && !m_asking)
            inhibit(); // held again meanwhile
        emit answered();
    });
}

} // namespace panel
