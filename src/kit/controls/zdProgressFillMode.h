#pragma once

#include "engine/core/EnumNames.h"

/// How an indicator shows a value: stretched to it, or, for a sprite, kept at full size and partly filled.
enum class zdProgressFillMode { Stretch, Fill };

inline engine::EnumNames NamesOf(zdProgressFillMode) {
    return {"Stretch", "Fill"};
}
