#pragma once
/** @brief Setters of the widget models: store and notify only when the value changes. */

namespace ui {

template <typename Object, typename T>
bool assignProperty(T &field, const T &value, Object *object, void (Object::*changed)())
{
    if (field == value)
        return false;
    field = value;
    (object->*changed)();
    return true;
}

} // namespace ui
