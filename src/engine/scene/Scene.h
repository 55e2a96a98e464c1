// The objects that exist now, and the change from one scene to the next.
// Searches go depth first in file order, through active objects only unless told otherwise, and include the objects
// that were kept from earlier scenes. They walk the whole scene: keep what they find.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Object.h"

namespace engine {

/// A scene that is being loaded in the background.
struct SceneLoad {
    static constexpr float READY = 0.9f;

    std::string name;
    /// While set, the load stops at READY and the old scene stays.
    bool held = false;
    float progress = 0;
    bool done = false;
    /// Done, but the scene is missing or broken and the old one is still there.
    bool failed = false;
};

class Scene {
public:
    /// Empty before the first scene.
    static const std::string& Name();

    /// Replaces the scene with content/scenes/<name>.yaml at the end of the frame. One that cannot be read is logged.
    static void Load(std::string_view name);
    static std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);

    /// Raised with a new scene's name after its components were created and enabled, before their first activation.
    static Event<const std::string&>& Loaded();

    /// Adds a list of object entries to the present scene, at once, and runs their hooks as a scene load does.
    static void Add(const Node& entries);

    static const std::vector<Object*>& TopLevel();

    /// By name, or by a path ("Scene/dad") that may begin at any depth.
    static Object* Find(std::string_view path, Search search = Search::ActiveOnly);
    static Object* FindTagged(std::string_view tag);
    static std::vector<Object*> FindAllTagged(std::string_view tag);
    static std::vector<Object*> AllObjects(Search search = Search::ActiveOnly);

    /// The first component that is a T, switched on or not, created or not.
    template <class T>
    static T* Find(Search search = Search::ActiveOnly) {
        for (const Object* object : TopLevel()) {
            if (!object->Suits(search)) continue;
            if (T* match = object->FindBelow<T>(search)) return match;
        }
        return nullptr;
    }

    template <class T>
    static std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
        std::vector<T*> found;
        for (const Object* object : TopLevel()) {
            if (object->Suits(search)) object->CollectBelow(found, search);
        }
        return found;
    }
};

}  // namespace engine
