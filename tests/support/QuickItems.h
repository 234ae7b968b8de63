#pragma once
/** @brief Finding the window's QML items in a test: the piece that draws a widget model, an item by name. */

#include <QObject>
#include <QQuickItem>
#include <QString>

// The QML piece that draws a widget model.
inline QQuickItem *pieceOf(QQuickItem *root, QObject *model)
{
    if (root->property("model").value<QObject *>() == model)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = pieceOf(child, model))
            return found;
    }
    return nullptr;
}

inline QQuickItem *itemNamed(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = itemNamed(child, name))
            return found;
    }
    return nullptr;
}
