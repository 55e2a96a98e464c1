/*
 * Finds the member that a scene file's listener names, and calls or writes it through reflection.
 * Read fills in the listener, CheckListeners resolves it with a sample value so that a bad name is
 * reported early, and NotifyListeners resolves it again at every notice, since nothing found is
 * kept. Both go through ArgumentOf and Resolve, so the check follows the same path as the real
 * notice.
 */
#include "engine/ui/controls/UiListener.h"

#include "engine/content/ContentReader.h"
#include "engine/scene/Object.h"
#include "engine/text/Format.h"

namespace engine {
namespace {

struct Action {
    Instance self;
    const Member* member;
};

// A constant replaces what the control sends: an authored 5 becomes an int, and text that is no
// whole number stays text.
Value ArgumentOf(const UiListener& listener, const Value& value) {
    if (!listener.with) return value;
    if (const std::optional<int> number = ParseInt(*listener.with)) return *number;
    return *listener.with;
}

const Member* FindMember(const UiListener& listener, const Type& type, const Value& argument) {
    // Without a value there is nothing to write, so a button's listener that has a set but no with
    // finds no member.
    if (!listener.set.empty()) {
        const Member* member = type.FindMember(listener.set);
        return member && member->CanWrite() && !argument.IsNone() ? member : nullptr;
    }

    const Member* exact = type.FindMethod(listener.call, argument.IsNone() ? Arguments() : Arguments(&argument, 1));
    if (!listener.with || (exact && exact->parameters.size() == 1)) return exact;
    // An authored constant is converted to whatever the method takes.
    for (const Member* member : type.AllMembers()) {
        // The first method of that name with one parameter wins, whatever the parameter's type.
        if (member->kind == MemberKind::Method && member->name == listener.call && member->parameters.size() == 1) {
            return member;
        }
    }
    return nullptr;
}

Action Resolve(const UiListener& listener, const Value& argument) {
    Object& object = listener.component ? listener.component->GetObject() : *listener.object;
    std::vector<Instance> candidates;
    if (listener.component) {
        candidates.push_back(InstanceOf(*listener.component));
    } else {
        for (const auto& component : object.Components()) candidates.push_back(InstanceOf(*component));
        candidates.push_back(InstanceOf(object));
    }
    for (const Instance& candidate : candidates) {
        if (const Member* member = FindMember(listener, *candidate.type, argument)) return {candidate, member};
    }
    throw std::runtime_error(
        fmt::format("{} has no '{}{}' that suits this listener", object.Path(), listener.call, listener.set));
}

}  // namespace

void UiListener::Describe(TypeBuilder<UiListener>& type) {
    type.Field("object", &UiListener::object)
        .Field("component", &UiListener::component)
        .Field("call", &UiListener::call)
        .Field("set", &UiListener::set)
        .Field("with", &UiListener::with);
}

void UiListener::Read(const Node& entry, ContentReader& reader) {
    entry.AllowOnly({"target", "call", "set", "with"});
    reader.ReadFields(entry, InstanceOf(*this), {"target"});
    // Both empty and both filled are equally wrong, and this one comparison catches either.
    if (call.empty() == set.empty()) entry.Fail("expected either `call` or `set`");
    const Node& target = entry["target"];
    // A colon marks a component, as in Panel:#show; otherwise the target is read as an object.
    if (target.AsText().find(':') == std::string::npos) return reader.Read(target, object);
    reader.Read(target, component);
}

void CheckListeners(const std::vector<UiListener>& listeners, const Value& value) {
    for (const UiListener& listener : listeners) {
        if (listener.object || listener.component) Resolve(listener, ArgumentOf(listener, value));
    }
}

void NotifyListeners(const std::vector<UiListener>& listeners, const Value& value) {
    for (const UiListener& listener : listeners) {
        if (!listener.object && !listener.component) continue;
        const Value argument = ArgumentOf(listener, value);
        const auto [self, member] = Resolve(listener, argument);
        if (member->IsValue()) {
            member->Set(self, argument);
        } else {
            // A method without parameters is called with none, even if the control sent a value.
            member->Call(self, Arguments(&argument, member->parameters.size()));
        }
    }
}

}  // namespace engine
