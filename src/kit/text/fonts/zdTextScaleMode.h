// How the kit's text controls scale and align their text.
#pragma once

#include "engine/core/EnumNames.h"

/// Whether a text grows with its control's height or with the screen's.
enum class zdTextScaleMode { None, ControlSize, ScreenResolution };

enum class zdTextAlignment { Left, Center, Right };

enum class zdVerticalAlignment { Top, Middle, Bottom };

inline engine::EnumNames NamesOf(zdTextScaleMode) {
    return {"None", "ControlSize", "ScreenResolution"};
}

inline engine::EnumNames NamesOf(zdTextAlignment) {
    return {"Left", "Center", "Right"};
}

inline engine::EnumNames NamesOf(zdVerticalAlignment) {
    return {"Top", "Middle", "Bottom"};
}
