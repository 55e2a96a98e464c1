// The house played as a player plays it, for the tests that play whole games: the controls read, things fetched and
// carried down the hatch, and a player who knows the house and plans the shortest round of it for what a run asks.
#pragma once

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/items/Item.h"
#include "engine/core/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "scavenge/player/PlayerInteraction.h"
#include "scavenge/player/PlayerInventory.h"
#include "scavenge/player/PlayerMovement.h"
#include "scavenge/player/ScavengePlayer.h"
#include "scavenge/run/GameFlow.h"
#include "scavenge/run/Shelter.h"
#include "scavenge/run/Watch.h"
#include "scavenge/tutorial/ScavengeTutorialDriver.h"
#include "tests/scavenge/player/Steering.h"
#include "tests/scavenge/support/HouseMap.h"
#include "tests/scavenge/support/Houses.h"
#include "tools/drive/Driver.h"

inline bool InHouse() {
    return engine::Scene::Name().starts_with("house_") || engine::Scene::Name() == "tutorial";
}

inline engine::Object* Parent() {
    ScavengePlayer* player = engine::Scene::Find<ScavengePlayer>();
    return player ? &player->GetObject() : nullptr;
}

/// Waits for the house, and closes the explanation of the controls, which is shown after the house opens until the
/// player has read it once. Returns once the watch has started and the explanation has slid off the screen, which it
/// covers until then, stick and all.
[[nodiscard]] inline bool ReadTheControls(Driver& game) {
    if (!game.WaitFor(InHouse, 30)) return false;
    return game.WaitFor(
        [&game] {
            const bool shown = game.FindTarget("Hands/Panel/Ok").has_value();
            const Watch* watch = engine::Scene::Find<Watch>();
            const engine::Object* parent = Parent();
            const bool started =
                watch && watch->TimeLeft() > 0 && parent && !parent->Find<PlayerMovement>()->IsBlocked();
            if (shown && !started) game.Tap("Hands/Panel/Ok");
            return started && !shown;
        },
        30);
}

/// Walks up to the thing, faces it and taps until the parent holds it.
inline bool Fetch(Driver& game, Steering& steering, const engine::Object& thing) {
    const engine::Vec3 at = thing.GetTransform().Position();
    for (int attempt = 0; attempt < 4 && thing.IsActive(); ++attempt) {
        if (!steering.WalkTo(at, 1.4f) || !steering.Face(at)) continue;
        game.Frames(6);
        steering.Tap();
        game.Frames(52);
    }
    return !thing.IsActive();
}

inline bool Fetch(Driver& game, Steering& steering, std::string_view name) {
    const engine::Object* thing = engine::Scene::Find(name);
    return thing && Fetch(game, steering, *thing);
}

/// Walks through the doorways in turn, to the front of the hatch, which takes everything by itself.
inline bool Unload(Driver& game, Steering& steering, std::initializer_list<engine::Vec3> doorways, engine::Vec3 before,
                   engine::Vec3 hatch) {
    for (const engine::Vec3& doorway : doorways) steering.WalkTo(doorway);
    if (!steering.WalkTo(before, 0.5f)) return false;
    steering.Face(hatch);
    game.Wait(1.2);
    return Parent()->Find<PlayerInventory>()->IsInventoryEmpty();
}

/// Waits until the drill's voice has started that stage.
[[nodiscard]] inline bool ReachDrillStage(Driver& game, ScavengeTutorialDriver::ETutorialStage stage,
                                          double seconds = 60) {
    return game.WaitFor(
        [stage] {
            const auto* voice = engine::Scene::Find<ScavengeTutorialDriver>();
            return voice && voice->CurrentStage() == stage;
        },
        seconds);
}

