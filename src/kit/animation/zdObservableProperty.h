// Reads, writes and watches one field or property of one object. Writes convert between numbers, booleans and text.
// The object is held weakly: once it is gone the member reads as none, never changes and takes no writes.
#pragma once

#include <string_view>

#include "engine/reflection/Type.h"

class IObservableValue {
public:
    virtual engine::Value Value() const = 0;
    virtual bool HasChanged() = 0;

protected:
    ~IObservableValue() = default;
};

class zdObservableProperty final : public IObservableValue {
public:
    /// Bound to nothing, as a member whose object has gone.
    zdObservableProperty() = default;
    /// Both write the current value back through the setter, and throw unless the member is a field or a property.
    zdObservableProperty(engine::Instance object, std::string_view memberName);
    zdObservableProperty(engine::Instance object, const engine::Member& member);

    bool IsAlive() const { return static_cast<bool>(target); }
    const engine::Type& PropertyType() const { return member->valueType(); }

    engine::Value Value() const override;
    /// A read-only property is left alone.
    void SetValue(const engine::Value& value);

    /// Whether the member has differed from what was last written or acknowledged. It allocates nothing.
    bool HasChanged() override;
    void ClearChangedFlag();

private:
    engine::Instance target;
    const engine::Member* member = nullptr;
    engine::Value lastValue;  // as it was given, before any conversion
    bool hasChanged = false;
};
