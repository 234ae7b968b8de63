/*
 * Runs the activity indicator, either in its own place or on a control, which is marked busy
 * meanwhile.
 */
#include "Spinner.h"

#include "Assign.h"

namespace ui {

Spinner::Spinner(QObject *parent)
    : View(parent)
{
    setHidden(true);
}

void Spinner::startAnimating(View *control)
{
    if (m_control != control && m_control)
        m_control->setBusy(false);
    const bool moved = m_control != control;
    m_control = control;
    // Already spinning, setAnimating() signals nothing; a move to another control still changes
    // onControl, which shares this signal.
    if (!setAnimating(true) && moved)
        emit animatingChanged();
    if (m_control)
        m_control->setBusy(true);
}

void Spinner::stopAnimating()
{
    if (m_control)
        m_control->setBusy(false);
    m_control = nullptr;
    setAnimating(false);
}

bool Spinner::setAnimating(bool on)
{
    if (!assignProperty(m_animating, on, this, &Spinner::animatingChanged))
        return false;
    setHidden(!on);
    return true;
}

} // namespace ui