/// The drill played as the voice asks, from the controls card through each ring and each thing to fetch and carry
/// down, until the practice against the watch begins.
[[nodiscard]] inline bool PlayTheDrillToItsPractice(Driver& game, Steering& steering) {
    using Stage = ScavengeTutorialDriver::ETutorialStage;
    using House = TutorialHouse;
    if (!game.WaitFor([] { return engine::Scene::Name() == "tutorial"; }, 30)) return false;
    game.TapWhenReady("Hands/Panel/Ok");
    const auto walkTo = [&steering](std::string_view marker) {
        return steering.WalkTo(engine::Scene::Find(marker)->GetTransform().Position(), 0.3f);
    };
    if (!ReachDrillStage(game, Stage::MOVE1) || !walkTo("MoveMarker1")) return false;
    if (!ReachDrillStage(game, Stage::MOVE2) || !walkTo("MoveMarker2")) return false;
    if (!ReachDrillStage(game, Stage::EXPLORE)) return false;
    steering.WalkTo(House::HALL_DOOR_WEST);
    steering.WalkTo(House::HALL_DOOR_EAST);
    if (!walkTo("ExploreMarker")) return false;
    for (const auto& [stage, thing] : {std::pair{Stage::GRAB_SON, "son"}, std::pair{Stage::GRAB_FOOD, "tutorial_soup"},
                                       std::pair{Stage::GRAB_WATER, "tutorial_water"}}) {
        if (!ReachDrillStage(game, stage) || !Fetch(game, steering, thing)) return false;
    }
    if (!ReachDrillStage(game, Stage::DROP) ||
        !Unload(game, steering, {House::HALL_DOOR_EAST, House::HALL_DOOR_WEST}, House::BEFORE_HATCH, House::HATCH)) {
        return false;
    }
    if (!ReachDrillStage(game, Stage::SPECIALS)) return false;
    for (const engine::Vec3& doorway :
         {House::HALL_DOOR_WEST, House::HALL_DOOR_EAST, House::KITCHEN_DOOR_WEST, House::KITCHEN_DOOR_EAST}) {
        steering.WalkTo(doorway);
    }
    return Fetch(game, steering, "radio") && ReachDrillStage(game, Stage::TIMED_SCAVENGE);
}

/// A player who knows the house: it finds its way round the furniture by the map, takes each thing from the nearest
/// place to stand, and brings down what a run asks for in the fewest steps that the parent's arms allow.
class HouseWalker {
public:
    HouseWalker(Driver& game, Steering::Hands hands)
        : _game(game),
          _steering([&game] { game.Frames(1); }, [] { return Running() ? Parent() : nullptr; }, hands),
          _map(Parent()->GetTransform().Position(), *engine::Scene::Find("House/Lawn")),
          _hatch(HatchPlace()) {}

    /// One step of a plan: a thing to fetch, or none for the way down the hatch.
    using Plan = std::vector<Item*>;

    /// The shortest round that fetches things of these names, one of each name as often as it is named, and brings them
    /// down: each is taken where it lies, and the parent goes down to empty its arms whenever the next would not fit.
    /// Empty when the house lacks one of them.
    Plan PlanFor(const std::vector<std::string>& names) {
        std::vector<Item*> candidates;
        for (Item* item : engine::Scene::FindAll<Item>()) {
            if (std::ranges::find(names, item->SurvivalName()) != names.end() && Stand(*item)) {
                candidates.push_back(item);
            }
        }
        Search search{.names = names, .candidates = candidates};
        for (Item* item : candidates) search.places.push_back(*Stand(*item));
        search.places.push_back(_hatch);
        search.places.push_back(_map.Nearest(Parent()->GetTransform().Position()));
        for (const HouseMap::Cell& place : search.places) search.distances.push_back(_map.DistancesFrom(place));
        search.Try(candidates.size() + 1, 0, {}, std::vector<bool>(candidates.size()), names, 0);
        return search.best;
    }

