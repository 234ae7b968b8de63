#pragma once
/** @brief Lists of guarded pointers: the objects still alive, and lists as QML sees them. */

#include <QList>
#include <QObject>
#include <QPointer>

namespace ui {

template <typename T>
QList<T *> alive(const QList<QPointer<T>> &pointers)
{
    QList<T *> objects;
    for (const QPointer<T> &p : pointers) {
        if (p)
            objects.append(p.data());
    }
    return objects;
}

template <typename T>
QList<QObject *> asObjects(const QList<T *> &list)
{
    return QList<QObject *>(list.cbegin(), list.cend());
}

} // namespace ui
