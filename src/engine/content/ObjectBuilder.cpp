/*
 * Builds objects in passes. Create makes an object, its components and then its children, and
 * records which node each came from. Finish then reads the fields of the listed components, hands
 * the remaining keys to ReadShorthand and calls OnLoaded, each pass over the whole file before the
 * next, so a reference can reach an object that stands further down. The records are pointers and
 * views into the entry nodes, which must therefore stay in place and unchanged while the builder
 * is in use.
 */
#include "engine/content/ObjectBuilder.h"

#include <algorithm>

#include "engine/content/Content.h"
#include "engine/content/ContentReader.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Goes together with ReadOwnKey: a key handled there but left out here would also be offered to
// the components and reported when none knows it.
constexpr std::array<std::string_view, 9> OBJECT_KEYS{"name",     "tag",   "layer",      "active",  "position",
                                                      "rotation", "scale", "components", "children"};

/// Like the types, these are registered once and outlast the worlds.
std::vector<ObjectBuilder::Implication> implications;

/// Runs one step of the build and logs its failure as a fault of `node`.
template <class Step>
void Attempt(const Node& node, const Step& step) {
    // ContentError must be caught first, because it is a std::exception too. Its text already
    // names file and line; for the others the node supplies them.
    try {
        step();
    } catch (const ContentError& error) {
        Content::ReportFault(error.what());
    } catch (const std::exception& failure) {
        Log::Error("{}: {}", node.Where(), failure.what());
    }
}

/// How many steps up from `from` lead to an object that contains `other`.
int StepsToCommonAncestor(const Object& from, const Object& other) {
    int steps = 0;
    // From C in /A/B/C to an object elsewhere under A this gives 2. When no ancestor contains the
    // other, it gives 3, the number of objects on the way up, so an object in the same tree is
    // nearer.
    for (const Object* ancestor = &from; ancestor && !ancestor->Contains(other); ancestor = ancestor->Parent()) ++steps;
    return steps;
}

}  // namespace

void ObjectBuilder::AddImplication(Implication implication) {
    if (std::ranges::count(implications, implication) == 0) implications.push_back(implication);
}

std::vector<Object*> ObjectBuilder::Build(const Node& entries) {
    for (const Node& entry : entries.items) _roots.push_back(&Create(entry, nullptr));
    Finish();
    return _roots;
}

void ObjectBuilder::BuildTemplate(const Node& entry, Object*& root) {
    root = _roots.emplace_back(&Create(entry, nullptr));
    Finish();
}

Object& ObjectBuilder::Create(const Node& entry, Object* parent) {
    Object& object = *new Object("");
    object.Link(parent);
    // Children start with the layer of their parent, so this must come before the object's own
    // keys are read, which may replace it.
    if (parent) object._layer = parent->_layer;
    Attempt(entry, [&] { object._name = entry["name"].AsText(); });
    _objects.push_back({&object, &entry});
    // The map's key is a view of the object's name, so the name must be settled by now. An object
    // whose name could not be read is still built, under an empty one.
    _objectsByName[object._name].push_back(&object);

    for (const Node& key : entry.items) Attempt(key, [&] { ReadOwnKey(object, key); });
    for (const Implication implication : implications) {
        if (const Type* type = implication(object, entry)) object.Attach(*type);
    }
    if (const Node* children = entry.Find("children")) {
        for (const Node& child : children->items) Create(child, &object);
    }
    return object;
}

void ObjectBuilder::ReadOwnKey(Object& object, const Node& key) {
    if (key.key == "tag") object._tag = key.AsText();
    if (key.key == "layer") ContentReader().Read(key, object._layer);
    if (key.key == "active") object._active = key.AsBool();
    if (key.key == "position") object._transform->SetLocalPosition(key.AsVec3());
    if (key.key == "rotation") object._transform->SetLocalAngles(key.AsVec3());
    // A missing z means 1 here, not 0, which would flatten the object: [2, 3] scales by (2, 3, 1).
    if (key.key == "scale") object._transform->SetLocalScale(key.AsVec3(1));
    if (key.key == "components") {
        for (const Node& fields : key.AsMap()) Attempt(fields, [&] { AddComponent(object, fields); });
    }
}