    /// Walks the shortest way to the place, turn by turn; false when the parent does not get there, as when furniture
    /// is in the way of the body where the map saw room.
    bool WalkTo(HouseMap::Cell cell, float within = 0.4f) {
        const HouseMap::Cell from = _map.Nearest(Parent()->GetTransform().Position());
        // Already on it, there is no way to walk but the last step.
        if (from == cell) return _steering.WalkTo(HouseMap::Middle(cell), within, 2);
        const std::vector<engine::Vec3> corners = _map.Route(from, cell);
        if (corners.empty()) return false;
        bool arrived = false;
        for (size_t corner = 0; corner < corners.size() && Running(); ++corner) {
            // Even at a walk the parent covers two metres a second: a leg that takes much longer is stuck.
            const float seconds = 2 + Away(corners[corner]) / 2;
            arrived = _steering.WalkTo(corners[corner], corner + 1 < corners.size() ? 0.6f : within, seconds);
        }
        return arrived;
    }

    /// Walks to the place to stand by the thing, faces it, waits for the siren and the highlight that shows what a tap
    /// would take, and taps until the parent holds it. One thing is as good as another of its name: should the planned
    /// one be gone, the nearest other goes instead, and the highlight may rest on either. Whatever happens, it stops
    /// when the run ends.
    bool Fetch(const Item& planned) {
        const std::string name = planned.SurvivalName();
        const size_t before = Lying(name).size();
        const Item* nearest = planned.GetObject().IsActive() ? &planned : Nearest(name);
        if (!nearest) return false;
        const Item& item = *nearest;
        const std::optional<HouseMap::Cell> stand = Stand(item);
        const engine::Vec3 at = item.GetTransform().Position();
        const auto taken = [&] { return Lying(name).size() < before; };
        for (int attempt = 0; attempt < 3 && Running() && !taken(); ++attempt) {
            // Furniture may keep the body from the very place; near enough is enough.
            if (!stand || (!WalkTo(*stand) && Away(at) > HouseMap::REACH) || !Running()) continue;
            // By the hatch a tap drops what the arms hold, and only when facing it: that goes down first.
            if (Interaction()->IsPlayerNearShelter() && !Carried().IsInventoryEmpty()) {
                _steering.Face(Hatch());
                if (!_game.WaitFor(
                        [] { return !Running() || (Carried().IsInventoryEmpty() && Interaction()->CanGrab()); }, 3) ||
                    !Running()) {
                    continue;
                }
            }
            if (!_steering.Face(at)) continue;
            if (!_game.WaitFor(
                    [&] {
                        const Item* target = Running() ? Interaction()->CurrentTarget() : nullptr;
                        return !Running() || taken() ||
                               (Interaction()->CanGrab() && target && target->SurvivalName() == name);
                    },
                    12) ||
                !Running()) {
                continue;
            }
            // The hatch takes by itself what lies in sight of empty arms.
            if (taken()) break;
            _steering.Tap();
            if (_game.WaitFor([&] { return !Running() || taken(); }, 1)) break;
        }
        // Hands that take something are busy for a moment, and the last thing asked for may end the run while they
        // still hold it.
        return _game.WaitFor([&] { return !Running() || (taken() && Interaction()->CanGrab()); }, 2) &&
               (taken() || Finished());
    }

    /// Walks to the hatch, which takes everything that the parent carries; true once the arms are empty, or the run has
    /// ended because everything asked for is down.
    bool Unload() {
        const auto done = [] { return Finished() || (Running() && Carried().IsInventoryEmpty()); };
        // Coming within reach of the hatch with the last thing asked for ends the walk.
        if (!WalkTo(_hatch, 0.6f) && Running()) return false;
        if (Running()) _steering.Face(Hatch());
        return _game.WaitFor(done, 3);
    }

    /// The nearest thing of that name that lies about still.
    static Item* Nearest(const std::string& name) {
        const engine::Vec3 from = Parent()->GetTransform().Position();
        Item* nearest = nullptr;
        for (Item* item : Lying(name)) {
            if (!nearest || glm::distance(item->GetTransform().Position(), from) <
                                glm::distance(nearest->GetTransform().Position(), from)) {
                nearest = item;
            }
        }
        return nearest;
    }

    /// Whether everything asked for has been taken and brought to the hatch, which ends the run.
    static bool Finished() {
        const GameFlow* flow = engine::Scene::Find<GameFlow>();
        return flow && flow->Terminated();
    }

