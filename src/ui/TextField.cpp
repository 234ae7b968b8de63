/*
 * Hands each new text, placeholder or secrecy flag to assignProperty, together with the field it
 * belongs in and the signal that announces it.
 */
#include "TextField.h"

#include "Assign.h"

namespace ui {

void TextField::setText(const QString &text)
{
    assignProperty(m_text, text, this, &TextField::textChanged);
}

void TextField::setPlaceholder(const QString &placeholder)
{
    assignProperty(m_placeholder, placeholder, this, &TextField::placeholderChanged);
}

void TextField::setSecureTextEntry(bool secure)
{
    assignProperty(m_secure, secure, this, &TextField::secureTextEntryChanged);
}

} // namespace ui
