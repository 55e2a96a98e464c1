/*
 * Resolves a textual reference against the live scene through the engine's reflection, then reads,
 * writes or calls what it names, with JSON on both sides. Get evaluates the whole reference and
 * converts the result with ToJson. Set and Call split off the last name with Locate, find that
 * member on its owner and convert the incoming JSON by the declared types with FromJson. Nothing
 * is kept between calls, so each reference is resolved afresh.
 */
#include "tools/drive/Probe.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/content/Assets.h"
#include "engine/content/ContentReader.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"

using namespace engine;
using nlohmann::json;

namespace {

/// Records may refer to each other in a circle.
constexpr int DEEPEST_RECORD = 4;

// Being [[noreturn]], it can end a function that returns a value, as in Call.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

json ToJson(const Value& value, int depth);

// Objects shrink to their path and components to `Path:Type`, forms that FromJson reads back. A
// component is written out with its members only at depth 0; one met inside a record stays a
// reference. Records open at depths 0 to 4, and at 5 just the type name is left, which ends a
// circle.
json InstanceToJson(const Instance& instance, int depth) {
    if (const auto* object = instance.As<Object>()) return object->Path();
    const auto* component = instance.As<Component>();
    if (component && depth > 0) return component->GetObject().Path() + ':' + instance.type->name;
    if (depth > DEEPEST_RECORD) return instance.type->name;

    // Starts as an object, so a record without value members gives {} and not null.
    json record = json::object();
    for (const Member* member : instance.type->AllMembers()) {
        if (member->IsValue()) record[std::string(member->name)] = ToJson(member->Get(instance), depth + 1);
    }
    return record;
}

json ToJson(const Value& value, int depth) {
    if (value.IsNone()) return nullptr;
    if (const auto* truth = value.If<bool>()) return *truth;
    if (const auto* whole = value.If<int>()) return *whole;
    if (const auto* number = value.If<float>()) return *number;
    if (const auto* v = value.If<Vec2>()) return {v->x, v->y};
    if (const auto* v = value.If<Vec3>()) return {v->x, v->y, v->z};
    if (const auto* v = value.If<Vec4>()) return {v->x, v->y, v->z, v->w};
    if (const auto* rotation = value.If<Quat>()) return ToJson(ToEuler(*rotation), depth);
    if (const auto* color = value.If<Color>()) return {color->r, color->g, color->b, color->a};
    if (const auto* color = value.If<Color32>()) return ToJson(ToColor(*color), depth);
    if (const auto* rect = value.If<Rect>()) return {rect->x, rect->y, rect->width, rect->height};
    if (const auto* instance = value.If<Instance>()) return InstanceToJson(*instance, depth);
    const auto* items = value.If<Value::List>();
    if (!items) return value.ToText();

    // Items keep the list's own depth, so components in a list that Get fetches directly are
    // written out in full. An empty list gives [] and not null.
    json list = json::array();
    for (const Value& item : *items) list.push_back(ToJson(item, depth));
    return list;
}

Component* FindComponent(const std::vector<Component*>& candidates, const Type& type) {
    // A base type's name also finds a component derived from it; the first match in the given
    // order wins.
    const auto found =
        std::ranges::find_if(candidates, [&](Component* each) { return each->GetType().IsKindOf(type); });
    return found == candidates.end() ? nullptr : *found;
}

Object& RequireObject(std::string_view path) {
    Object* object = Scene::Find(path, Search::IncludeInactive);
    if (!object) Fail("There is no object \"{}\"", path);
    return *object;
}

/// `Type` or `Object/Path:Type`.
Instance RequireComponent(std::string_view name) {
    const size_t colon = name.rfind(':');
    // Without a colon, npos + 1 wraps to 0 and the whole name is the type.
    const Type* type = Type::Find(name.substr(colon + 1));
    if (!type) Fail("There is no type \"{}\"", name.substr(colon + 1));

    std::vector<Component*> candidates;
    if (colon == std::string_view::npos) {
        candidates = Scene::FindAll<Component>();
        // Live components move to the front in the order found, so a bare type name settles for
        // one that is not live only when no live one fits.
        std::stable_partition(candidates.begin(), candidates.end(),
                              [](const Component* each) { return each->IsLive(); });
    } else {
        candidates = RequireObject(name.substr(0, colon)).FindAll<Component>();
    }
    Component* component = FindComponent(candidates, *type);
    if (!component) Fail("There is no \"{}\"", name);
    return InstanceOf(*component);
}

/// Objects are given by path, components as `Path:Type`, assets by path, and the rest as in a content file.
Value FromJson(const json& from, const Type& type) {
    if (from.is_null()) return {};
    if (type.kind == TypeKind::List) {
        Value::List items;
        // nlohmann iterates a lone scalar as its single element, so 5 given for a list makes a
        // list of one.
        for (const json& item : from) items.push_back(FromJson(item, type.element()));
        return items;
    }
    if (type.element) return FromJson(from, type.element());
    if (type.kind != TypeKind::Class) return ContentReader::ReadPlain(Node::Parse(from.dump(), "command"), type);

    const auto name = from.get<std::string>();
    if (&type == &TypeOf<Object>()) return InstanceOf(RequireObject(name));
    if (!type.IsKindOf(TypeOf<Asset>())) return RequireComponent(name);
    const std::shared_ptr<Asset> asset = Assets::Load(type, name);
    if (!asset) Fail("There is no {} \"{}\"", type.name, name);
    return ToValue(asset);
}

Instance RequireInstance(const Value& value, std::string_view reference) {
    if (value.IsNone() || !value.If<Instance>()) Fail("\"{}\" has no members", reference);
    return *value.If<Instance>();
}

const Member& RequireMember(const Instance& owner, std::string_view name) {
    const Member* member = owner.type->FindMember(name);
    if (!member) Fail("{} has no member \"{}\"", owner.type->name, name);
    return *member;
}

/// Where the reference's last step begins, or npos when it names only a component.
size_t LastStep(std::string_view reference) {
    const size_t step = reference.find_last_of(".[:");
    return step == std::string_view::npos || reference[step] == ':' ? std::string_view::npos : step;
}

// Works from the end: `Type.items[2]` first evaluates `Type.items`, which in turn evaluates
// `Type`. Dots in an object's path do no harm, for in `A.b:Type` the last separator is the colon
// and the whole names a component.
Value Evaluate(std::string_view reference) {
    const size_t step = LastStep(reference);
    if (step == std::string_view::npos) return RequireComponent(reference);

    const std::string_view head = reference.substr(0, step);
    const Value owner = Evaluate(head);
    if (reference[step] == '.') {
        const Instance instance = RequireInstance(owner, head);
        return RequireMember(instance, reference.substr(step + 1)).Get(instance);
    }
    const auto* items = owner.If<Value::List>();
    // Drops both brackets: in `T.a[2]` the step is 3 and the size 6, so one character from 4 on is
    // parsed. Text that is no number becomes -1 and fails like an index out of range.
    const int index = ParseInt(reference.substr(step + 1, reference.size() - step - 2)).value_or(-1);
    if (!items || index < 0 || index >= std::ssize(*items)) Fail("There is no \"{}\"", reference);
    return (*items)[index];
}

/// The instance and the name of the member that a reference ends in.
std::pair<Instance, std::string_view> Locate(std::string_view reference) {
    // The returned name is a view into `reference`, whose characters must outlive it. The member
    // itself is not looked up here, which leaves Call free to choose among overloads.
    const size_t step = LastStep(reference);
    if (step == std::string_view::npos || reference[step] != '.') Fail("\"{}\" does not end in a member", reference);
    const std::string_view head = reference.substr(0, step);
    return {RequireInstance(Evaluate(head), head), reference.substr(step + 1)};
}

}  // namespace

