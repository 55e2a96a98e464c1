// A reaction to a control that a scene file asks for: it calls a method, or writes a field or a property, by name.
//
//     {target: Menu, call: StartGame}
//     {target: Menu, call: ShowPanel, with: 5}
//     {target: Menu, set: MusicVolume}           the control's value, unless `with` gives one
//     {target: "Panel:#show", call: Play}
//
// Where the target names only an object, the member is looked for on its components in turn and then on the object.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class ContentReader;
class Value;

struct UiListener {
    static void Describe(TypeBuilder<UiListener>& type);

    void Read(const Node& entry, ContentReader& reader);

    // The target is one of these two.
    Ref<Object> object;
    Ref<Component> component;
    std::string call;
    std::string set;
    std::optional<std::string> with;
};

/// Throws for a listener whose target has no suitable member. `value` stands for what the control will pass.
void CheckListeners(const std::vector<UiListener>& listeners, const Value& value);
/// In order. A listener whose target is gone is skipped.
void NotifyListeners(const std::vector<UiListener>& listeners, const Value& value);

}  // namespace engine
