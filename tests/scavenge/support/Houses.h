// Where a player walks in two of the houses, what the parent can find there, and where a thing of a house is drawn.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "data/items/Item.h"
#include "engine/core/Geometry.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "scavenge/run/Spawner.h"

/// A place where the house may put a thing, as it stood before the run began.
struct SpawnPlace {
    std::string point;
    engine::Vec3 at;
    engine::Quat turn;
    engine::Ref<engine::Object> thing;
};

/// Every place of the house just loaded that names a thing to put there, read before any frame runs: the points
/// remove themselves in their first.
inline std::vector<SpawnPlace> SpawnPlaces() {
    std::vector<SpawnPlace> places;
    for (const engine::Object* point : engine::Scene::FindAllTagged("SpawnPoint")) {
        const Spawner* spawner = point->Find<Spawner>();
        if (!spawner || !spawner->Template()) continue;
        places.push_back(
            {point->Path(), point->GetTransform().Position(), point->GetTransform().Rotation(), spawner->Template()});
    }
    return places;
}

/// Widens `low` and `high` to take in the screen pixels (from the bottom left, as the camera gives them) of every
/// corner of a box in the world. False, with nothing widened past the corner met, when a corner lies behind the camera.
inline bool TakeInOnScreen(const engine::Camera& camera, const engine::Bounds& bounds, engine::Vec2& low,
                           engine::Vec2& high) {
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vec3 at{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                              corner & 4 ? bounds.max.z : bounds.min.z};
        const engine::Vec3 seen = camera.WorldToScreen(at);
        if (seen.z <= 0) return false;
        low = glm::min(low, engine::Vec2(seen));
        high = glm::max(high, engine::Vec2(seen));
    }
    return true;
}

/// The living room, where the parent starts, opens on the hall with the hatch.
struct Cottage {
    static constexpr engine::Vec3 LIVING_ROOM_DOOR{-3, 0, -4};
    static constexpr engine::Vec3 HALL_DOOR{-6, 0, -4};
    /// The place in front of the hatch, facing it.
    static constexpr engine::Vec3 BEFORE_HATCH{-9.3f, 0, -5.7f};
    static constexpr engine::Vec3 HATCH{-9.3f, 0, -3.6f};

    /// What lies about in the living room that the parent could carry, nearest to `from` first.
    static std::vector<Item*> LivingRoomFinds(engine::Vec3 from) {
        std::vector<Item*> finds;
        for (Item* item : engine::Scene::FindAll<Item>()) {
            const engine::Vec3 at = item->GetTransform().Position();
            if (at.x > -4 && at.x < 4 && at.z > -7.5f && at.z < -0.5f && item->Weight() <= 2) finds.push_back(item);
        }
        std::ranges::sort(finds, [&from](const Item* a, const Item* b) {
            return glm::distance(a->GetTransform().Position(), from) <
                   glm::distance(b->GetTransform().Position(), from);
        });
        return finds;
    }
};

/// Three rooms in a row: the hall with the hatch on the left, the living room, the kitchen. Each doorway is walked
/// through by its two sides.
struct TutorialHouse {
    static constexpr engine::Vec3 HALL_DOOR_WEST{-6.2f, 0, 0};
    static constexpr engine::Vec3 HALL_DOOR_EAST{-2.8f, 0, 0};
    static constexpr engine::Vec3 KITCHEN_DOOR_WEST{3, 0, 0};
    static constexpr engine::Vec3 KITCHEN_DOOR_EAST{6.2f, 0, 0};
    static constexpr engine::Vec3 BEFORE_HATCH{-9.4f, 0, 2.2f};
    static constexpr engine::Vec3 HATCH{-12.2f, 0, 2.2f};
};
