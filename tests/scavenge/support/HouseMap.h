// A house as the parent can walk it: the floor cells, half a metre square, that the body fits on and reaches from where
// it starts, where to stand to take a thing, and the shortest way between two places, as legs in a straight line.
#pragma once

#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <queue>
#include <set>
#include <utility>
#include <vector>

#include "data/items/Item.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

class HouseMap {
public:
    using Cell = std::pair<int, int>;

    static constexpr float STEP = 0.5f;
    /// The body's radius, with a little to spare.
    static constexpr float BODY = 0.5f;
    /// How near to one of the family the parent's middle may walk by, from the side.
    static constexpr float PASSING_FAMILY = 0.6f;
    /// How far from an item's middle the parent may stand and still take it.
    static constexpr float REACH = 1.9f;
    /// The nearest that the parent stands to an item that it means to take, so that the item lies ahead and not
    /// underfoot.
    static constexpr float CLOSEST = 0.8f;

    /// The cells reached from `start` without stepping onto the lawn; those at its edge that are lawn are kept, so that
    /// a house that lets the parent out shows it.
    HouseMap(engine::Vec3 start, const engine::Object& lawn) {
        const Cell first = CellOf(start);
        _walkable.insert(first);
        std::queue<Cell> open;
        open.push(first);
        while (!open.empty()) {
            const Cell cell = open.front();
            open.pop();
            for (const Cell& step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
                const Cell next{cell.first + step.first, cell.second + step.second};
                if (_walkable.contains(next) || std::abs(next.first) > 80 || std::abs(next.second) > 80) continue;
                const engine::Object* floor = FloorAt(next);
                if (!floor || !Fits(next)) continue;
                if (!Clear(Middle(cell, 0.3f), Middle(next, 0.3f)) || !Clear(Middle(cell, 1.2f), Middle(next, 1.2f))) {
                    continue;
                }
                _walkable.insert(next);
                if (floor != &lawn) open.push(next);
            }
        }
    }

    const std::set<Cell>& Walkable() const { return _walkable; }

    static engine::Vec3 Middle(Cell cell, float height = 0) { return {cell.first * STEP, height, cell.second * STEP}; }
    static Cell CellOf(engine::Vec3 at) {
        return {static_cast<int>(std::round(at.x / STEP)), static_cast<int>(std::round(at.z / STEP))};
    }

    /// What the floor is at that place: none outside every floor.
    static const engine::Object* FloorAt(Cell cell) {
        const auto hit =
            engine::Physics::Raycast({Middle(cell, 3), {0, -1, 0}}, 5, engine::LayerMask::Of({engine::Layer::Room}));
        return hit ? &hit->collider->GetObject() : nullptr;
    }

    /// Whether the parent, standing on that cell, is near enough to an item at `at` and sees it past every wall.
    static bool Reaches(Cell cell, engine::Vec3 at) {
        const engine::Vec3 gap = at - Middle(cell);
        return std::hypot(gap.x, gap.z) < REACH && Sees(cell, at);
    }

    /// The nearest walkable cell from which the item at `at` is in reach and in sight, yet not underfoot.
    std::optional<Cell> StandFor(engine::Vec3 at) const { return StandAbout(at, CLOSEST, REACH - CLOSEST); }

    /// The walkable cell from which the item at `at` is in sight past every wall, as near as may be to `distance` from
    /// it on the ground, and not nearer than `CLOSEST`; none that is not within `within` of that distance.
    std::optional<Cell> StandAbout(engine::Vec3 at, float distance, float within = STEP) const {
        std::optional<Cell> stand;
        float best = within;
        for (const Cell& cell : _walkable) {
            const float gap = std::hypot(at.x - Middle(cell).x, at.z - Middle(cell).z);
            if (gap < CLOSEST || std::abs(gap - distance) >= best || !Sees(cell, at)) continue;
            stand = cell;
            best = std::abs(gap - distance);
        }
        return stand;
    }

    /// The walkable cell nearest to `at`.
    Cell Nearest(engine::Vec3 at) const {
        Cell best = *_walkable.begin();
        for (const Cell& cell : _walkable) {
            if (glm::distance(Middle(cell), Flat(at)) < glm::distance(Middle(best), Flat(at))) best = cell;
        }
        return best;
    }

    /// How far every walkable cell is from `from`, walking.
    std::map<Cell, float> DistancesFrom(Cell from) const {
        std::map<Cell, float> distance{{from, 0.0f}};
        using Open = std::pair<float, Cell>;
        std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
        open.push({0.0f, from});
        while (!open.empty()) {
            const auto [far, cell] = open.top();
            open.pop();
            if (far > distance[cell]) continue;
            for (const auto& [next, length] : Neighbours(cell)) {
                const auto known = distance.find(next);
                if (known != distance.end() && known->second <= far + length) continue;
                distance[next] = far + length;
                open.push({far + length, next});
            }
        }
        return distance;
    }

