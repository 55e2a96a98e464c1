// Names one member of one component: what a tween animates, or one end of a binding.
// Content writes it on one line, as `Object:Type.Member`. The type may be left out when only one component of the
// object has such a member (`Object.Member`), and the object too when it is the one being described (`Member`).
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class ContentReader;
struct Member;
}  // namespace engine

class zdObservableProperty;

/// What a member is wanted for.
enum class zdMemberUse { Read, Write, Call, Listen };

struct zdComponentMemberInfo {
    static void Describe(engine::TypeBuilder<zdComponentMemberInfo>& type);
    void Read(const engine::Node& node, engine::ContentReader& reader);

    engine::Ref<engine::Component> Component;
    std::string MemberName;

    /// Whether either part has been given.
    bool IsSet() const { return Component || !MemberName.empty(); }
    /// Whether the component exists and has such a member.
    bool IsValid() const { return FindMember() != nullptr; }
    const engine::Member* FindMember() const;

    /// None for an event and for a method without a result. Throws when there is no such member.
    const engine::Type* GetMemberType() const;
    /// None unless the member is a method.
    const engine::Member* GetMethod() const;
    /// Throws unless the member is a field or a property.
    zdObservableProperty GetProperty() const;

    /// For OnLoaded: throws when the member is missing or unfit for that use. A reference that code is still to
    /// complete passes.
    void Check(zdMemberUse use) const;

    std::string ToString() const;
};
