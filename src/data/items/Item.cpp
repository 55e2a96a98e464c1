/*
 * Outlines an item in the colours that the player's component supplies, and paces its special
 * animation. The wanted state is kept in _highlight: going out of view fades the outline without
 * forgetting that state, and coming back or being enabled applies it again. Outlines that are not
 * set in the item's data are collected in OnFirstActivation, which also switches them on. The
 * player's component is looked up on demand and shared by all items through one KnownPlayer.
 */
#include "data/items/Item.h"

#include "data/GlobalTools.h"
#include "data/items/IItemHighlights.h"
#include "data/text/Localization.h"
#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/model/Outline.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Drawable.h"

namespace {

constexpr char SPECIAL_ACTION_TRIGGER[] = "specialAction";

struct KnownPlayer {
    engine::Ref<engine::Component> interaction;
};

/// None outside the run.
const IItemHighlights* FindHighlights() {
    // The scene is searched only while the reference is empty. It holds a Component, so the last
    // line casts across to the interface again; a null passes through both casts as null.
    engine::Ref<engine::Component>& interaction = engine::Service<KnownPlayer>().interaction;
    if (!interaction) interaction = dynamic_cast<engine::Component*>(engine::Scene::Find<IItemHighlights>());
    return dynamic_cast<IItemHighlights*>(interaction.Get());
}

}  // namespace

// The state of play, _highlight, _visible and _specialActionCounter, is not registered here.
void Item::Describe(engine::TypeBuilder<Item>& type) {
    type.Field("_name", &Item::_name)
        .Field("_iconName", &Item::_iconName)
        .Field("_survivalName", &Item::_survivalName)
        .Field("_survivalDmgName", &Item::_survivalDmgName)
        .Field("_weight", &Item::_weight)
        .Field("_specialItem", &Item::_specialItem)
        .Field("_character", &Item::_character)
        .Field("_canBePickedUp", &Item::_canBePickedUp)
        .Field("_specialActionTimeout", &Item::_specialActionTimeout)
        .Field("_highlighters", &Item::_highlighters)
        .Property("CanBePickedUp", &Item::CanBePickedUp, &Item::SetCanBePickedUp)
        .Property("Name", &Item::Name)
        .Property("IconName", &Item::IconName)
        .Property("SurvivalName", &Item::SurvivalName)
        .Property("SurvivalDmgName", &Item::SurvivalDmgName)
        .Property("Weight", &Item::Weight)
        .Property("SpecialItem", &Item::SpecialItem)
        .Property("Character", &Item::Character)
        .Property("IsCharacter", &Item::IsCharacter)
        .Method("Highlight", &Item::Highlight)
        .Method("TargetHighlight", &Item::TargetHighlight)
        .Method("PlaySound", &Item::PlaySound)
        .Method("DoSpecialAction", &Item::DoSpecialAction)
        .Method("EndSpecialAction", &Item::EndSpecialAction);
}

std::string Item::Name() const {
    return Localized(_name);
}

void Item::OnCreated() {
    // An outline is as large as all the models below it, so it knows best whether the item is in view.
    engine::Drawable* drawable = GetObject().Find<engine::Outline>();
    if (!drawable) drawable = GetObject().Find<engine::Drawable>();
    if (!drawable) return;
    drawable->BecameVisible.Add(this, &Item::OnBecameVisible);
    drawable->BecameInvisible.Add(this, &Item::OnBecameInvisible);
}

void Item::OnEnabled() {
    Highlight(_highlight, true);
}

void Item::OnFirstActivation() {
    _specialActionCounter += _specialActionTimeout;
    // A list set in the item's data is kept; only an empty one is filled from the objects below.
    if (_highlighters.empty()) {
        for (engine::Outline* outline : GetObject().FindAllBelow<engine::Outline>())
            _highlighters.emplace_back(outline);
    }
    Highlight(true, true);
}

void Item::OnBecameVisible() {
    // std::exchange returns the old value, so a repeated event does nothing.
    if (!std::exchange(_visible, true)) Highlight(_highlight, true);
}

void Item::OnBecameInvisible() {
    // The second false leaves _highlight alone: an item that was on fades here and lights up again
    // on its return.
    if (std::exchange(_visible, false)) Highlight(false, false);
}

void Item::Highlight(bool on, bool setHighlight) {
    // Returns before _highlight is set, so a call made while the item cannot be picked up is not
    // remembered.
    if (!_canBePickedUp) return;
    if (setHighlight) _highlight = on;

    for (const engine::Ref<engine::Outline> outline : _highlighters) {
        if (!outline) continue;
        if (!on) {
            outline->FadeOut();
        } else if (const IItemHighlights* player = FindHighlights()) {
            outline->Show(player->HighlightColor());
        }
    }
}

// Off means the ordinary colour, not hidden, and _highlight stays as it is.
void Item::TargetHighlight(bool on) {
    const IItemHighlights* player = _canBePickedUp ? FindHighlights() : nullptr;
    if (!player) return;

    engine::Color color = player->HighlightColor();
    if (on)
        color =
            player->WillItemFit(*this) ? player->TargetHighlightColor() : player->TargetHighlightColorInventoryFull();
    for (const engine::Ref<engine::Outline> outline : _highlighters) {
        if (!outline) continue;
        outline->HideAtOnce();
        outline->Show(color);
    }
}

void Item::PlaySound(std::string_view soundName) {
    GlobalTools::PlaySound(soundName);
}

void Item::DoSpecialAction() {
    auto* animator = GetObject().Find<engine::Animator>();
    // With a timeout of 5, the first trigger needs a game time of at least 5. If EndSpecialAction
    // then runs at 12, the next needs 17; until it runs, the limit does not move.
    if (animator && engine::Clock::GameTime() >= _specialActionCounter) animator->SetTrigger(SPECIAL_ACTION_TRIGGER);
}

void Item::EndSpecialAction() {
    if (GetObject().Find<engine::Animator>()) _specialActionCounter = engine::Clock::GameTime() + _specialActionTimeout;
}
