#pragma once
/** @brief Lists of guarded pointers: the objects still alive, and lists as QML reads them. */

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmllist.h>

#include <functional>
#include <type_traits>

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

// A list of objects (a QList or std::array of pointers) as QML reads it, read only: taken afresh at each
// read from the owner's getter or member.
template <auto getter, typename Owner>
auto qmlList(Owner *owner)
{
    using Items = std::remove_cvref_t<decltype(std::invoke(getter, owner))>;
    using T = std::remove_pointer_t<typename Items::value_type>;
    return QQmlListProperty<T>(
        owner, nullptr,
        [](QQmlListProperty<T> *list) -> qsizetype { return std::invoke(getter, static_cast<Owner *>(list->object)).size(); },
        [](QQmlListProperty<T> *list, qsizetype i) -> T * {
            const Items &items = std::invoke(getter, static_cast<Owner *>(list->object));
            return i >= 0 && i < qsizetype(items.size()) ? items[size_t(i)] : nullptr;
        });
}

} // namespace ui
