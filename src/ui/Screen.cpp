/*
 * Holds what screens have in common: one-time view loading, background, child screens and the ways
 * to open or close another screen. performTransition() looks a name up in Layout, creates the
 * destination and hands it to the navigation stack or, through present(), to the shared Presenter.
 * Links to other screens are guarded pointers, which turn null when their target dies.
 */
#include "Screen.h"

#include "Layout.h"
#include "Log.h"
#include "NavigationStack.h"
#include "Pointers.h"
#include "Presenter.h"

namespace ui {

Screen::Screen(QObject *parent)
    : QObject(parent)
{
}

Screen::~Screen() = default;

void Screen::loadViewIfNeeded()
{
    if (m_loaded)
        return;
    loadView();
    // Set before viewDidLoad, so isViewLoaded() is true there and a nested call returns at once.
    m_loaded = true;
    viewDidLoad();
}

void Screen::setInWindow(bool inWindow)
{
    if (m_inWindow == inWindow)
        return;
    m_inWindow = inWindow;
    emit inWindowChanged();
}

void Screen::setBackground(const Image &picture, Background mode)
{
    if (m_background == picture && m_backgroundMode == mode)
        return;
    m_background = picture;
    m_backgroundMode = mode;
    emit backgroundChanged();
}

void Screen::setBackgroundColor(const QColor &color)
{
    if (m_backgroundColor == color)
        return;
    m_backgroundColor = color;
    emit backgroundChanged();
}

void Screen::addChildScreen(Screen *child)
{
    if (!child || m_children.contains(child))
        return;
    child->setParent(this);
    child->m_parentScreen = this;
    m_children.append(child);
    // The child has its parent and its place in the list before its view loads, so viewDidLoad can
    // already use parentScreen().
    child->loadViewIfNeeded();
    emit childScreensChanged();
    child->didMoveToParent(this);
}

QList<Screen *> Screen::childScreens() const
{
    return alive(m_children);
}

QQmlListProperty<Screen> Screen::childScreenList()
{
    return qmlList<&Screen::childScreens>(this);
}

NavigationStack *Screen::navigationStack() const
{
    return m_stack;
}

bool Screen::hasLeftNavigationStack() const
{
    // Relies on m_stack staying set after the screen is taken off; a screen with no stack gives
    // false.
    return m_stack && !m_stack->contains(this);
}

Screen *Screen::performTransition(const QString &name)
{
    const auto transition = Layout::shared().transition(name);
    if (!transition) {
        qCWarning(lcUi).noquote() << "no transition named" << name;
        return nullptr;
    }
    // Checked before instantiate(), so a refusal leaves no screen to destroy.
    if (transition->kind == Layout::TransitionKind::Push && !m_stack) {
        qCWarning(lcUi).noquote() << "transition" << name << "needs a navigation stack;" << m_identifier
                                  << "is in none";
        return nullptr;
    }
    Screen *destination = Layout::shared().instantiate(transition->destination);
    if (!destination)
        return nullptr;
    prepareForTransition(name, destination);
    if (transition->kind == Layout::TransitionKind::Push) {
        m_stack->push(destination);
    } else if (!present(destination)) {
        // present() refuses before it takes the screen as a child, so the destination is still
        // ours to delete.
        delete destination;
        return nullptr;
    }
    return destination;
}

bool Screen::present(Screen *screen)
{
    return Presenter::shared().present(this, screen);
}

void Screen::dismiss()
{
    if (m_presented)
        Presenter::shared().dismiss(m_presented);
    else if (m_presenting)
        Presenter::shared().dismiss(this);
}

void Screen::reportLayoutError(const QString &message)
{
    emit Layout::shared().layoutFailed(m_identifier, message);
}

} // namespace ui