    /// Whether the parent is still at it: the run has neither run out nor been ended by the last thing asked for.
    static bool Running() {
        const GameFlow* flow = engine::Scene::Find<GameFlow>();
        return Parent() && flow && (flow->PreGame() || flow->GameRunning()) && !flow->Terminated();
    }

private:
    /// The things of that name that lie about still.
    static std::vector<Item*> Lying(const std::string& name) {
        std::vector<Item*> lying = engine::Scene::FindAll<Item>();
        std::erase_if(lying, [&name](const Item* item) { return item->SurvivalName() != name; });
        return lying;
    }

    /// How far the parent stands from `at` on the ground.
    static float Away(engine::Vec3 at) {
        const engine::Vec3 gap = at - Parent()->GetTransform().Position();
        return std::hypot(gap.x, gap.z);
    }

    static PlayerInteraction* Interaction() { return Parent()->Find<PlayerInteraction>(); }
    static PlayerInventory& Carried() { return *Parent()->Find<PlayerInventory>(); }
    static engine::Vec3 Hatch() { return engine::Scene::Find<Shelter>()->GetTransform().Position(); }
    /// The walkable cell nearest to the hatch.
    HouseMap::Cell HatchPlace() const { return _map.Nearest(Hatch()); }

    std::optional<HouseMap::Cell> Stand(const Item& item) {
        const auto known = _stands.find(&item);
        if (known != _stands.end()) return known->second;
        return _stands[&item] = _map.StandFor(item.GetTransform().Position());
    }

    /// Every order of the things, and every choice of them where there are more than asked for, with the ways down
    /// between; the round that walks least wins.
    struct Search {
        /// A stop to take a thing costs about as much time as walking this far.
        static constexpr float GRAB_METRES = 3;
        static constexpr int ARMS = 4;

        std::vector<std::string> names;
        std::vector<Item*> candidates;
        /// Each candidate's place to stand, then the hatch, then the start, and the distances from each.
        std::vector<HouseMap::Cell> places;
        std::vector<std::map<HouseMap::Cell, float>> distances;
        Plan best;
        float bestCost = std::numeric_limits<float>::max();

        float Between(size_t from, HouseMap::Cell to) const {
            const auto found = distances[from].find(to);
            return found == distances[from].end() ? 1e6f : found->second;
        }

        void Try(size_t at, int carried, Plan plan, std::vector<bool> taken, std::vector<std::string> wanted,
                 float cost) {
            const size_t hatch = candidates.size();
            const HouseMap::Cell hatchCell = places[hatch];
            if (cost >= bestCost) return;
            if (wanted.empty()) {
                cost += at == hatch ? 0 : Between(at, hatchCell);
                if (cost < bestCost) {
                    bestCost = cost;
                    best = plan;
                }
                return;
            }
            for (size_t next = 0; next < candidates.size(); ++next) {
                const auto name = std::ranges::find(wanted, candidates[next]->SurvivalName());
                if (taken[next] || name == wanted.end() || carried + candidates[next]->Weight() > ARMS) continue;
                std::vector<bool> nowTaken = taken;
                nowTaken[next] = true;
                std::vector<std::string> nowWanted = wanted;
                nowWanted.erase(nowWanted.begin() + (name - wanted.begin()));
                Plan nowPlan = plan;
                nowPlan.push_back(candidates[next]);
                Try(next, carried + candidates[next]->Weight(), std::move(nowPlan), std::move(nowTaken),
                    std::move(nowWanted), cost + Between(at, places[next]) + GRAB_METRES);
            }
            if (carried > 0 && at != hatch) {
                plan.push_back(nullptr);
                Try(hatch, 0, std::move(plan), std::move(taken), std::move(wanted), cost + Between(at, hatchCell));
            }
        }
    };

    Driver& _game;
    Steering _steering;
    HouseMap _map;
    HouseMap::Cell _hatch;
    std::map<const Item*, std::optional<HouseMap::Cell>> _stands;
};
