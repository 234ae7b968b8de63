/*
 * Shows the screen's own identifier in a single label.
 */
#include "PlaceholderScreen.h"

namespace shell {

void PlaceholderScreen::loadView()
{
    m_name = new ui::Label(this);
    m_name->setText(identifier());
}

} // namespace shell
