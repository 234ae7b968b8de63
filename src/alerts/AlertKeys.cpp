/*
 * Lets Enter and Escape act on the board's top alert, ahead of whatever object the key was meant
 * for. A key is taken only when it comes without modifiers, a banner is shown and the listening
 * callback agrees; otherwise the event goes on untouched.
 */
#include "AlertKeys.h"

#include "Board.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace alerts {

AlertKeys::AlertKeys(Board *board, std::function<bool()> listening, QObject *parent)
    : QObject(parent)
    , m_board(board)
    , m_listening(std::move(listening))
{
}

static bool typingInto(QObject *focus)
{
    return focus && (focus->inherits("QQuickTextInput") || focus->inherits("QQuickTextEdit"));
}

bool AlertKeys::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool escape = key->key() == Qt::Key_Escape;
    // Enter is left to a focused text field; Escape is taken even there.
    if ((!enter && !escape) || key->modifiers() != Qt::NoModifier || m_board->shown().isEmpty() || !m_listening()
        || (enter && typingInto(QGuiApplication::focusObject())))
        return false;
    // Qt sends ShortcutOverride before the KeyPress, so the board is not touched yet, or one press
    // would act twice.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept(); // the key is ours: no shortcut (Esc's going back) takes it
        return true;
    }
    if (enter)
        m_board->acknowledgeTop();
    else
        m_board->snoozeTop();
    return true;
}

} // namespace alerts
