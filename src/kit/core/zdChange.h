// How a control's setters store what they are given: only a value that differs, and then the control is drawn again.
#pragma once

#include <type_traits>

/// Stores `value` in `control`'s `field` if it differs and invalidates the control. Returns whether it differed.
template <class Control, class T>
bool zdChange(Control& control, T& field, const std::type_identity_t<T>& value) {
    if (field == value) return false;
    field = value;
    control.Invalidate();
    return true;
}