void ObjectBuilder::AddComponent(Object& object, const Node& fields) {
    const std::string_view key = fields.key;
    // "Light#Left" splits into the type "Light" and the label "Left". Since a map may not repeat a
    // key, the label is also what lets one object list two components of the same type.
    const size_t hash = key.find('#');
    const Type* type = Type::Find(key.substr(0, hash));
    if (!type) fields.Fail(fmt::format("expected a type of component, not \"{}\"", key.substr(0, hash)));

    Component& component = object.Attach(*type);
    _components.push_back({&component, &fields});
    if (hash != std::string_view::npos) _labels[&component] = key.substr(hash + 1);
    // Read last, so that a bad value costs only this switch; the component is already recorded and
    // its other fields are read in Finish.
    if (const Node* enabled = fields.Find("enabled")) component._switchedOn = enabled->AsBool();
}

void ObjectBuilder::Finish() {
    for (const BuiltComponent& built : _components) {
        ContentReader reader(*this, built.component->GetObject());
        Attempt(*built.fields, [&] { reader.ReadFields(*built.fields, InstanceOf(*built.component), {"enabled"}); });
    }
    for (const BuiltObject& built : _objects) ReadShorthands(built);
    for (const BuiltComponent& built : _components) Attempt(*built.fields, [&] { built.component->OnLoaded(); });
}

void ObjectBuilder::ReadShorthands(const BuiltObject& built) {
    for (const Node& key : built.entry->items) {
        if (std::ranges::find(OBJECT_KEYS, key.key) != OBJECT_KEYS.end()) continue;
        Attempt(key, [&] {
            const auto& components = built.object->_components;
            bool known = false;
            // Every component is offered the key, even after one has accepted it. The loop goes by
            // index because a component attached during ReadShorthand could invalidate iterators.
            for (size_t i = 0; i < components.size(); ++i) known |= components[i]->ReadShorthand(key.key, *built.entry);
            if (!known) key.Fail(fmt::format("neither an object nor its components know the key \"{}\"", key.key));
        });
    }
}

Object* ObjectBuilder::Resolve(std::string_view path, Object& from) const {
    if (path == "." || path.empty()) return &from;
    if (path == "..") return from.Parent();
    if (path.starts_with("./")) return from.FindChild(path.substr(2));
    if (path.starts_with("../")) {
        const std::string_view rest = path.substr(3);
        const char* const start = rest.starts_with("..") ? "" : from.Parent() ? "./" : "/";
        // "../../Lamp" on C in /A/B/C becomes "../Lamp" on B and then "./Lamp" on A. A top object
        // has no parent, so there "../Lamp" turns into "/Lamp" and is looked up among the top
        // objects.
        return Resolve(fmt::format("{}{}", start, rest), from.Parent() ? *from.Parent() : from);
    }
    if (!path.starts_with('/')) return Nearest(path, from);

    const size_t slash = path.find('/', 1);
    // For "/Room/Lamp" the slash is at 5, so the root's name is the four characters "Room".
    // Without a second slash the count is huge and substr takes the rest of the path.
    const auto root = std::ranges::find(_roots, path.substr(1, slash - 1), &Object::Name);
    if (root == _roots.end()) return nullptr;
    return slash == std::string_view::npos ? *root : (*root)->FindChild(path.substr(slash + 1));
}

Object* ObjectBuilder::Nearest(std::string_view path, const Object& from) const {
    const size_t slash = path.find('/');
    const auto named = _objectsByName.find(path.substr(0, slash));
    if (named == _objectsByName.end()) return nullptr;

    Object* nearest = nullptr;
    int fewestSteps = std::numeric_limits<int>::max();
    for (Object* start : named->second) {
        Object* target = slash == std::string_view::npos ? start : start->FindChild(path.substr(slash + 1));
        const int steps = StepsToCommonAncestor(from, *start);
        // An object of the right name that lacks the rest of the path is passed over, even if it
        // is nearer. On a tie the one created first stays.
        if (!target || steps >= fewestSteps) continue;
        nearest = target;
        fewestSteps = steps;
    }
    return nearest;
}

std::string_view ObjectBuilder::LabelOf(const Component& component) const {
    const auto found = _labels.find(&component);
    return found == _labels.end() ? std::string_view() : found->second;
}

}  // namespace engine
