#pragma once
/** @brief A stack of screens over a root screen: push by transition, pop back. */

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ui {

class Screen;

class NavigationStack : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(NavigationStackModel)
    QML_UNCREATABLE("made by the layout")
    Q_MOC_INCLUDE("ui/Screen.h")
    Q_PROPERTY(ui::Screen *topScreen READ topScreen NOTIFY changed)
    Q_PROPERTY(int depth READ depth NOTIFY changed)

public:
    // The stack owns its screens, the root included.
    explicit NavigationStack(Screen *root, QObject *parent = nullptr);
    ~NavigationStack() override;

    QList<Screen *> viewControllers() const { return m_screens; }
    bool contains(const Screen *screen) const;
    Screen *rootScreen() const { return m_screens.value(0); }
    Screen *topScreen() const { return m_screens.isEmpty() ? nullptr : m_screens.last(); }
    int depth() const { return int(m_screens.size()); }

    // Loads the screen and shows it above the present top.
    void push(Screen *screen);
    // Closes the top screen (never the root); it leaves the stack before it is told it disappears.
    Q_INVOKABLE void pop();
    void popToRoot();

signals:
    void changed();

private:
    QList<Screen *> m_screens;
};

} // namespace ui
