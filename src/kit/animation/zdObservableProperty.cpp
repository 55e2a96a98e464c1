/*
 * Binds to one described member and finds changes by polling: SetValue records the value it was
 * given, and HasChanged compares a fresh read with that record. Both constructors finish through
 * SetValue, so a new binding already has a record to compare with.
 */
#include "kit/animation/zdObservableProperty.h"

#include <stdexcept>

#include "engine/core/Log.h"

zdObservableProperty::zdObservableProperty(engine::Instance object, std::string_view memberName)
    : target(std::move(object)), member(target.type ? target.type->FindMember(memberName) : nullptr) {
    if (!member) throw std::invalid_argument("Invalid property or field name: " + std::string(memberName));
    if (!member->IsValue()) throw engine::CastError("Member " + std::string(memberName) + " is no field or property");
    SetValue(Value());
}

zdObservableProperty::zdObservableProperty(engine::Instance object, const engine::Member& member)
    : target(std::move(object)), member(&member) {
    if (!member.IsValue()) throw engine::CastError("Member " + std::string(member.name) + " is no field or property");
    SetValue(Value());
}

engine::Value zdObservableProperty::Value() const {
    if (!target) return {};
    return member->Get(target);
}

void zdObservableProperty::SetValue(const engine::Value& value) {
    // The record is the value as passed in, so a setter that clamps 12 to 10 makes the next
    // HasChanged return true.
    lastValue = value;
    hasChanged = false;
    if (!target || !member->CanWrite()) return;
    if (member->kind == engine::MemberKind::Field) return member->Set(target, value);
    try {
        member->Set(target, value);
    } catch (const engine::CastError& error) {
        // A value of a kind that cannot become the property's is a fault of the content, not of the caller.
        engine::Log::Error("{}", error.what());
    }
}

bool zdObservableProperty::HasChanged() {
    // Once raised, the flag stays up without another read, even if the member returns to its old
    // value.
    if (hasChanged || !target) return hasChanged;
    hasChanged = !(Value() == lastValue);
    return hasChanged;
}

void zdObservableProperty::ClearChangedFlag() {
    hasChanged = false;
    lastValue = Value();
}
