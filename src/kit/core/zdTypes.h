// The small value types that the whole kit speaks in: pivots, anchors, margins and the other enumerations.
#pragma once

#include <type_traits>

#include "engine/core/EnumNames.h"

namespace engine {

template <class T>
class TypeBuilder;
class ContentReader;
class Node;

}  // namespace engine

/// The point of a control's rectangle that sits at its object's origin.
enum class zdPivotPoint {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

inline engine::EnumNames NamesOf(zdPivotPoint) {
    return {"TopLeft",     "TopCenter",  "TopRight",     "MiddleLeft", "MiddleCenter",
            "MiddleRight", "BottomLeft", "BottomCenter", "BottomRight"};
}

/// Which edges of its parent a control follows.
enum class zdAnchorStyle {
    None = 0,
    Top = 1,
    Bottom = 2,
    Left = 4,
    Right = 8,
    All = 15,
    CenterHorizontal = 64,
    CenterVertical = 128,
    Proportional = 256,  // the margins are fractions of the parent's size
};

inline engine::EnumNames NamesOf(zdAnchorStyle) {
    return {"None",
            "Top",
            "Bottom",
            {"Left", 4},
            {"Right", 8},
            {"All", 15},
            {"CenterHorizontal", 64},
            {"CenterVertical", 128},
            {"Proportional", 256}};
}

enum class zdSpriteFlip { None = 0, FlipHorizontal = 1, FlipVertical = 2 };

inline engine::EnumNames NamesOf(zdSpriteFlip) {
    return {"None", "FlipHorizontal", "FlipVertical"};
}

enum class zdMouseButtons { None = 0, Left = 1, Right = 2, Middle = 4 };

inline engine::EnumNames NamesOf(zdMouseButtons) {
    return {"None", "Left", "Right", {"Middle", 4}};
}

enum class zdControlOrientation { Horizontal, Vertical };

inline engine::EnumNames NamesOf(zdControlOrientation) {
    return {"Horizontal", "Vertical"};
}

/// A padding or a nine-slice border, in whole pixels.
/// In content it is one number for all sides, [left, top, right, bottom], or a map of the sides that are not 0.
struct zdMargins {
    static void Describe(engine::TypeBuilder<zdMargins>& type);
    void Read(const engine::Node& node, engine::ContentReader& reader);

    int left = 0, right = 0, top = 0, bottom = 0;

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }

    friend bool operator==(const zdMargins&, const zdMargins&) = default;
};

/// The enumerations whose values combine.
template <class T>
concept zdFlags =
    std::is_same_v<T, zdAnchorStyle> || std::is_same_v<T, zdSpriteFlip> || std::is_same_v<T, zdMouseButtons>;

template <zdFlags T>
constexpr T operator|(T a, T b) {
    return static_cast<T>(static_cast<int>(a) | static_cast<int>(b));
}

/// Whether every bit of `flag` is set; true for none.
template <zdFlags T>
constexpr bool IsSet(T value, T flag) {
    return (value | flag) == value;
}

template <zdFlags T>
constexpr bool IsAnyFlagSet(T value, T flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
}

template <zdFlags T>
constexpr T SetFlag(T value, T flag, bool on = true) {
    return on ? value | flag : static_cast<T>(static_cast<int>(value) & ~static_cast<int>(flag));
}

constexpr bool IsFlagSet(zdAnchorStyle value, zdAnchorStyle flag) {
    return IsSet(value, flag);
}