    /// The shortest walk from `from` to `to`, as the places where it turns, ending at `to`; empty when there is none.
    std::vector<engine::Vec3> Route(Cell from, Cell to) const {
        const std::map<Cell, float> distance = DistancesFrom(to);
        if (!distance.contains(from)) return {};
        // Down the distances to the goal, cell by cell.
        std::vector<Cell> cells{from};
        while (cells.back() != to) {
            Cell best = cells.back();
            for (const auto& [next, length] : Neighbours(cells.back())) {
                const auto known = distance.find(next);
                if (known != distance.end() && known->second + length < distance.at(best) + 1e-4f) best = next;
            }
            cells.push_back(best);
        }
        // Then straight on from each corner to the farthest cell that a straight walk reaches.
        std::vector<engine::Vec3> corners;
        for (size_t at = 0; at + 1 < cells.size();) {
            size_t far = at + 1;
            while (far + 1 < cells.size() && Straight(cells[at], cells[far + 1])) ++far;
            corners.push_back(Middle(cells[far]));
            at = far;
        }
        return corners;
    }

private:
    static constexpr engine::LayerMask SOLID = engine::LayerMask::Of({engine::Layer::Wall, engine::Layer::Prop});

    static engine::Vec3 Flat(engine::Vec3 at) { return {at.x, 0, at.z}; }

    static bool Clear(engine::Vec3 from, engine::Vec3 to) { return !engine::Physics::Linecast(from, to, SOLID); }

    /// Whether no wall stands between the parent on that cell and an item at `at`.
    static bool Sees(Cell cell, engine::Vec3 at) {
        return !engine::Physics::Linecast(Middle(cell, 1.2f), at + engine::Vec3(0, 0.3f, 0),
                                          engine::LayerMask::Of({engine::Layer::Wall}));
    }

    /// Room for the body at both heights that can hit it, and off the family, who stop the parent that walks at them:
    /// near enough to one of them to touch them only in passing, it slides by.
    static bool Fits(Cell cell) {
        const engine::Vec3 ground = Middle(cell);
        for (const Item* member : engine::Scene::FindAll<Item>()) {
            const engine::Vec3 at = member->GetTransform().Position();
            if (member->IsCharacter() && std::hypot(at.x - ground.x, at.z - ground.z) < PASSING_FAMILY) return false;
        }
        for (float height : {0.3f, 1.2f}) {
            const engine::Vec3 middle = Middle(cell, height);
            if (!Clear(middle - engine::Vec3(BODY, 0, 0), middle + engine::Vec3(BODY, 0, 0))) return false;
            if (!Clear(middle - engine::Vec3(0, 0, BODY), middle + engine::Vec3(0, 0, BODY))) return false;
        }
        return true;
    }

    /// The walkable cells next to `cell`, corners included where both sides are walkable too, with the step's length.
    std::vector<std::pair<Cell, float>> Neighbours(Cell cell) const {
        std::vector<std::pair<Cell, float>> next;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dz = -1; dz <= 1; ++dz) {
                if (dx == 0 && dz == 0) continue;
                const Cell to{cell.first + dx, cell.second + dz};
                if (!_walkable.contains(to)) continue;
                if (dx != 0 && dz != 0 &&
                    (!_walkable.contains({cell.first + dx, cell.second}) ||
                     !_walkable.contains({cell.first, cell.second + dz}))) {
                    continue;
                }
                next.emplace_back(to, dx != 0 && dz != 0 ? STEP * std::numbers::sqrt2_v<float> : STEP);
            }
        }
        return next;
    }

    /// Whether the body, walking straight from one cell to the other, stays on walkable cells all the way: each is room
    /// for the whole body, so the line itself and a little to either side, lest it cut the corner of a wall, is enough.
    bool Straight(Cell from, Cell to) const {
        const engine::Vec3 a = Middle(from), b = Middle(to);
        const float length = glm::distance(a, b);
        if (length < 1e-3f) return true;
        const engine::Vec3 along = (b - a) / length;
        const engine::Vec3 side = engine::Vec3(along.z, 0, -along.x) * (BODY * 0.3f);
        for (float walked = 0; walked <= length; walked += STEP * 0.4f) {
            const engine::Vec3 at = a + along * walked;
            for (const engine::Vec3& edge : {at, at + side, at - side}) {
                if (!_walkable.contains(CellOf(edge))) return false;
            }
        }
        return true;
    }

    std::set<Cell> _walkable;
};
