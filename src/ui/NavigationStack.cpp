/*
 * Keeps the open screens in a list, root first and visible one last. Each screen becomes a child
 * of the stack and points back to it. A pushed screen is loaded before the covered one is told it
 * disappears; null or an already stacked screen is ignored.
 */
#include "NavigationStack.h"

#include "FreedMemory.h"
#include "Screen.h"
#include "Timer.h"

namespace ui {

NavigationStack::NavigationStack(Screen *root, QObject *parent)
    : QObject(parent)
{
    root->setParent(this);
    root->m_stack = this;
    m_screens.append(root);
}

NavigationStack::~NavigationStack() = default;

bool NavigationStack::contains(const Screen *screen) const
{
    return std::find(m_screens.cbegin(), m_screens.cend(), screen) != m_screens.cend();
}

void NavigationStack::push(Screen *screen)
{
    if (!screen || contains(screen))
        return;
    screen->setParent(this);
    screen->m_stack = this;
    screen->loadViewIfNeeded();
    if (Screen *covered = topScreen())
        covered->viewWillDisappear();
    m_screens.append(screen);
    emit changed();
}

void NavigationStack::pop()
{
    if (m_screens.size() <= 1)
        return;
    Screen *closing = m_screens.takeLast();
    closing->viewWillDisappear();
    // Deletion is deferred to the event loop, so the timers are stopped now lest they fire on a
    // closed screen.
    Timer::invalidateAll(closing);
    emit changed();
    closing->deleteLater();
    releaseFreedMemorySoon();
}

void NavigationStack::popToRoot()
{
    while (m_screens.size() > 1)
        pop();
}

} // namespace ui
