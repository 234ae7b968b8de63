#pragma once
/** @brief Alerts with a message only: no title, no buttons, each gone by itself after its life. */

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace ui {

class AlertCenter : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Alerts)
    QML_SINGLETON
    Q_PROPERTY(QStringList messages READ messages NOTIFY messagesChanged)
    Q_PROPERTY(QString current READ current NOTIFY messagesChanged)

public:
    // How long an alert stays on screen; the user cannot dismiss it earlier.
    static constexpr int lifetimeMs = 2000;

    static AlertCenter &shared();
    // QML's Alerts: the shared instance, which QML never owns.
    static AlertCenter *create(QQmlEngine *, QJSEngine *);

    // Shows an alert (as screen text); every call shows a new one, each with its own two seconds.
    void show(const QString &text);

    // Alerts on screen now, oldest first.
    QStringList messages() const { return m_messages; }
    // The newest alert on screen, drawn over everything; empty when none.
    QString current() const { return m_messages.isEmpty() ? QString() : m_messages.last(); }

    // Removes every alert at once, with its pending dismissal (tests start from a clean screen).
    void clear();

signals:
    void messagesChanged();
    void shown(const QString &message);

private:
    // Private: QML then takes the shared instance from create() instead of making one of its own.
    AlertCenter() = default;
    QStringList m_messages;
};

} // namespace ui
