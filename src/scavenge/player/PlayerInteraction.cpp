/*
 * Lets the player grab items and drop them at the shelter. Trigger colliders keep a list of the
 * items in reach, and the ShowTarget routine picks the nearest usable one from it at intervals and
 * lights it. A tap, or AutoDrop near the shelter, goes through DoInteraction, which either drops
 * the whole inventory or grabs the lit item. Both raise an animator flag that blocks further
 * interactions until OnGrabFinished or OnDropFinished lowers it. The closing scenes, jump and
 * duck, place the player at a tagged point and remove the rigid body.
 */
#include "scavenge/player/PlayerInteraction.h"

#include <algorithm>

#include "data/GlobalTools.h"
#include "data/items/Item.h"
#include "data/session/GameSessionData.h"
#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/model/BlobShadow.h"
#include "engine/model/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "scavenge/player/InputController.h"
#include "scavenge/player/PlayerEffects.h"
#include "scavenge/player/PlayerInventory.h"
#include "scavenge/player/PlayerMovement.h"
#include "scavenge/player/PlayerSounds.h"
#include "scavenge/props/Effector.h"
#include "scavenge/run/GameFlow.h"
#include "scavenge/run/Shelter.h"

using namespace engine;

namespace {

constexpr int GRAB_EFFECT_COUNT = 6;
// Starting values for the searches for a nearest object. They are also limits, as nothing at or
// beyond them is ever chosen.
constexpr float NO_DISTANCE_YET = 9999;
constexpr float NO_ROOM_YET = 999;
constexpr float MOM_STEP_INTO_SHAFT = 0.2f;

// Distance in x and z alone, so an item on a shelf is as near as one on the floor below it: an
// offset of (3, 7, 4) gives 5.
float GroundDistance(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

/// The object that a reach touches: the collider's parent object, as items and the hatch keep their colliders on a
/// child. None for a collider at the top.
Object* Owner(const Collider& collider) {
    return collider.GetObject().Parent();
}

}  // namespace

void PlayerInteraction::Describe(TypeBuilder<PlayerInteraction>& type) {
    type.Field("_maxAngle", &PlayerInteraction::_maxAngle)
        .Field("_grabEffectTemplate", &PlayerInteraction::_grabEffectTemplate)
        .Field("_grabEffectSource", &PlayerInteraction::_grabEffectSource)
        .Field("_interactionDelay", &PlayerInteraction::_interactionDelay)
        .Field("_showGrabLimitDelay", &PlayerInteraction::_showGrabLimitDelay)
        .Field("_layerMask", &PlayerInteraction::_layerMask)
        .Field("_targetUpdateTime", &PlayerInteraction::_targetUpdateTime)
        .Field("_highlightColor", &PlayerInteraction::_highlightColor)
        .Field("_targetHighlightColor", &PlayerInteraction::_targetHighlightColor)
        .Field("_targetHighlightColorInventoryFull", &PlayerInteraction::_targetHighlightColorInventoryFull)
        .Field("_maxInteractionDistance", &PlayerInteraction::_maxInteractionDistance)
        .Field("_blobShadowProjector", &PlayerInteraction::_blobShadowProjector)
        .Field("_shadowJumpHideDelay", &PlayerInteraction::_shadowJumpHideDelay)
        .Field("_shadowJumpHideDuration", &PlayerInteraction::_shadowJumpHideDuration)
        .Property("CanGrab", &PlayerInteraction::CanGrab)
        .Property("CanDrop", &PlayerInteraction::CanDrop)
        .Property("CurrentTarget", &PlayerInteraction::CurrentTarget)
        .Method("EnableInteraction", &PlayerInteraction::EnableInteraction)
        .Method("InvokeInteraction", &PlayerInteraction::InvokeInteraction)
        .Method("IsPlayerNearShelter", &PlayerInteraction::IsPlayerNearShelter)
        .Method("EndInteractionDone", &PlayerInteraction::EndInteractionDone)
        .Method("JumpToShelter", &PlayerInteraction::JumpToShelter)
        .Method("DuckAndCover", &PlayerInteraction::DuckAndCover)
        .Method("DelayShowGrabLimit", &PlayerInteraction::DelayShowGrabLimit)
        .Method("OnGrabTouchdown", &PlayerInteraction::OnGrabTouchdown)
        .Method("OnGrabFinished", &PlayerInteraction::OnGrabFinished)
        .Method("OnDropFinished", &PlayerInteraction::OnDropFinished)
        .Method("OnShelterJumpComplete", &PlayerInteraction::OnShelterJumpComplete)
        .Method("OnDuckAndCoverComplete", &PlayerInteraction::OnDuckAndCoverComplete)
        .Method("DeactivateGrabItem", &PlayerInteraction::DeactivateGrabItem);
}

void PlayerInteraction::OnFirstActivation() {
    _anim = GetObject().Find<Animator>();
    if (_grabEffectTemplate) {
        // A fixed set of copies that OnGrabTouchdown uses in turn, so grabs in quick succession
        // need not cut each other's effect short.
        for (int i = 0; i < GRAB_EFFECT_COUNT; ++i) _grabEffectQueue.emplace_back(&CopyOf(*_grabEffectTemplate));
    }
    for (Collider* collider : GetObject().FindAllBelow<Collider>()) {
        // Only triggers serve as the reach; the solid colliders are left alone.
        if (!collider->IsTrigger()) continue;
        collider->Entered.Add(this, &PlayerInteraction::OnReachEntered);
        collider->Exited.Add(this, &PlayerInteraction::OnReachExited);
    }
    InputController::Events().OnClick.Add(this, &PlayerInteraction::OnTap);
    if (GameFlow* flow = GetGameFlow()) flow->NearShelter.Add(this, &PlayerInteraction::OnNearShelter);
    StartRoutine(ShowTarget());
}

void PlayerInteraction::EnableInteraction(bool enableGrab, bool enableDrop, bool showGrabLimit) {
    _canGrab = enableGrab;
    _canDrop = enableDrop;
    _showGrabLimit = showGrabLimit;
}

void PlayerInteraction::OnReachEntered(Collider& other) {
    Object* owner = Owner(other);
    if (!owner) return;
    if (owner->Tag() == Tags::COLLECTABLE) {
        // One item can be reported more than once, by several colliders of its own or several
        // triggers of the player, but is listed once.
        const bool known =
            std::ranges::any_of(_objectsInSight, [owner](const Sighting& s) { return s.object == owner; });
        // The item may be null for a tagged object without one; FindClosestItemInSight passes over
        // such entries.
        if (!known) _objectsInSight.push_back({owner, owner->Find<Item>()});
    } else if (IsShelter(*owner)) {
        _isNearShelter = true;
        if (GameFlow* flow = GetGameFlow()) flow->ReportNearShelter(true);
    }
}

void PlayerInteraction::OnReachExited(Collider& other) {
    Object* owner = Owner(other);
    if (!owner) return;
    RemoveFromSight(*owner);
    if (IsShelter(*owner)) {
        _isNearShelter = false;
        if (GameFlow* flow = GetGameFlow()) flow->ReportNearShelter(false);
    }
}

bool PlayerInteraction::IsShelter(const Object& object) {
    const Shelter* shelter = GlobalTools::GetShelter();
    return shelter && &shelter->GetObject() == &object;
}

void PlayerInteraction::RemoveFromSight(const Object& object) {
    // Entries whose object no longer exists are cleared out on the way.
    std::erase_if(_objectsInSight, [&object](const Sighting& s) { return !s.object || s.object.Get() == &object; });
}

// Runs for as long as the component's routines do. `shown` is the item that is lit now, while
// _currentTarget is what a tap may grab; the latter outlasts the light, which is why GrabItem
// checks it again.
Routine PlayerInteraction::ShowTarget() {
    Ref<Item> shown;
    while (true) {
        const Vec3 position = GetTransform().Position();
        // Distance is checked as well as the triggers' exits, so gone objects and those beyond the
        // limit leave the list on each round.
        std::erase_if(_objectsInSight, [&](const Sighting& s) {
            return !s.object || GroundDistance(s.object->GetTransform().Position(), position) > _maxInteractionDistance;
        });

        Item* nearest = FindClosestItemInSight();
        if (!shown || nearest != shown.Get()) {
            if (shown) shown->TargetHighlight(false);
            if (!nearest) {
                shown = nullptr;
            } else if (_canGrab) {
                shown = nearest;
                nearest->TargetHighlight(true);
                _currentTarget = nearest;
            }
        }
        co_await Seconds(_targetUpdateTime);
    }
}

// Dropping needs permission, the shelter in reach and something to drop. True also promises that
// the inventory exists, which InvokeInteraction relies on.
bool PlayerInteraction::WouldTapDrop() {
    const PlayerInventory* inventory = GetPlayerInventory();
    return _canDrop && _isNearShelter && inventory && !inventory->IsInventoryEmpty();
}

// Takes the nearest item that can be picked up, lies within the angle and is in plain view, or
// null. The tests run from cheap to costly: the casts are made only for an item nearer than the
// best so far. Of two at the same distance the earlier in the list wins.
Item* PlayerInteraction::FindClosestItemInSight() {
    float bestDistance = NO_DISTANCE_YET;
    Item* closest = nullptr;
    const Vec3 position = GetTransform().Position();
    for (const Sighting& sighting : _objectsInSight) {
        Item* item = sighting.item.Get();
        if (!sighting.object || !item || !item->CanBePickedUp()) continue;
        if (GetAngleTo(*sighting.object) >= _maxAngle) continue;
        const float distance = GroundDistance(position, sighting.object->GetTransform().Position());
        if (distance >= bestDistance) continue;
        if (!IsInPlainView(*sighting.object)) continue;
        closest = item;
        bestDistance = distance;
    }
    return closest;
}

// Looks along the line between the item and a point one unit above the player's position, in both
// directions. From the item's side, the first thing hit must be the player's own object.
bool PlayerInteraction::IsInPlainView(const Object& object) const {
    const Vec3 end = GetTransform().Position() + UP;
    const Vec3 itemPosition = object.GetTransform().Position();
    // Starts 0.1 beyond the item, on the side away from the player: with the eyes at (0, 1, 0) and
    // the item at (2, 1, 0), the cast begins at (2.1, 1, 0).
    const Vec3 start = itemPosition - 0.1f * Normalized(end - itemPosition);
    const auto hit = Physics::Linecast(start, end, _layerMask);
    if (!hit || &hit->collider->GetObject() != &GetObject()) return false;
    // A cast leaves out the wall that it starts in, as it does for a thing set into a wall or standing against its far
    // side. Seen from the player, that wall is in the way; the player's own body, which the eyes are in, is not.
    return !Physics::Linecast(end, start, _layerMask);
}

float PlayerInteraction::GetAngleTo(const Object& target) const {
    Vec3 facing = GetTransform().Forward();
    Vec3 way = target.GetTransform().Position() - GetTransform().Position();
    // Height is taken out of both directions, so a target at an offset of (1, 5, 1) gives the same
    // angle as one at (1, 0, 1).
    facing.y = way.y = 0;
    return AngleBetween(facing, way);
}

void PlayerInteraction::OnTap() {
    if (!IsPaused()) DoInteraction();
}

void PlayerInteraction::DoInteraction() {
    // After a grab or drop, taps are ignored until the delay has passed in game time; the first
    // one after that opens the way again.
    if (!_canInteract && Clock::GameTime() < _nextInteractionTime) return;
    _canInteract = true;
    // _itemToGrab is checked too, since a grab stays open until OnGrabFinished even if there is no
    // animator to show it.
    if (IsAnimating() || _itemToGrab) return;
    InvokeInteraction();
}

void PlayerInteraction::InvokeInteraction() {
    if (_itemToGrab) return;
    // Dropping comes before grabbing. Near the shelter with a filled inventory, a tap while facing
    // away does nothing at all, even with an item in front.
    if (WouldTapDrop()) {
        PlayerInventory* inventory = GetPlayerInventory();
        const Shelter* shelter = GlobalTools::GetShelter();
        if (!shelter || GetAngleTo(shelter->GetObject()) >= _maxAngle) return;
        _canInteract = false;
        _nextInteractionTime = Clock::GameTime() + _interactionDelay;
        if (PlayerMovement* movement = GetPlayerMovement()) movement->StopMovement(false, false);
        if (_anim) _anim->SetBool("dropping", true);
        inventory->DropEverythingToBunker(true);
        return;
    }
    if (_canGrab && !_objectsInSight.empty()) GrabItem();
}

void PlayerInteraction::GrabItem() {
    Item* target = _currentTarget.Get();
    // The target was chosen at the last round of ShowTarget. The player may have moved or turned
    // since, so it must still be the closest item now, or the tap is let go.
    if (_itemToGrab || !target || FindClosestItemInSight() != target) return;
    if (PlayerMovement* movement = GetPlayerMovement()) movement->StopMovement(false, false);
    PlayerInventory* inventory = GetPlayerInventory();
    if (!inventory) return;

    // AddItem decides. Once it accepts, the item counts as collected, though its object stays
    // visible until OnGrabTouchdown or DeactivateGrabItem hides it.
    if (inventory->AddItem(*target)) {
        _canGrab = false;
        if (_anim) _anim->SetBool("grabbing", true);
        _itemToGrab = target;
        _currentTarget = nullptr;
        // Taken off the list at once, so that the item on its way into the inventory is not picked
        // as a target again.
        RemoveFromSight(target->GetObject());
        _canInteract = false;
        _nextInteractionTime = Clock::GameTime() + _interactionDelay;
        if (GameFlow* flow = GetGameFlow()) flow->ReportCollectedItem(*target);
        return;
    }

    // The refusal is shown only for lack of room, and not again before the delay is over: with a
    // delay of 2, one shown at time 10 allows the next at 12.
    if (!_showGrabLimit || inventory->WillItemFit(*target) || Clock::GameTime() < _nextShowGrabLimitTime) return;
    inventory->ShowGrabLimit();
    const auto session = GameSessionData::Instance();
    if (session && session->Character() == ECharacter::DAD) {
        GlobalTools::PlaySound("NopeMale");
    } else {
        PlayGroupSound("Scavenge_NopeFem");
    }
    GlobalTools::PlaySound("Nope");
    _nextShowGrabLimitTime = Clock::GameTime() + _showGrabLimitDelay;
}

void PlayerInteraction::OnNearShelter() {
    StartRoutine(AutoDrop());
}

// Tries an interaction on each frame while the shelter is in reach, so no tap is needed to drop.
// The first try comes a frame after the signal and is made even if the player has left by then;
// DoInteraction's delay and animation checks hold back the rest.
Routine PlayerInteraction::AutoDrop() {
    co_await NextFrame();
    do {
        DoInteraction();
        co_await NextFrame();
    } while (_isNearShelter);
}

// Has to run after GrabItem and before OnGrabFinished, as it takes the item from _itemToGrab. The
// sound plays even when there is none.
void PlayerInteraction::OnGrabTouchdown() {
    PlayGroupSound("Scavenge_Grab");
    Item* item = _itemToGrab.Get();
    if (!item) return;
    if (!_grabEffectQueue.empty()) {
        const Ref<ParticleEffect> effect = _grabEffectQueue.front();
        // The front effect goes to the back after use, so the one played longest ago comes next.
        // One that no longer exists is not put back.
        _grabEffectQueue.pop_front();
        if (effect) {
            Vec3 place = item->GetTransform().Position();
            // For a character, only the height comes from the effect source; x and z stay those of
            // the item.
            if (item->IsCharacter() && _grabEffectSource) place.y = _grabEffectSource->GetTransform().Position().y;
            PlayEffectAt(*effect, place);
            _grabEffectQueue.push_back(effect);
        }
    }
    item->Highlight(false, false);
    item->GetObject().SetActive(false);
}

// Hides the grabbed item without sound or effect. It never waits; the co_return is what makes it a
// routine.
Routine PlayerInteraction::DeactivateGrabItem() {
    if (Item* item = _itemToGrab.Get()) {
        item->Highlight(false, false);
        item->GetObject().SetActive(false);
    }
    co_return;
}

// Closes what GrabItem opened: until _itemToGrab is empty and the flag is down, DoInteraction
// turns away every tap.
void PlayerInteraction::OnGrabFinished() {
    if (_anim) _anim->SetBool("grabbing", false);
    _itemToGrab = nullptr;
    _canGrab = true;
}

void PlayerInteraction::OnDropFinished() {
    if (_anim) _anim->SetBool("dropping", false);
    if (Shelter* shelter = GlobalTools::GetShelter()) {
        if (Effector* effector = shelter->GetEffector()) effector->Activate();
    }
    PlayGroupSound("Scavenge_Drop");
}

void PlayerInteraction::JumpToShelter() {
    Transform& transform = GetTransform();
    if (const Object* jumpPoint = Scene::FindTagged("JumpPoint")) {
        transform.SetPosition(jumpPoint->GetTransform().Position());
        transform.SetRotation(jumpPoint->GetTransform().Rotation());
    } else {
        Log::Warning("The house has no JumpPoint; the parent jumps from where they stand");
    }
    const auto session = GameSessionData::Instance();
    if (session && session->Character() == ECharacter::MOM) {
        // Forward is read after the rotation was set, so the step of 0.2 goes the way the jump
        // point faces.
        transform.SetPosition(transform.Position() + transform.Forward() * MOM_STEP_INTO_SHAFT);
    }
    // Without its body the player is no longer moved by the physics, which could otherwise pull
    // them from the place just set.
    if (RigidBody* body = GetObject().Find<RigidBody>()) body->Destroy();
    if (_anim) _anim->SetBool("jumping", true);
    StartRoutine(HideShadow(_shadowJumpHideDelay, _shadowJumpHideDuration));
}

// Shrinks the shadow by narrowing the projector's field of view to zero, then switches its object
// off. The starting angle is read once, after the delay, so each step scales the same value.
Routine PlayerInteraction::HideShadow(float delay, float duration) {
    co_await Seconds(delay);
    if (!_blobShadowProjector) co_return;
    const float fieldOfView = _blobShadowProjector->FieldOfView();
    float t = 0;
    while (t < 1) {
        t += Clock::FrameTime() / duration;
        // Eases in and out: t of 0.25 gives about 0.16, 0.5 gives 0.5. The clamp matters on the
        // last step, where t may pass 1 and the curve would turn back.
        const float s = Clamp01(t) * Clamp01(t) * (3 - 2 * Clamp01(t));
        // Checked again on each frame, as the projector may go while the routine waits.
        if (_blobShadowProjector) _blobShadowProjector->SetFieldOfView(fieldOfView * (1 - s));
        co_await NextFrame();
    }
    if (_blobShadowProjector) _blobShadowProjector->GetObject().SetActive(false);
}

// Gives the floor under the duck point the look of the room in which the player stands, then moves
// the player there. The material comes from the room right below, or else from the nearest room
// with a material named as a floor. If neither yields one, the floor keeps its own.
void PlayerInteraction::DuckAndCover() {
    Object* duckPoint = Scene::FindTagged("DuckPoint");
    if (!duckPoint) {
        Log::Warning("The house has no DuckPoint; the parent ducks where they stand");
    } else if (Object* floor = duckPoint->Parent()) {
        if (auto* renderer = floor->Find<MeshRenderer>()) {
            std::shared_ptr<Material> material;
            // Cast from half a unit up, so that it does not begin in or under the floor. It must
            // come before the player is moved, or it would find the duck point's floor instead.
            const auto below = Physics::Raycast({GetTransform().Position() + 0.5f * UP, -UP});
            if (below && below->collider->GetObject().GetLayer() == Layer::Room) {
                if (const auto* room = below->collider->GetObject().Find<MeshRenderer>()) {
                    if (!room->Materials().empty()) material = room->Materials().front();
                }
            }
            if (!material) {
                float nearest = NO_ROOM_YET;
                const Object* nearestRoom = nullptr;
                for (const Object* object : Scene::AllObjects()) {
                    // Room objects without a renderer have no material to lend, and leaving them
                    // out here makes the Find below sure to succeed.
                    if (object->GetLayer() != Layer::Room || !object->Find<MeshRenderer>()) continue;
                    const float distance = glm::distance(object->GetTransform().Position(), GetTransform().Position());
                    if (distance < nearest) {
                        nearest = distance;
                        nearestRoom = object;
                    }
                }
                if (nearestRoom) {
                    for (const auto& candidate : nearestRoom->Find<MeshRenderer>()->Materials()) {
                        // The search is case-sensitive and takes the first match; only the single
                        // nearest room is asked.
                        if (candidate && candidate->Name().find("floor") != std::string::npos) {
                            material = candidate;
                            break;
                        }
                    }
                }
            }
            if (material) renderer->SetMaterial(material);
            // The pattern repeats once a unit, as on the floors of the house, which lie in x and z.
            const Vec3 scale = floor->GetTransform().LocalScale();
            // A floor scaled to (4, 1, 3) gets a texture scale of (4, 3). It is set through
            // OwnMaterial and not on `material`, which the room's renderer also holds.
            if (!renderer->Materials().empty()) renderer->OwnMaterial(0).SetTextureScale({scale.x, scale.z});
        }
    }
    if (duckPoint) {
        GetTransform().SetPosition(duckPoint->GetTransform().Position());
        GetTransform().SetRotation(duckPoint->GetTransform().Rotation());
    }
    if (RigidBody* body = GetObject().Find<RigidBody>()) body->Destroy();
    if (_anim) _anim->SetBool("ducking", true);
}

// Starts the waiting time without showing anything, so a refusal in the near future stays silent.
void PlayerInteraction::DelayShowGrabLimit() {
    _nextShowGrabLimitTime = Clock::GameTime() + _showGrabLimitDelay;
}

bool PlayerInteraction::IsInventoryFull() {
    const PlayerInventory* inventory = GetPlayerInventory();
    return inventory && inventory->IsInventoryFull();
}

// Without an inventory nothing fits, yet IsInventoryFull is false as well, so the two answers are
// not opposites.
bool PlayerInteraction::WillItemFit(const Item& item) const {
    const PlayerInventory* inventory = GetPlayerInventory();
    return inventory && inventory->WillItemFit(item);
}

PlayerMovement* PlayerInteraction::GetPlayerMovement() {
    if (!_playerMovement) _playerMovement = GetObject().Find<PlayerMovement>();
    return _playerMovement.Get();
}

// Looked up on first use and again whenever the reference is empty, so the inventory may appear
// later than this component. Callers must still expect null.
PlayerInventory* PlayerInteraction::GetPlayerInventory() const {
    if (!_playerInventory) _playerInventory = GlobalTools::GetPlayerInventory();
    return _playerInventory.Get();
}

// Reads back the flags that this class sets itself. If a finishing call never came, its flag would
// stay up and block all further taps.
bool PlayerInteraction::IsAnimating() const {
    return _anim && (_anim->GetBool("grabbing") || _anim->GetBool("dropping"));
}

// Without a game flow the run counts as not paused.
bool PlayerInteraction::IsPaused() {
    GameFlow* flow = GetGameFlow();
    return flow && flow->Paused();
}

GameFlow* PlayerInteraction::GetGameFlow() {
    if (!_gameFlow) _gameFlow = GlobalTools::GetController<GameFlow>();
    return _gameFlow.Get();
}

// The last item that was lit, or null after a grab. It may no longer be in reach.
Item* PlayerInteraction::CurrentTarget() const {
    return _currentTarget.Get();
}
