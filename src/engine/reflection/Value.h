// A value whose type is known only at run time: what bindings, tweens and by-name calls pass around.
// Values of different types are never equal. Reflection.h converts C++ values to and from it.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Type;

template <class T>
const Type& TypeOf();

/// No conversion exists between two types.
struct CastError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A conversion exists, but this text is malformed or this number out of range.
struct ConversionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An object of a described class. A `Tracked` one is held weakly, a shared one strongly, any other is borrowed.
struct Instance {
    const Type* type = nullptr;  // the most derived that is described
    void* address = nullptr;
    Handle life;
    std::shared_ptr<void> owner;

    explicit operator bool() const { return address && !life.IsExpired(); }

    /// The object as `wanted` or one derived from it; none when it is of another kind or gone.
    void* As(const Type& wanted) const;

    template <class T>
    T* As() const {
        return static_cast<T*>(As(TypeOf<std::remove_const_t<T>>()));
    }

    friend bool operator==(const Instance& a, const Instance& b) {
        return (a ? a.address : nullptr) == (b ? b.address : nullptr);
    }
};

struct EnumValue {
    const Type* type = nullptr;
    int number = 0;

    friend bool operator==(const EnumValue&, const EnumValue&) = default;
};

class Value {
public:
    using List = std::vector<Value>;
    using Variant = std::variant<std::monostate, bool, int, float, std::string, EnumValue, Vec2, Vec3, Vec4, Quat,
                                 Color, Color32, Rect, Instance, List>;

    // Out of line, because the variant's are slow to compile.
    Value();
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Value(bool value);
    Value(int value);
    Value(float value);
    Value(const char* value);
    Value(std::string value);
    Value(EnumValue value);
    Value(Vec2 value);
    Value(Vec3 value);
    Value(Vec4 value);
    Value(Quat value);
    Value(Color value);
    Value(Color32 value);
    Value(Rect value);
    Value(Instance value);
    Value(List value);
    /// Would pass for a bool; use ToValue.
    Value(const void*) = delete;

    /// Also true of an instance that has gone.
    bool IsNone() const;

    /// The value if it is exactly a T.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&_variant);
    }

    /// The type of what it holds; none for none and for a list.
    const Type* GetType() const;

    // Booleans, numbers, enumerations and text convert to each other; none gives false, 0 or "".
    // A float becomes an integer by rounding halves to even. They throw CastError or ConversionError.
    bool ToBool() const;
    int ToInt() const;
    float ToFloat() const;
    std::string ToText() const;

    bool operator==(const Value& other) const;

private:
    Variant _variant;
};

}  // namespace engine
