#include "Alert.h"

#include <QTimer>

namespace ui {

AlertCenter &AlertCenter::shared()
{
    static AlertCenter center;
    return center;
}

void AlertCenter::show(const QString &message)
{
    m_messages.append(message);
    emit shown(message);
    emit messagesChanged();
    const quint64 generation = m_generation;
    // Precise: a coarse timer may fire up to 5 % early, before the alert has had its two seconds.
    QTimer::singleShot(lifetimeMs, Qt::PreciseTimer, this, [this, message, generation] {
        if (generation != m_generation)
            return;
        // The oldest alert with this text is the one that has lived its two seconds.
        if (m_messages.removeOne(message))
            emit messagesChanged();
    });
}

void AlertCenter::clear()
{
    ++m_generation;
    if (m_messages.isEmpty())
        return;
    m_messages.clear();
    emit messagesChanged();
}

} // namespace ui
