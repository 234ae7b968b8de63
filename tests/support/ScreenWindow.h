#pragma once
/** @brief An offscreen window that hosts one screen the way the program's window does (layout tests). */

#include "ui/Screen.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <memory>

// Gives the host item (a QML item with a `screen` property of type ScreenModel) the screen to show, or none.
// The value must be of the screen's own type: a plain QObject pointer does not convert to the typed property,
// and a null one fails silently.
inline bool hostScreen(QQuickItem *host, ui::Screen *screen)
{
    return host->setProperty("screen", QVariant::fromValue(screen));
}

// A 414 x 736 window showing `screen` through `host` (a QML item with a `screen` property), once the screen
// is in it; QML warnings are added to `warnings`, which must outlive the window. None, with a log line, when
// the host does not load or the screen never reaches the window.
inline std::unique_ptr<QQuickView> showScreen(ui::Screen *screen, const QUrl &host, QList<QQmlError> &warnings)
{
    constexpr int kDeadlineMs = 10000;
    auto view = std::make_unique<QQuickView>();
    QObject::connect(view->engine(), &QQmlEngine::warnings, view.get(),
                     [&warnings](const QList<QQmlError> &w) { warnings << w; });
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->resize(414, 736);
    view->setSource(host);
    if (!view->rootObject()) {
        qWarning("the screen host %s did not load", qPrintable(host.toString()));
        return nullptr;
    }
    if (!hostScreen(view->rootObject(), screen)) {
        qWarning("the screen host %s has no screen to set", qPrintable(host.toString()));
        return nullptr;
    }
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get())
        || !QTest::qWaitFor([screen] { return screen->isInWindow(); }, kDeadlineMs)) {
        qWarning("the screen did not reach the window");
        return nullptr;
    }
    return view;
}
