/*
 * Sets the picture and title, signalling only real changes; a title is compared after its
 * screenText conversion.
 */
#include "Button.h"

#include "Assign.h"
#include "ScreenText.h"

namespace ui {

void Button::setPicture(const Image &picture)
{
    assignProperty(m_picture, picture, this, &Button::pictureChanged);
}

void Button::setTitle(const QString &title)
{
    assignProperty(m_title, screenText(title), this, &Button::titleChanged);
}

} // namespace ui
