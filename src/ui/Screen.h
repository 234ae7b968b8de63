#pragma once
/** @brief The base of every page and screen: identifier, view loading, background, navigation. */

#include "Image.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmllist.h>
#include <QtQml/qqmlregistration.h>

namespace ui {

class NavigationStack;

class Screen : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ScreenModel)
    QML_UNCREATABLE("made by the layout")
    Q_PROPERTY(QString identifier READ identifier CONSTANT)
    Q_PROPERTY(QUrl layoutUrl READ layoutUrl CONSTANT)
    Q_PROPERTY(QUrl backgroundSource READ backgroundSource NOTIFY backgroundChanged)
    Q_PROPERTY(bool backgroundTiled READ backgroundTiled NOTIFY backgroundChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundChanged)
    Q_PROPERTY(bool inWindow READ isInWindow WRITE setInWindow NOTIFY inWindowChanged)
    Q_PROPERTY(QQmlListProperty<ui::Screen> childScreens READ childScreenList NOTIFY childScreensChanged)
    Q_PROPERTY(bool fillsWindow READ fillsWindow CONSTANT)

public:
    enum class Background { Scaled, Tiled };

    explicit Screen(QObject *parent = nullptr);
    ~Screen() override;

    // The layout identifier it was created by ("Kulso", "PageViewController"...).
    QString identifier() const { return m_identifier; }
    // The QML file that draws it; empty for a screen that only holds child screens.
    QUrl layoutUrl() const { return m_layoutUrl; }

    // Loads the view once: the layout's widgets (loadView), then viewDidLoad.
    void loadViewIfNeeded();
    bool isViewLoaded() const { return m_loaded; }
    // The view is loaded and attached to a window (its QML host reports it).
    bool isInWindow() const { return m_loaded && m_inWindow; }
    void setInWindow(bool inWindow);

    // The picture behind the screen: scaled to its bounds, or tiled at the picture's own size.
    void setBackground(const Image &picture, Background mode);
    Image background() const { return m_background; }
    QUrl backgroundSource() const { return m_background.url(); }
    bool backgroundTiled() const { return m_backgroundMode == Background::Tiled; }
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);

    // A child screen drawn inside this one (the pager inside the main screen).
    void addChildScreen(Screen *child);
    QList<Screen *> childScreens() const;
    Screen *parentScreen() const { return m_parentScreen; }

    // The navigation stack the screen is in, if any.
    NavigationStack *navigationStack() const;
    // It was in a navigation stack and has been taken off it (it is being closed, not covered).
    bool hasLeftNavigationStack() const;
    // Opens the destination of a named transition: pushed on this screen's navigation stack or
    // presented over everything. Returns the new screen, or none (with one log line).
    Screen *performTransition(const QString &name);
    // Shows a screen over everything, without animation; false when this one already presents
    // a screen (the caller keeps the screen then).
    bool present(Screen *screen);
    // Closes the screen this one presented, or this one when it was presented; no animation.
    void dismiss();
    Screen *presentedScreen() const { return m_presented; }
    Screen *presentingScreen() const { return m_presenting; }

    // Presented, it covers the whole window, not only the portrait column (the full camera view).
    virtual bool fillsWindow() const { return false; }
    // It holds edits not saved yet: a panel going back home leaves it open.
    virtual bool hasUnsavedEdits() const { return false; }

    // Its QML host could not draw it: the program ends with the message.
    Q_INVOKABLE void reportLayoutError(const QString &message);

signals:
    void backgroundChanged();
    void inWindowChanged();
    void childScreensChanged();

protected:
    // Creates the layout's widgets (the outlets) with their layout values.
    virtual void loadView() {}
    virtual void viewDidLoad() {}
    virtual void didMoveToParent(Screen *) {}
    // A transition is about to show its destination (set it up here).
    virtual void prepareForTransition(const QString &, Screen *) {}
    // The screen is about to be covered (a push above it, a presentation over it) or closed
    // (popped: hasLeftNavigationStack() is then true; dismissed). Called by the toolkit.
    virtual void viewWillDisappear() {}

private:
    friend class Layout;
    friend class NavigationStack;
    friend class Presenter;
    QQmlListProperty<Screen> childScreenList();

    QString m_identifier;
    QUrl m_layoutUrl;
    bool m_loaded = false;
    bool m_inWindow = false;
    Image m_background;
    Background m_backgroundMode = Background::Scaled;
    QColor m_backgroundColor = Qt::transparent;
    QList<QPointer<Screen>> m_children;
    QPointer<Screen> m_parentScreen;
    QPointer<NavigationStack> m_stack;
    QPointer<Screen> m_presented;
    QPointer<Screen> m_presenting;
};

} // namespace ui
