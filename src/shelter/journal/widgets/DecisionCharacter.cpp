/*
 * Ties a choosable widget of the journal to its sprite, to the family member it may stand for, and
 * to the turn of the day. The first activation looks up both and subscribes Reset to the day's end
 * and Refresh to its start. From then on a tap goes through OnMouseDown to the derived class's
 * Activate, whose answer becomes _active. TurnOn and TurnOff change only the look and the sound,
 * so a caller that ends a choice must clear _active too, as Reset does.
 */
#include "shelter/journal/widgets/DecisionCharacter.h"

#include "data/GlobalTools.h"
#include "data/Tags.h"
#include "engine/core/Clock.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "kit/animation/bindings/zdDataObjectProxy.h"
#include "kit/animation/bindings/zdProxyPropertyBinding.h"
#include "kit/text/sprites/zdSprite.h"
#include "shelter/TheShelter.h"
#include "shelter/control/SurvivalControl.h"
#include "shelter/family/CharacterManager.h"

namespace {

/// Seconds of game time in which a second tap counts for nothing.
constexpr float TAP_GUARD = 0.25f;
constexpr char OVERLAY_NAME[] = "Disabled";

// The marks, by why a member cannot be chosen.
constexpr char MARK_AWAY[] = "mark_away";
constexpr char MARK_DEAD[] = "mark_dead";
constexpr char MARK_MISSING[] = "mark_missing";
constexpr char MARK_UNFIT[] = "choice_disabled";

}  // namespace

void DecisionCharacter::Describe(engine::TypeBuilder<DecisionCharacter>& type) {
    type.Field("_characterName", &DecisionCharacter::_characterName)
        .Field("_activeOpacity", &DecisionCharacter::_activeOpacity)
        .Field("_inactiveOpacity", &DecisionCharacter::_inactiveOpacity)
        .Field("_activatable", &DecisionCharacter::_activatable)
        .Field("_highlightable", &DecisionCharacter::_highlightable)
        .Field("_destroyOnWrongData", &DecisionCharacter::_destroyOnWrongData)
        .Property("DecisionCharDisabled", &DecisionCharacter::DecisionCharDisabled)
        .Property("DisabledMark", &DecisionCharacter::DisabledMark)
        .Property("IsChosen", &DecisionCharacter::IsChosen)
        .Method("Refresh", &DecisionCharacter::Refresh)
        .Method("Reset", &DecisionCharacter::Reset)
        .Method("OnMouseDown", &DecisionCharacter::OnMouseDown);
}

Character* DecisionCharacter::DecisionChar() const {
    return _char.Get();
}

bool DecisionCharacter::DecisionCharDisabled() const {
    return !CharacterManager::IsCharAvailable(_char.Get());
}

std::string DecisionCharacter::DisabledMark() const {
    const Character* member = _char.Get();
    // A choice that stands for nobody, such as a slot for the trip's gear, is simply crossed out.
    if (!member) return MARK_UNFIT;
    // The ribbon mourns one who died down here; of one left above when the hatch shut, nobody knows.
    if (member->Dead() && member->GotToBunker()) return MARK_DEAD;
    // Among the dead, only those who never got to the bunker come this far, and they share the
    // mark of the missing. This is tested before the trip, so a member who is both gone and away
    // shows as missing.
    if (member->Gone() || member->Dead()) return MARK_MISSING;
    if (member->AwayOnExpedition()) return MARK_AWAY;
    return MARK_UNFIT;
}

void DecisionCharacter::OnFirstActivation() {
    SurvivalControl& control = TheShelter::Control();
    _char = control.TheCharacterManager().GetCharacter(_characterName, false);
    _img = GetObject().Find<zdSprite>();
    zdControl* overlay = _img ? _img->Find(OVERLAY_NAME) : nullptr;
    // Leaves before the subscriptions below, so a widget that retires is not called at the turn of
    // the day.
    if (_destroyOnWrongData && !_char) {
        Retire(overlay ? &overlay->GetObject() : nullptr);
        return;
    }
    control.OnDayEnd.Add(this, [this] { Reset(); });
    control.OnDayStart.Add(this, [this] { Refresh(); });
    // Checked only after subscribing: a widget without an overlay still follows the days.
    if (!overlay) return;
    if (auto* proxy = overlay->GetObject().Find<zdDataObjectProxy>()) {
        proxy->SetData(this);
        proxy->Bind();
    }
}

void DecisionCharacter::Retire(engine::Object* overlay) {
    // Nobody to stand for: the widget stays crossed out for good.
    if (overlay) {
        // The bindings go first, so that none is left to write over the visibility and the sprite
        // name set by hand below.
        for (zdProxyPropertyBinding* binding : overlay->FindAllBelow<zdProxyPropertyBinding>()) binding->Destroy();
        if (auto* look = overlay->Find<zdControl>()) look->SetIsVisible(true);
        if (auto* mark = overlay->Find<zdSprite>()) mark->SetSpriteName(DisabledMark());
        // Gives the sprite the active opacity, so that it is not dimmed beneath the mark.
        TurnOn(false);
    }
    Refresh();
    Destroy();
}

void DecisionCharacter::OnMouseDown() {
    const float now = engine::Clock::GameTime();
    if (now <= _nextInputTest) return;
    // Set before the lock is looked at, so a tap that is refused starts the wait too. A tap at
    // 10.0 sets 10.25: one at 10.1 or at exactly 10.25 is dropped, a later one counts.
    _nextInputTest = now + TAP_GUARD;
    // _active changes only once Activate has returned, so inside Activate it still tells whether
    // the widget was chosen before the tap. The overrides rely on this to toggle.
    if (_activatable && !TheShelter::Control().JournalLocked()) _active = Activate();
}

void DecisionCharacter::Reset() {
    _active = false;
    TurnOff(false);
}

void DecisionCharacter::TurnOn(bool playSound) {
    if (_highlightable) SetLook(_activeOpacity, false);
    if (playSound) PlayConfirmation();
}

void DecisionCharacter::TurnOff(bool playSound) {
    if (_highlightable) SetLook(_inactiveOpacity, false);
    if (playSound) PlayConfirmation();
}

void DecisionCharacter::Turn(bool on) {
    if (on) {
        TurnOn(true);
    } else {
        TurnOff(true);
    }
}

void DecisionCharacter::SetLook(float opacity, bool playSound) {
    if (_img) _img->SetOpacity(opacity);
    if (playSound) PlayConfirmation();
}

void DecisionCharacter::PlayConfirmation() {
    GlobalTools::PlaySound(Tags::SURVIVAL_DIARY_CONFIRM);
}
