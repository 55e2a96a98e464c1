/*
 * Finds a member of a component by its name and checks that it suits its use. Read fills Component
 * and MemberName from content, and every later question looks the member up afresh through
 * FindMember, so changing either field takes effect at once. FindMember answers a missing member
 * with null; GetMemberType, GetProperty and Check turn that into an exception, while GetMethod
 * passes the null on.
 */
#include "kit/animation/zdComponentMemberInfo.h"

#include <fmt/core.h>

#include "engine/content/ContentReader.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "kit/animation/zdObservableProperty.h"

namespace {

// Words for the messages of Check. The return after the switch answers for a kind that matches
// none of the cases.
std::string_view KindName(engine::MemberKind kind) {
    switch (kind) {
        case engine::MemberKind::Field: return "Field";
        case engine::MemberKind::Property: return "Property";
        case engine::MemberKind::Method: return "Method";
        case engine::MemberKind::Event: return "Event";
    }
    return "Unknown";
}

/// A copy of a reference's node with another text, so that the content reader resolves it as it would a field.
engine::Node WithText(const engine::Node& node, std::string_view text) {
    engine::Node copy = node;
    copy.text = text;
    return copy;
}

}  // namespace

// These names are the keys of the map form, which Read fills through ReadFields.
void zdComponentMemberInfo::Describe(engine::TypeBuilder<zdComponentMemberInfo>& type) {
    type.Field("Component", &zdComponentMemberInfo::Component).Field("MemberName", &zdComponentMemberInfo::MemberName);
}

void zdComponentMemberInfo::Read(const engine::Node& node, engine::ContentReader& reader) {
    // An empty node leaves both fields as they were.
    if (node.IsNull()) return;
    if (node.IsMap()) return reader.ReadFields(node, engine::InstanceOf(*this));

    // `Member`, `Object.Member` or `Object:Type.Member`; object paths may hold dots of their own ("../Lamp").
    const std::string& text = node.AsText();
    // The last dot separates the member, so "../Lamp.Opacity" splits into "../Lamp" and "Opacity".
    const size_t dot = text.rfind('.');
    // A dot at the very end, or one followed by a slash as in "../Lamp", belongs to a path and
    // separates no member. The whole text is then taken as the member name.
    const bool hasObject = dot != std::string::npos && dot + 1 < text.size() && text[dot + 1] != '/';
    // Without an object part, the path "." stands for the object being described.
    const std::string_view owner = hasObject ? std::string_view(text).substr(0, dot) : ".";
    MemberName = hasObject ? text.substr(dot + 1) : text;

    // A colon means that the component type is given, so the reader can resolve the component
    // itself and no search is needed.
    if (owner.find(':') != std::string_view::npos) {
        // Whoever holds it checks the member: a proxy's lie in the object that it will be handed.
        Component = reader.Read<engine::Ref<engine::Component>>(WithText(node, owner));
        return;
    }
    const auto object = reader.Read<engine::Ref<engine::Object>>(WithText(node, owner));
    // Cleared first, because the loop takes a component that is already set as an earlier match.
    Component = nullptr;
    // Goes through all the components even after a match, since a second one with such a member
    // makes the short form ambiguous. A member "Color" found on two components is reported instead
    // of going to whichever comes first.
    for (const auto& component : object->Components()) {
        if (!component->GetType().FindMember(MemberName)) continue;
        if (Component) {
            node.Fail(fmt::format("both {} and {} of {} have a member \"{}\": write \"Object:Type.{}\"",
                                  Component->GetType().name, component->GetType().name, object->Path(), MemberName,
                                  MemberName));
        }
        Component = component.get();
    }
    if (!Component) node.Fail(fmt::format("no component of {} has a member \"{}\"", object->Path(), MemberName));
}

// An unset component or an empty name gives null just as an unknown member does, so callers that
// must tell these apart have to look at the fields themselves.
const engine::Member* zdComponentMemberInfo::FindMember() const {
    engine::Component* component = Component.Get();
    if (!component || MemberName.empty()) return nullptr;
    return component->GetType().FindMember(MemberName);
}

// A null result means that the member exists but has no value type; a missing member throws
// instead.
const engine::Type* zdComponentMemberInfo::GetMemberType() const {
    const engine::Member* member = FindMember();
    if (!member) {
        // The component may be what is missing, so its type name is read only when there is one.
        const std::string typeName = Component ? Component->GetType().name : "[null]";
        throw std::out_of_range(fmt::format("Member not found: {}.{}", typeName, MemberName));
    }
    return member->valueType ? &member->valueType() : nullptr;
}

const engine::Member* zdComponentMemberInfo::GetMethod() const {
    const engine::Member* member = FindMember();
    return member && member->kind == engine::MemberKind::Method ? member : nullptr;
}

zdObservableProperty zdComponentMemberInfo::GetProperty() const {
    const engine::Member* member = FindMember();
    if (!member) GetMemberType();  // throws the error for a missing member
    // Methods and events are found by name as well, but have no value to read or write.
    if (!member->IsValue()) {
        throw engine::CastError(fmt::format("Member {} is not an observable field or property", MemberName));
    }
    return {engine::InstanceOf(*Component), *member};
}

// Passes as long as the component or the name is still missing. Once both are given, a name that
// the component lacks throws through GetMemberType, so member is not null in the tests below.
void zdComponentMemberInfo::Check(zdMemberUse use) const {
    if (!Component || MemberName.empty()) return;
    const engine::Member* member = FindMember();
    if (!member) GetMemberType();
    // Throws each time, so no test below goes on after a failure.
    const auto fail = [&](std::string_view wanted) {
        throw std::invalid_argument(fmt::format("{} is a {}, not {}", ToString(), KindName(member->kind), wanted));
    };
    switch (use) {
        case zdMemberUse::Read:
            if (!member->IsValue()) fail("a field or a property");
            break;
        case zdMemberUse::Write:
            if (!member->IsValue()) fail("a field or a property");
            // Tested after the kind, so a read-only property gets its own message: it passes for
            // Read and fails for Write.
            if (!member->CanWrite()) throw std::invalid_argument(fmt::format("{} cannot be written", ToString()));
            break;
        case zdMemberUse::Call:
            if (member->kind != engine::MemberKind::Method) fail("a method");
            break;
        case zdMemberUse::Listen:
            if (member->kind != engine::MemberKind::Event) fail("an event");
            break;
    }
}

// Copes with either part missing, so it can be used in messages about incomplete references.
std::string zdComponentMemberInfo::ToString() const {
    const std::string typeName = Component ? Component->GetType().name : "[Missing ComponentType]";
    return fmt::format("{}.{}", typeName, MemberName.empty() ? "[Missing MemberName]" : MemberName);
}
