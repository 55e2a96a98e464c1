// Shortcuts that many classes share: the scene's controllers, sound effects, the development log, the error form, and
// flags kept as decimal digits.
#pragma once

#include <memory>
#include <string_view>

#include "data/IDestroyable.h"
#include "data/Tags.h"
#include "engine/core/Service.h"
#include "engine/scene/Scene.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class AudioEntry;
class PlayerInteraction;
class PlayerInventory;
class ScavengePlayer;
class Shelter;
class ShelterInventory;

class GlobalTools {
public:
    /// The scene's T, an IDestroyable component, or none. It is remembered, so asking again is cheap.
    template <class T>
    static T* GetController();

    // None outside the run. These are defined beside the run's classes.
    static ScavengePlayer* GetPlayer();
    static PlayerInventory* GetPlayerInventory();
    static PlayerInteraction* GetPlayerInteraction();
    static ShelterInventory* GetShelterInventory();
    /// The hatch, on the object tagged "Exit".
    static Shelter* GetShelter();

    /// Plays an effect, on the source of `location` when one is given, and returns the source or none.
    /// An entry brings its own volume and pitch: those given here count for nothing.
    static engine::Ref<engine::AudioSource> PlaySound(std::string_view name, bool loop = false, float delay = 0,
                                                      float volume = 1, float pitch = 1,
                                                      engine::Object* location = nullptr);
    static engine::Ref<engine::AudioSource> PlaySound(const std::shared_ptr<AudioEntry>& entry, bool loop = false,
                                                      float delay = 0, float volume = 1, float pitch = 1,
                                                      engine::Object* location = nullptr);
    static engine::Ref<engine::AudioSource> PlaySound(const std::shared_ptr<engine::AudioClip>& clip, bool loop = false,
                                                      float delay = 0, float volume = 1, float pitch = 1,
                                                      engine::Object* location = nullptr);
    /// At once, or with `crossOut` over `time` seconds.
    static void StopSound(engine::Ref<engine::AudioSource> source, bool crossOut = false, float time = 0);

    /// These write only while the log's development switch is on.
    static void DebugLog(std::string_view message);
    static void DebugLogError(std::string_view message);
    /// The game has no console.
    static void ActivateDevConsole() {}

    /// Opens the error form, or closes it when it is open.
    static void HandleErrorMenu();
    /// The form goes under the object tagged "DebugPlaceholder"; a scene without one has no form.
    static void OpenErrorMenu();
    static void CloseErrorMenu();

    /// Flag n of a record is its decimal digit n, counted from the units.
    static constexpr int BITFIELD_FLAGS = 10;
    /// The number that has only flag n set; 0 for a flag that no record can hold.
    static int GetBitfieldValue(int n);
    static bool TestBitfield(int n, int record);
    static bool TestBitfieldValue(int a, int b) { return a == b; }

private:
    template <class T>
    struct KnownController : engine::Tracked {
        engine::Ref<T> controller;
    };
};

template <class T>
T* GlobalTools::GetController() {
    auto& known = engine::Service<KnownController<T>>();
    if (T* controller = known.controller.Get()) return controller;

    const engine::Object* tagged = engine::Scene::FindTagged(Tags::GAME_CONTROLLER);
    T* controller = tagged ? tagged->Find<T>() : nullptr;
    if (!controller) controller = engine::Scene::Find<T>();
    if (!controller) return nullptr;

    controller->onDestroy.Add(&known, [&known] { known.controller = nullptr; });
    known.controller = controller;
    return controller;
}
