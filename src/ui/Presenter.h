#pragma once
/** @brief Screens presented over everything in the window, newest on top. */

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmllist.h>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("ui/Screen.h")

class QJSEngine;
class QQmlEngine;

namespace ui {

class Screen;

class Presenter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QQmlListProperty<ui::Screen> screens READ screenList NOTIFY changed)

public:
    static Presenter &shared();
    // QML's Presenter: the shared instance, which QML never owns.
    static Presenter *create(QQmlEngine *, QJSEngine *);

    QList<Screen *> screens() const;

    // Called through Screen::present and Screen::dismiss.
    // False (and one log line) when the presenting screen already presents one.
    bool present(Screen *presenting, Screen *screen);
    // Closes the screen and everything presented above it.
    void dismiss(Screen *screen);
    // Closes everything (tests and the tour start from a clean window).
    void dismissAll();

signals:
    void changed();

private:
    // Private: QML then takes the shared instance from create() instead of making one of its own.
    Presenter() = default;
    QQmlListProperty<Screen> screenList();
    void prune();

    QList<QPointer<Screen>> m_screens;
};

} // namespace ui
