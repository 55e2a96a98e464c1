/*
 * Gives static access to the present scene. Loading and the scene's name are left to SceneChanger,
 * while the top-level objects come from Lifecycle. The searches by path and tag and the listing of
 * objects share one depth-first walk, FirstWhere, and differ only in the test they hand to it.
 */
#include "engine/scene/Scene.h"

#include "engine/content/ObjectBuilder.h"
#include "engine/content/TemplateExpander.h"
#include "engine/core/Service.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneChanger.h"

namespace engine {
namespace {

/// The first object, depth first, of which `matches` is true.
template <class Predicate>
Object* FirstWhere(const std::vector<Object*>& objects, Search search, const Predicate& matches) {
    for (Object* object : objects) {
        // Passing over an object passes over all below it, so an active child of an inactive
        // parent is not found by an ActiveOnly search.
        if (!object->Suits(search)) continue;
        if (matches(*object)) return object;
        if (Object* found = FirstWhere(object->Children(), search, matches)) return found;
    }
    return nullptr;
}

// Compares from the last name upwards: for "Scene/dad" the object must be called "dad" and its
// parent "Scene". What lies above "Scene" is not looked at, which lets a path begin at any depth.
bool PathEndsWith(const Object& object, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return object.Name() == path;
    // The parent check ends the match when names are left over but the object is already at the
    // top.
    return object.Name() == path.substr(slash + 1) && object.Parent() &&
           PathEndsWith(*object.Parent(), path.substr(0, slash));
}

}  // namespace

const std::string& Scene::Name() {
    return Service<SceneChanger>().ActiveName();
}

// Only notes the name, so the present objects stay until the change is carried out. A second call
// before then replaces the first.
void Scene::Load(std::string_view name) {
    Service<SceneChanger>().Request(name);
}

std::shared_ptr<SceneLoad> Scene::LoadInBackground(std::string_view name) {
    return Service<SceneChanger>().RequestInBackground(name);
}

Event<const std::string&>& Scene::Loaded() {
    return Service<SceneChanger>().Loaded;
}

void Scene::Add(const Node& entries) {
    Service<Lifecycle>().Enter(ObjectBuilder().Build(Service<TemplateExpander>().ExpandAll(entries)), nullptr);
    Service<Lifecycle>().RunFirstActivations();
}

const std::vector<Object*>& Scene::TopLevel() {
    return Service<Lifecycle>().TopLevel();
}

Object* Scene::Find(std::string_view path, Search search) {
    return FirstWhere(TopLevel(), search, [path](const Object& object) { return PathEndsWith(object, path); });
}

Object* Scene::FindTagged(std::string_view tag) {
    return FirstWhere(TopLevel(), Search::ActiveOnly, [tag](const Object& object) { return object.Tag() == tag; });
}

std::vector<Object*> Scene::FindAllTagged(std::string_view tag) {
    std::vector<Object*> objects = AllObjects();
    // Erasing keeps the order of the rest, so the result is still depth first.
    std::erase_if(objects, [tag](const Object* object) { return object->Tag() != tag; });
    return objects;
}

std::vector<Object*> Scene::AllObjects(Search search) {
    std::vector<Object*> objects;
    // The test never matches, so the walk visits every suitable object, each parent before its
    // children, and the result of FirstWhere is of no use.
    FirstWhere(TopLevel(), search, [&](Object& object) {
        objects.push_back(&object);
        return false;
    });
    return objects;
}

}  // namespace engine
