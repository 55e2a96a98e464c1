/*
 * Holds a run-time typed value in a variant and converts it between booleans, numbers,
 * enumerations and text. ToBool falls back on ToFloat and ToFloat on ToInt, so each handles only
 * the cases that the next would treat differently. Instances are reached through their described
 * classes, with the address adjusted at each step towards a base. The helpers in detail give the
 * reflection code the same errors: CastError where no conversion exists, ConversionError where a
 * text or number does not fit.
 */
#include "engine/reflection/Value.h"

#include <fmt/core.h>

#include "engine/reflection/Reflection.h"
#include "engine/text/Format.h"

namespace engine {
namespace {

// Searches the bases depth first and returns the first match. Each upcast must be applied on the
// way, because a base part may lie at another address than the whole object.
void* Upcast(const Type& type, void* address, const Type& wanted) {
    if (&type == &wanted) return address;
    for (const Type::BaseLink& base : type.bases) {
        if (void* found = Upcast(*base.type, base.upcast(address), wanted)) return found;
    }
    return nullptr;
}

template <class T>
T Parsed(std::optional<T> parsed, const std::string& text) {
    if (!parsed) throw ConversionError(fmt::format("\"{}\" is not a valid {}", text, TypeOf<T>().name));
    return *parsed;
}

}  // namespace

void* Instance::As(const Type& wanted) const {
    // The object is checked before any upcast, so the address of one that has gone is not used.
    return *this ? Upcast(*type, address, wanted) : nullptr;
}

Value::Value() = default;
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

Value::Value(bool value) : _variant(value) {}
Value::Value(int value) : _variant(value) {}
Value::Value(float value) : _variant(value) {}
// The pointer must not be null, since a std::string is built from it.
Value::Value(const char* value) : _variant(std::string(value)) {}
Value::Value(std::string value) : _variant(std::move(value)) {}
Value::Value(EnumValue value) : _variant(value) {}
Value::Value(Vec2 value) : _variant(value) {}
Value::Value(Vec3 value) : _variant(value) {}
Value::Value(Vec4 value) : _variant(value) {}
Value::Value(Quat value) : _variant(value) {}
Value::Value(Color value) : _variant(value) {}
Value::Value(Color32 value) : _variant(value) {}
Value::Value(Rect value) : _variant(value) {}
Value::Value(Instance value) : _variant(std::move(value)) {}
Value::Value(List value) : _variant(std::move(value)) {}

// A value that holds a tracked object can become none without being written to, when that object
// goes.
bool Value::IsNone() const {
    const auto* instance = If<Instance>();
    return instance ? !*instance : If<std::monostate>() != nullptr;
}

const Type* Value::GetType() const {
    if (IsNone()) return nullptr;
    return std::visit(
        []<class T>(const T& held) -> const Type* {
            if constexpr (std::is_same_v<T, Instance> || std::is_same_v<T, EnumValue>) {
                // These two carry their own type, which for an instance may be derived from the
                // one a caller expects.
                return held.type;
            } else if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, List>) {
                return nullptr;
            } else {
                return &TypeOf<T>();
            }
        },
        _variant);
}

bool Value::ToBool() const {
    if (const auto* text = If<std::string>()) return Parsed(ParseBool(*text), *text);
    // Going through float keeps fractions: 0.4 is true, though ToInt would round it to 0.
    return ToFloat() != 0;
}

int Value::ToInt() const {
    if (const auto* whole = If<int>()) return *whole;
    if (const auto* truth = If<bool>()) return *truth;
    if (const auto* enumerator = If<EnumValue>()) return enumerator->number;
    if (const auto* text = If<std::string>()) return Parsed(ParseInt(*text), *text);
    if (const auto* number = If<float>()) {
        // The upper bound is exclusive because 2147483647 has no exact float; the largest that
        // fits is 2147483520. NaN fails both comparisons and is reported like a number out of
        // range.
        const bool fits = *number >= -0x1p31f && *number < 0x1p31f;
        return Parsed(fits ? std::optional(RoundToInt(*number)) : std::nullopt, FloatText(*number));
    }
    if (!IsNone()) throw CastError("Only a number, a boolean or a text converts to a number");
    return 0;
}

float Value::ToFloat() const {
    if (const auto* number = If<float>()) return *number;
    // Text is parsed here rather than by ToInt, so that "1.5" keeps its fraction.
    if (const auto* text = If<std::string>()) return Parsed(ParseFloat(*text), *text);
    // Integers beyond 16777216 may lose their last digits: 16777217 becomes 16777216.
    return static_cast<float>(ToInt());
}

std::string Value::ToText() const {
    if (const auto* text = If<std::string>()) return *text;
    if (const auto* truth = If<bool>()) return *truth ? "True" : "False";
    if (const auto* whole = If<int>()) return std::to_string(*whole);
    if (const auto* number = If<float>()) return FloatText(*number);
    if (const auto* enumerator = If<EnumValue>()) {
        const EnumNames* names = enumerator->type->enumNames;
        return names ? names->NameOf(enumerator->number) : std::to_string(enumerator->number);
    }
    if (!IsNone()) detail::ThrowCastError(*this, TypeOf<std::string>());
    return {};
}

bool Value::operator==(const Value& other) const {
    // An empty value equals an instance that has gone, though the variant holds different
    // alternatives. Otherwise the alternatives must match, so int 1 differs from float 1.
    return IsNone() ? other.IsNone() : _variant == other._variant;
}

void detail::ThrowCastError(const Value& value, const Type& type) {
    const Type* held = value.GetType();
    // GetType gives null for both none and a list, so IsNone tells them apart.
    const std::string_view what = held ? std::string_view(held->name) : value.IsNone() ? "Nothing" : "A list";
    throw CastError(fmt::format("{} does not convert to {}", what, type.name));
}

// Never returns null, so callers need no check. The result is borrowed and keeps nothing alive.
void* detail::RequireInstance(const Value& value, const Type& type) {
    const auto* instance = value.If<Instance>();
    void* object = instance ? instance->As(type) : nullptr;
    if (!object) ThrowCastError(value, type);
    return object;
}

int detail::ToEnumNumber(const Value& value, const Type& type) {
    const auto* text = value.If<std::string>();
    // Text for an enumeration without names is parsed as a number; with names it is only looked
    // up.
    if (!text || !type.enumNames) return value.ToInt();
    if (const std::optional<int> number = type.enumNames->NumberOf(*text)) return *number;
    throw ConversionError(fmt::format("\"{}\" is not a value of {}", *text, type.name));
}

}  // namespace engine