json Probe::Get(std::string_view reference) {
    return ToJson(Evaluate(reference), 0);
}

void Probe::Set(std::string_view reference, const json& value) {
    const auto [owner, name] = Locate(reference);
    const Member& member = RequireMember(owner, name);
    // Checked before FromJson, which may load an asset.
    if (!member.CanWrite()) Fail("\"{}\" cannot be written", reference);
    member.Set(owner, FromJson(value, member.valueType()));
}

json Probe::Call(std::string_view reference, const json& arguments) {
    if (!arguments.is_array()) Fail("The arguments must be a JSON array");
    const auto [owner, name] = Locate(reference);
    for (const Member* member : owner.type->AllMembers()) {
        // Overloads are told apart by parameter count alone; the first that fits is called,
        // whatever the argument types.
        if (member->name != name || member->kind != MemberKind::Method) continue;
        if (member->parameters.size() != arguments.size()) continue;

        std::vector<Value> values;
        for (size_t i = 0; i < arguments.size(); ++i) values.push_back(FromJson(arguments[i], member->parameters[i]()));
        // Starting at depth 1 makes a returned component come back as `Path:Type`, without its
        // members.
        return ToJson(member->Call(owner, values), 1);
    }
    Fail("{} has no method \"{}\" with {} parameters", owner.type->name, name, arguments.size());
}
