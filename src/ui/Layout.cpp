/*
 * Keeps two tables in one shared object: screen identifiers with their factory and QML file, and
 * transition names with their destination. A destination is not checked at registration, so an
 * unknown one shows up only when it is instantiated.
 */
#include "Layout.h"

#include "Log.h"
#include "Screen.h"

namespace ui {

Layout &Layout::shared()
{
    static Layout layout;
    return layout;
}

void Layout::registerScreen(const QString &identifier, Factory factory, const QUrl &qml)
{
    if (m_screens.contains(identifier))
        qCDebug(lcUi).noquote() << "screen" << identifier << "registered again: the new one is used";
    m_screens.insert(identifier, Entry{std::move(factory), qml});
}

Screen *Layout::instantiate(const QString &identifier) const
{
    const auto it = m_screens.constFind(identifier);
    if (it == m_screens.constEnd()) {
        qCWarning(lcUi).noquote() << "no screen registered as" << identifier;
        return nullptr;
    }
    Screen *screen = it->factory();
    // A factory that returns nothing is passed on as null, without a log line.
    if (!screen)
        return nullptr;
    // Set after the factory has run, so a screen's constructor cannot rely on its identifier or
    // layout URL.
    screen->m_identifier = identifier;
    screen->m_layoutUrl = it->qml;
    return screen;
}

void Layout::registerTransition(const QString &name, const QString &destination, TransitionKind kind)
{
    m_transitions.insert(name, Transition{destination, kind});
}

std::optional<Layout::Transition> Layout::transition(const QString &name) const
{
    const auto it = m_transitions.constFind(name);
    if (it == m_transitions.constEnd())
        return std::nullopt;
    return *it;
}

} // namespace ui
