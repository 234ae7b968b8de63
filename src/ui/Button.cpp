/*
 * Setters that signal only real changes, and a helper that uses them to build form buttons.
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
    // Compared after conversion, so titles with the same screen text emit nothing.
    assignProperty(m_title, screenText(title), this, &Button::titleChanged);
}

Button *formButton(QObject *owner, const QString &title, const QColor &surface)
{
    auto *button = new Button(owner);
    button->setTitle(title);
    button->setBackgroundColor(surface);
    button->setCornerRadius(10);
    return button;
}

} // namespace ui
