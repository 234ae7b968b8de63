#include "Spinner.h"

#include "Assign.h"

namespace ui {

Spinner::Spinner(QObject *parent)
    : View(parent)
{
    setHidden(true);
}

void Spinner::startAnimating()
{
    setAnimating(true);
}

void Spinner::stopAnimating()
{
    setAnimating(false);
}

void Spinner::setAnimating(bool on)
{
    if (assignProperty(m_animating, on, this, &Spinner::animatingChanged))
        setHidden(!on);
}

} // namespace ui
