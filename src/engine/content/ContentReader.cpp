/*
 * Turns nodes into values in memory, steered by a Type that describes the variable behind an
 * untyped address. Read chooses the route by the type's kind: records, lists and owners lead back
 * to Read for their parts, pointers go through Resolve, and the remaining kinds are converted by
 * ReadPlain and then written. A mismatch throws ContentError, which ReadFields catches entry by
 * entry, so a fault in a nested record costs the innermost entry that it was reading. References
 * to objects by path need the builder and object given to the constructor; a reader without them
 * finds templates only.
 */
#include "engine/content/ContentReader.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/text/Format.h"

namespace engine {
namespace {

constexpr std::string_view TEMPLATE_PREFIX = "template:";

// A list combines flags: names that stand for 1 and 4 give 5, and an empty list gives 0. A number
// is tried before the names and passes even when no entry of the enumeration has it.
int ReadEnumNumber(const Node& node, const Type& type) {
    if (node.IsList()) {
        int flags = 0;
        for (const Node& flag : node.items) flags |= ReadEnumNumber(flag, type);
        return flags;
    }
    if (const std::optional<int> number = ParseInt(node.AsText())) return *number;
    if (!type.enumNames) node.Fail("expected a whole number");
    if (const std::optional<int> number = type.enumNames->NumberOf(node.text)) return *number;

    std::vector<std::string_view> names;
    for (const EnumNames::Entry& entry : type.enumNames->Entries()) names.push_back(entry.name);
    node.Fail(
        fmt::format("\"{}\" is not a value of {}; expected one of {}", node.text, type.name, fmt::join(names, ", ")));
}

/// A field that takes any value gets the narrowest that the text spells.
Value GuessValue(const Node& node) {
    if (node.IsNull()) return {};
    if (node.quoted) return node.text;
    // AsText throws for a list or a map, so the lines below can use the text directly. Whole
    // numbers are tried before fractions, because 3 would pass as a float too.
    if (const std::optional<bool> truth = ParseBool(node.AsText())) return *truth;
    if (const std::optional<int> whole = ParseInt(node.text)) return *whole;
    if (const std::optional<float> number = ParseFloat(node.text)) return *number;
    return node.text;
}

[[noreturn]] void FailOnUnknownField(const Node& entry, const Type& type) {
    std::vector<std::string_view> names;
    for (const Member* member : type.AllMembers()) {
        if (member->kind == MemberKind::Field) names.push_back(member->name);
    }
    entry.Fail(fmt::format("{} has no field \"{}\"; expected one of {}", type.name, entry.key, fmt::join(names, ", ")));
}

// FindMember may hit a member of another kind that shares the name, so a second search looks for
// fields only. Null means that no field has the name.
const Member* FindField(const Type& type, std::string_view name) {
    const Member* first = type.FindMember(name);
    if (!first || first->kind == MemberKind::Field) return first;
    const auto field = std::ranges::find_if(type.AllMembers(), [name](const Member* member) {
        return member->kind == MemberKind::Field && member->name == name;
    });
    return field == type.AllMembers().end() ? nullptr : *field;
}

}  // namespace

Value ContentReader::ReadPlain(const Node& node, const Type& type) {
    switch (type.kind) {
        case TypeKind::Bool: return node.AsBool();
        case TypeKind::Int: return node.AsInt();
        case TypeKind::Float: return node.AsFloat();
        case TypeKind::Text: return node.AsText();
        case TypeKind::Enum: return ReadEnumNumber(node, type);
        case TypeKind::Vec2: return node.AsVec2();
        case TypeKind::Vec3: return node.AsVec3();
        case TypeKind::Vec4: return node.AsVec4();
        case TypeKind::Quat: return FromEuler(node.AsVec3());
        case TypeKind::Color: return node.AsColor();
        case TypeKind::Color32: return ToColor32(node.AsColor());
        case TypeKind::Rect: return node.AsRect();
        default: return GuessValue(node);
    }
}

void ContentReader::Read(const Node& node, const Type& type, void* address) {
    switch (type.kind) {
        case TypeKind::Class: return ReadRecord(node, type, address);
        case TypeKind::List: return ReadList(node, type, address);
        case TypeKind::Owner: return ReadOwner(node, type, address);
        case TypeKind::Pointer:
            return type.pointTo(address, node.IsNull() ? Instance() : Resolve(node, type.element()));
        case TypeKind::Optional:
            // Read needs an address, so the value is made first. When the read then throws, the
            // optional is not emptied again.
            type.resize(address, node.IsNull() ? 0 : 1);
            if (!node.IsNull()) Read(node, type.element(), type.at(address, 0));
            return;
        default: return type.Write(address, ReadPlain(node, type));
    }
}

void ContentReader::ReadFields(const Node& map, const Instance& into,
                               std::initializer_list<std::string_view> ignoredKeys) {
    // AsMap stands outside the try: a node that is no map fails as a whole and the caller gets the
    // error, while a null one changes nothing. Fields without an entry keep the value they had.
    for (const Node& entry : map.AsMap()) {
        if (std::ranges::find(ignoredKeys, entry.key) != ignoredKeys.end()) continue;
        try {
            const Member* field = FindField(*into.type, entry.key);
            if (!field) FailOnUnknownField(entry, *into.type);
            Read(entry, field->valueType(), field->Address(into));
        } catch (const ContentError& error) {
            Content::ReportFault(error.what());
        }
    }
}

void ContentReader::ReadList(const Node& node, const Type& type, void* address) {
    const std::vector<Node>& items = node.AsList();
    if (type.resize) {
        // Emptied first so that the elements are made anew; otherwise old values would show
        // through where an item names only some of the fields.
        type.resize(address, 0);
        type.resize(address, items.size());
    }
    // A type without resize has a fixed size. Fewer items are accepted: three items for four
    // places write the first three and leave the last as it was.
    if (items.size() > type.size(address)) node.Fail(fmt::format("expected at most {} items", type.size(address)));
    for (size_t i = 0; i < items.size(); ++i) Read(items[i], type.element(), type.at(address, i));
}

void ContentReader::ReadRecord(const Node& node, const Type& type, void* address) {
    if (type.readContent) {
        type.readContent(address, node, *this);
    } else {
        ReadFields(node, {&type, address});
    }
    // Runs after both ways of reading, also when ReadFields has logged and skipped some entries,
    // but not when readContent throws.
    if (type.onLoaded) type.onLoaded(address);
}

void ContentReader::ReadOwner(const Node& node, const Type& type, void* address) {
    const Type& element = type.element();
    if (node.IsNull()) return type.pointTo(address, {});

    if (node.IsScalar() && element.IsKindOf(TypeOf<Asset>())) {
        const std::shared_ptr<Asset> asset = Assets::Load(element, node.text);
        if (!asset) node.Fail(fmt::format("expected the path of a {}, not \"{}\"", element.name, node.text));
        Instance instance = InstanceOf(*asset);
        // The shared_ptr goes along with the address, so that the field can share ownership of the
        // loaded asset.
        instance.owner = asset;
        return type.pointTo(address, instance);
    }
    if (!type.emplace) node.Fail(fmt::format("a {} cannot be written in place", element.name));
    ReadRecord(node, element, type.emplace(address));
}

Instance ContentReader::Resolve(const Node& reference, const Type& wanted) const {
    const std::string_view text = reference.AsText();
    // The search starts behind the prefix, whose own colon separates nothing.
    // "template:Lamp:Light#Left" has its colon at 13, which gives the path "template:Lamp", the
    // type "Light" and the label "Left".
    const size_t colon = text.find(':', text.starts_with(TEMPLATE_PREFIX) ? TEMPLATE_PREFIX.size() : 0);
    Object& object = ResolveObject(reference, text.substr(0, colon));
    if (&wanted == &TypeOf<Object>()) return InstanceOf(object);

    const std::string_view choice = colon == std::string_view::npos ? "" : text.substr(colon + 1);
    const size_t hash = choice.find('#');
    const std::string_view typeName = choice.substr(0, hash);
    const Type* named = typeName.empty() ? &wanted : Type::Find(typeName);
    if (!named) reference.Fail(fmt::format("expected a type of component, not \"{}\"", typeName));
    // Any component would do for such a field, and the first, the transform, is seldom the one meant.
    if (choice.empty() && &wanted == &TypeOf<Component>()) reference.Fail("expected \"Object:Type\"");

    for (const auto& component : object.Components()) {
        const bool hasLabel =
            hash == std::string_view::npos || (_builder && _builder->LabelOf(*component) == choice.substr(hash + 1));
        const Type& type = component->GetType();
        // The named type narrows the choice, and the wanted one makes sure that the result fits
        // the field. The first match in component order wins.
        if (hasLabel && type.IsKindOf(*named) && type.IsKindOf(wanted)) return InstanceOf(*component);
    }
    reference.Fail(fmt::format("expected \"{}\" to name a {} on {}", text, wanted.name, object.Path()));
}

Object& ContentReader::ResolveObject(const Node& reference, std::string_view path) const {
    Object* object = nullptr;
    if (path.starts_with(TEMPLATE_PREFIX)) {
        object = Assets::LoadTemplate(path.substr(TEMPLATE_PREFIX.size()));
    } else if (_builder) {
        object = _builder->Resolve(path, *_object);
    }
    if (!object) reference.Fail(fmt::format("expected an object or a template, but there is no \"{}\"", path));
    return *object;
}

}  // namespace engine
