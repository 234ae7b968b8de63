#include "Button.h"

#include "Assign.h"

namespace ui {

void Button::setPicture(const Image &picture)
{
    assignProperty(m_picture, picture, this, &Button::pictureChanged);
}

void Button::setTitle(const QString &title)
{
    assignProperty(m_title, title, this, &Button::titleChanged);
}

} // namespace ui
