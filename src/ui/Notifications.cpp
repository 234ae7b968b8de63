/*
 * Delivers named notifications by direct call, from a flat list of registrations in the order they
 * were added. Each registration has its own id, which lets post tell whether it still stands while
 * actions change the list.
 */
#include "Notifications.h"

namespace ui {

NotificationCenter &NotificationCenter::shared()
{
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(QObject *observer, const QString &name, Action action, QObject *sender)
{
    if (!observer)
        return;
    // One destroyed connection per observer is enough, however many names it registers for. The
    // observer stays in the set after removeObserver, so registering again does not connect twice.
    if (!m_watched.contains(observer)) {
        m_watched.insert(observer);
        connect(observer, &QObject::destroyed, this, [this, observer] {
            m_watched.remove(observer);
            removeObserver(observer);
        });
    }
    // anySender is stored apart because the QPointer turns null when its sender dies; null alone
    // would then read as every sender.
    m_registrations.append(Registration{m_nextId++, observer, name, sender, sender == nullptr, std::move(action)});
}

void NotificationCenter::removeObserver(QObject *observer, const QString &name)
{
    m_registrations.removeIf([&](const Registration &r) {
        return r.observer == observer && (name.isEmpty() || r.name == name);
    });
}

bool NotificationCenter::isRegistered(quint64 id) const
{
    return std::any_of(m_registrations.cbegin(), m_registrations.cend(),
                       [id](const Registration &r) { return r.id == id; });
}

void NotificationCenter::post(const QString &name, QObject *sender, const QVariantMap &userInfo)
{
    const Notification notification{name, sender, userInfo};
    // A copy: an observer may add or remove registrations while it is being told.
    const QList<Registration> registrations = m_registrations;
    for (const Registration &r : registrations) {
        if (r.name != name || (!r.anySender && r.sender != sender))
            continue;
        // The copy may hold registrations that an earlier action has removed; these are skipped.
        // Ones added meanwhile wait for the next post.
        if (isRegistered(r.id) && r.action)
            r.action(notification);
    }
}

int NotificationCenter::observerCount(const QString &name) const
{
    return int(std::count_if(m_registrations.cbegin(), m_registrations.cend(),
                             [&](const Registration &r) { return r.name == name; }));
}

} // namespace ui
