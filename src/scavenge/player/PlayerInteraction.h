// The parent's reach and hands. It keeps what the reach touches, picks the nearest thing in view ahead as the target,
// grabs it on a tap, and at the hatch drops everything carried down the shaft. It also plays the two endings.
#pragma once

#include <deque>
#include <utility>
#include <vector>

#include "data/items/IItemHighlights.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace engine {
class Animator;
class BlobShadow;
class Collider;
class Object;
class ParticleEffect;
}  // namespace engine

class GameFlow;
class Item;
class PlayerInventory;
class PlayerMovement;

class PlayerInteraction : public engine::Component, public IItemHighlights {
public:
    static void Describe(engine::TypeBuilder<PlayerInteraction>& type);

    void EnableInteraction(bool enableGrab, bool enableDrop, bool showGrabLimit);
    /// Grabs or drops now, without the delay after the last one.
    void InvokeInteraction();
    bool IsPlayerNearShelter() const { return _isNearShelter; }
    bool EndInteractionDone() const { return _endInteractionDone; }
    void JumpToShelter();
    void DuckAndCover();
    /// Holds back the message that something is too heavy.
    void DelayShowGrabLimit();
    bool IsInventoryFull();
    bool CanGrab() const { return _canGrab; }
    bool CanDrop() const { return _canDrop; }

    engine::Color HighlightColor() const override { return _highlightColor; }
    engine::Color TargetHighlightColor() const override { return _targetHighlightColor; }
    engine::Color TargetHighlightColorInventoryFull() const override { return _targetHighlightColorInventoryFull; }
    bool WillItemFit(const Item& item) const override;

    PlayerMovement* GetPlayerMovement();
    PlayerInventory* GetPlayerInventory() const;
    /// The item that a tap would grab now.
    Item* CurrentTarget() const;

    /// Degrees between the facing and the way to `target`, both on the ground plane.
    float GetAngleTo(const engine::Object& target) const;

    // The clips call these.
    void OnGrabTouchdown();
    void OnGrabFinished();
    void OnDropFinished();
    void OnShelterJumpComplete() { _endInteractionDone = true; }
    void OnDuckAndCoverComplete() { _endInteractionDone = true; }
    engine::Routine DeactivateGrabItem();

    void OnFirstActivation() override;

private:
    struct Sighting {
        engine::Ref<engine::Object> object;
        engine::Ref<Item> item;
    };

    void OnReachEntered(engine::Collider& other);
    void OnReachExited(engine::Collider& other);
    bool IsShelter(const engine::Object& object);
    engine::Routine ShowTarget();
    /// Whether a tap now is the drop case: arms not empty, by the hatch, dropping allowed.
    bool WouldTapDrop();
    Item* FindClosestItemInSight();
    bool IsInPlainView(const engine::Object& object) const;
    void OnTap();
    void DoInteraction();
    void GrabItem();
    void RemoveFromSight(const engine::Object& object);
    void OnNearShelter();
    engine::Routine AutoDrop();
    engine::Routine HideShadow(float delay, float duration);
    bool IsAnimating() const;
    bool IsPaused();
    GameFlow* GetGameFlow();

    float _maxAngle = 45;
    engine::Ref<engine::ParticleEffect> _grabEffectTemplate;
    engine::Ref<engine::Object> _grabEffectSource;
    std::vector<Sighting> _objectsInSight;
    bool _canInteract = true;
    bool _isNearShelter = false;
    bool _canGrab = false;
    bool _canDrop = false;
    bool _showGrabLimit = false;
    bool _endInteractionDone = false;
    engine::Ref<Item> _itemToGrab;
    engine::Ref<Item> _currentTarget;
    float _nextInteractionTime = 0;
    float _nextShowGrabLimitTime = 0;
    float _interactionDelay = 1;
    float _showGrabLimitDelay = 1;
    engine::LayerMask _layerMask;
    float _targetUpdateTime = 0.05f;
    engine::Color _highlightColor{1, 1, 1, 1};
    engine::Color _targetHighlightColor{1, 0, 0, 1};
    engine::Color _targetHighlightColorInventoryFull{1, 0, 0, 1};
    float _maxInteractionDistance = 5;
    engine::Ref<engine::BlobShadow> _blobShadowProjector;
    float _shadowJumpHideDelay = 0.3f;
    float _shadowJumpHideDuration = 0.2f;

    mutable engine::Ref<PlayerInventory> _playerInventory;
    engine::Ref<engine::Animator> _anim;
    engine::Ref<GameFlow> _gameFlow;
    engine::Ref<PlayerMovement> _playerMovement;
    std::deque<engine::Ref<engine::ParticleEffect>> _grabEffectQueue;
};
