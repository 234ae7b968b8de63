#include "WakeFilter.h"

#include "Panel.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>

namespace panel {

WakeFilter::WakeFilter(Panel *panel, QObject *parent)
    : QObject(parent)
    , m_panel(panel)
{
    QCoreApplication::instance()->installEventFilter(this);
}

WakeFilter::~WakeFilter()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

WakeFilter::Gesture WakeFilter::gestureOf(QEvent::Type type)
{
    switch (type) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return Gesture::Touch;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
        return Gesture::Mouse;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return Gesture::Key;
    default:
        return Gesture::None;
    }
}

bool WakeFilter::begins(QEvent::Type type)
{
    return type == QEvent::TouchBegin || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick
           || type == QEvent::MouseMove || type == QEvent::Wheel || type == QEvent::ShortcutOverride
           || type == QEvent::KeyPress;
}

bool WakeFilter::ends(QEvent::Type type)
{
    return type == QEvent::TouchEnd || type == QEvent::TouchCancel || type == QEvent::MouseButtonRelease
           || type == QEvent::KeyRelease || type == QEvent::Wheel;
}

bool WakeFilter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    const Gesture gesture = gestureOf(type);
    // A key's shortcut is looked up on the focused item; everything else arrives at the window first.
    if (gesture == Gesture::None || (type != QEvent::ShortcutOverride && !qobject_cast<QWindow *>(watched)))
        return false;
    // A pointer that only passes over keeps an awake panel awake but wakes none: a touch screen that acts
    // as a mouse moves the pointer to the finger before it presses.
    if (type == QEvent::MouseMove && static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton) {
        if (m_swallowing == Gesture::None && m_panel->step().state == RestState::Active)
            m_panel->userInput();
        return false;
    }
    // Every event of a gesture tells that someone is there (a hold counts from its release, not its press).
    const bool woke = m_panel->userInput();
    if (m_swallowing == Gesture::None && begins(type) && woke)
        m_swallowing = gesture;
    if (m_swallowing != gesture)
        return false;
    if (ends(type))
        m_swallowing = Gesture::None;
    // Taken: neither a control nor a shortcut sees it, and a touch is not made into a mouse press.
    event->accept();
    return true;
}

} // namespace panel
