#pragma once
/** @brief Named notifications inside the process, delivered at once to every observer. */

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariantMap>

#include <functional>

namespace ui {

struct Notification
{
    QString name;
    QObject *sender = nullptr;
    QVariantMap userInfo;
};

class NotificationCenter : public QObject
{
    Q_OBJECT

public:
    using Action = std::function<void(const Notification &)>;

    static NotificationCenter &shared();

    // Calls the action for each notification of that name (from that sender only, when one is
    // given). The registration ends when the observer is destroyed or removes it.
    void addObserver(QObject *observer, const QString &name, Action action, QObject *sender = nullptr);
    // Ends the observer's registrations for that name (every name when empty).
    void removeObserver(QObject *observer, const QString &name = {});

    // Delivers to the observers registered now, in the order they registered, before it returns.
    void post(const QString &name, QObject *sender = nullptr, const QVariantMap &userInfo = {});

    int observerCount(const QString &name) const;

private:
    struct Registration
    {
        quint64 id;
        QObject *observer; // identity only: the entry goes when the observer is destroyed
        QString name;
        QPointer<QObject> sender;
        bool anySender;
        Action action;
    };
    bool isRegistered(quint64 id) const;

    QList<Registration> m_registrations;
    QSet<QObject *> m_watched; // observers whose destruction ends their registrations
    quint64 m_nextId = 1;
};

} // namespace ui
