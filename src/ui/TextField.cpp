#include "TextField.h"

#include "Assign.h"

#include <algorithm>

namespace ui {

void TextField::setText(const QString &text)
{
    if (assignProperty(m_text, text, this, &TextField::textChanged))
        emit shownTextChanged();
}

QString TextField::shownText() const
{
    return m_secure ? QString(m_text.size(), dot) : m_text;
}

// The old shown text was all dots, and the edit ended at the cursor: what follows the cursor is old
// letters, and of what comes before it, the dots it begins with (as many as old letters are left).
int TextField::edit(const QString &shown, int cursor)
{
    if (!m_secure) {
        setText(shown);
        return cursor;
    }
    const qsizetype end = cursor >= 0 && cursor <= shown.size() ? cursor : shown.size();
    const qsizetype tail = std::min(shown.size() - end, m_text.size());
    qsizetype head = 0;
    while (head < end && head < m_text.size() - tail && shown[head] == dot)
        ++head;
    const QString typed = shown.mid(head, end - head);
    setText(m_text.left(head) + typed + m_text.right(tail));
    emit shownTextChanged(); // the field shows dots again where the edit put letters
    return int(head + typed.size());
}

void TextField::setPlaceholder(const QString &placeholder)
{
    assignProperty(m_placeholder, placeholder, this, &TextField::placeholderChanged);
}

void TextField::setSecureTextEntry(bool secure)
{
    if (assignProperty(m_secure, secure, this, &TextField::secureTextEntryChanged))
        emit shownTextChanged();
}

} // namespace ui
