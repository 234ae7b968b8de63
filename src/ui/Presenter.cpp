/*
 * Keeps the stack of presented screens, newest last in m_screens, and tells QML of changes through
 * changed(). present() links the two screens to each other and appends the new one; dismiss()
 * unwinds from the end down to the given screen. The pointers are guarded, so prune() can drop the
 * entries of screens destroyed elsewhere.
 */
#include "Presenter.h"

#include <QJSEngine>

#include "Log.h"
#include "Pointers.h"

#include "FreedMemory.h"
#include "Screen.h"
#include "Timer.h"

namespace ui {

Presenter &Presenter::shared()
{
    static Presenter presenter;
    return presenter;
}

Presenter *Presenter::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&shared(), QJSEngine::CppOwnership);
    return &shared();
}

void Presenter::prune()
{
    m_screens.removeIf([](const QPointer<Screen> &s) { return s.isNull(); });
}

QList<Screen *> Presenter::screens() const
{
    return alive(m_screens);
}

QQmlListProperty<Screen> Presenter::screenList()
{
    return qmlList<&Presenter::screens>(this);
}

bool Presenter::present(Screen *presenting, Screen *screen)
{
    if (!presenting || !screen)
        return false;
    if (presenting->m_presented) {
        qCWarning(lcUi).noquote() << presenting->identifier() << "already presents a screen; not presenting"
                                  << screen->identifier();
        return false;
    }
    prune();
    // The presented screen goes with the screen that presented it.
    screen->setParent(presenting);
    screen->m_presenting = presenting;
    presenting->m_presented = screen;
    // A screen can also die outside dismiss(), for instance with its parent. Its guarded pointer
    // is already null when destroyed fires, so prune() finds the entry.
    connect(screen, &QObject::destroyed, this, [this] {
        prune();
        emit changed();
    });
    // Loaded before it is listed and announced, so viewDidLoad has run by the time changed() tells
    // QML.
    screen->loadViewIfNeeded();
    presenting->viewWillDisappear();
    m_screens.append(screen);
    emit changed();
    return true;
}

void Presenter::dismiss(Screen *screen)
{
    prune();
    const qsizetype at = m_screens.indexOf(screen);
    if (at < 0)
        return;
    QList<Screen *> closed;
    // With A, B and C stacked, dismissing B gives at = 1: C is taken, then B, and A stays.
    while (m_screens.size() > at) {
        Screen *closing = m_screens.takeLast();
        if (Screen *presenting = closing->m_presenting)
            presenting->m_presented = nullptr;
        closing->viewWillDisappear();
        Timer::invalidateAll(closing);
        closed.append(closing);
    }
    releaseFreedMemorySoon();
    // Their layouts go first: a layout never sees its screen gone.
    emit changed();
    for (Screen *closing : closed)
        closing->deleteLater();
}

void Presenter::dismissAll()
{
    prune();
    if (!m_screens.isEmpty())
        dismiss(m_screens.first());
}

} // namespace ui
