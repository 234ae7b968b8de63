#include "Alert.h"

#include "Clock.h"
#include "ScreenText.h"

#include <QJSEngine>

namespace ui {

AlertCenter &AlertCenter::shared()
{
    static AlertCenter center;
    return center;
}

AlertCenter *AlertCenter::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&shared(), QJSEngine::CppOwnership);
    return &shared();
}

void AlertCenter::show(const QString &text)
{
    const QString message = screenText(text);
    m_messages.append(message);
    emit shown(message);
    emit messagesChanged();
    // Precise (as every toolkit timer): a coarse one may fire up to 5 % early, before the alert has had
    // its two seconds.
    auto *dismissal = new ClockTimer(this);
    dismissal->setSingleShot(true);
    connect(dismissal, &ClockTimer::timeout, this, [this, message, dismissal] {
        dismissal->deleteLater();
        // The oldest alert with this text is the one that has lived its two seconds.
        if (m_messages.removeOne(message))
            emit messagesChanged();
    });
    dismissal->start(lifetimeMs);
}

void AlertCenter::clear()
{
    // Pending dismissals go too: they would find nothing of theirs to remove.
    qDeleteAll(findChildren<ClockTimer *>(Qt::FindDirectChildrenOnly));
    if (m_messages.isEmpty())
        return;
    m_messages.clear();
    emit messagesChanged();
}

} // namespace ui
