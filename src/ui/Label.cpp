/*
 * Passes each text through screenText with the label's own limit before storing it and signalling
 * textChanged.
 */
#include "Label.h"

#include "Assign.h"

namespace ui {

void Label::setText(const QString &text)
{
    assignProperty(m_text, screenText(text, m_maxTextLength), this, &Label::textChanged);
}

void Label::setTextColor(const QColor &color)
{
    assignProperty(m_textColor, color, this, &Label::textColorChanged);
}

} // namespace ui
