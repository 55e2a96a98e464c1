// The picture of the room under the journal: its items, the lights, the fan, the map, the tooltips and the hats; and
// the journal's moving out of its way.
#include "data/profile/GameUnlock.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "kit/animation/tweens/zdTweenPlayableBase.h"
#include "kit/controls/zdLabel.h"
#include "kit/core/zdGUIManager.h"
#include "kit/text/sprites/zdAtlas.h"
#include "kit/text/sprites/zdSprite.h"
#include "shelter/TheShelter.h"
#include "shelter/control/SurvivalControl.h"
#include "shelter/events/EventManager.h"
#include "shelter/family/CharBodyPartData.h"
#include "shelter/journal/SurvivalGUI.h"
#include "shelter/room/SurvivalInteractor.h"

namespace {

// Shows and hides the room's things through the control found on each scene object, and passes the
// journal's moves on to the shelter's control. Moving the journal aside switches the interaction
// layer on, and bringing it back switches it off; a flag blocks new moves while a transition runs.
// The two tooltip labels are sized and placed as a pair, the title above the words. A hat is drawn
// by building a sprite name from the prize, the wearer and the slot.
constexpr char MAP_MARK[] = "marker";
/// The bonus to the next explorer's chance of coming back, for the first mark on the map.
constexpr int MAP_MARK_BONUS = 7;
/// Seconds for which the journal is on its way aside or back.
constexpr float TRANSITION_SECONDS = 1;
// Kept between the pointer and the tooltip's lower edge, and between the screen's right edge and a
// label pushed back from it.
constexpr float TOOLTIP_MARGIN = 25;
constexpr char HAT_ATLAS_PARAMETER[] = "atlas";
constexpr char HAT_SPRITE_FORMAT[] = "{0}_{1}_{2}";
constexpr char HAT_PICTURES_PARAMETER[] = "hat";

/// The stem of the hat's sprite names: its own id, unless several prizes are one hat for different wearers.
std::string HatPictures(const GameUnlock& hat) {
    return hat.GetParameter(HAT_PICTURES_PARAMETER).value_or(hat.Id());
}

// Accepts null, so the result of a failed scene search can be passed straight in.
zdControl* ControlOf(const engine::Object* item) {
    return item ? item->Find<zdControl>() : nullptr;
}

}  // namespace

// The journal

void SurvivalGUI::ShowJournal(bool show) {
    if (show) {
        TheShelter::Control().InvokeShowJournal();
    } else {
        TheShelter::Control().InvokeHideJournal();
    }
}

void SurvivalGUI::ShowJournalTemp(bool show, CustomAction a) {
    // Only a hidden journal can be shown and only a shown one hidden. A refused call drops `a`
    // without running it.
    if (_journalTransitioning || show != _journalHiddenTemp) return;
    // Changes as the move starts, not when it ends; until then _journalTransitioning is what holds
    // off the opposite call.
    _journalHiddenTemp = !show;
    if (show) {
        TheShelter::Control().InvokeShowJournalTemp(std::move(a));
        EnableInteractionLayer(false, true);
    } else {
        TheShelter::Control().InvokeHideJournalTemp(std::move(a));
        EnableInteractionLayer(true, true);
    }
}

engine::Routine SurvivalGUI::TransitionJournalTemp(CustomAction a) {
    _journalTransitioning = true;
    co_await engine::Seconds(TRANSITION_SECONDS);
    // Cleared before the action runs, so that the action itself may call ShowJournalTemp.
    _journalTransitioning = false;
    if (a) a();
}

void SurvivalGUI::EnableInteractionLayer(bool enable, bool flag) {
    // The lock stops only switching on; switching off goes through. A refused call leaves the
    // remembered state unchanged as well.
    if (enable && TheShelter::Control().InteractionLock()) return;
    if (_interactionLayer) _interactionLayer->GetObject().SetActive(enable);
    // With `flag` false the layer changes but the remembered state does not, so the overload
    // without arguments can bring it back.
    if (flag) _interactionLayerActive = enable;
}

void SurvivalGUI::EnableInteractionLayer() {
    // Switches the layer on again only if it was on when last remembered, and still subject to the
    // lock.
    if (_interactionLayerActive) EnableInteractionLayer(true, true);
}

// The picture

void SurvivalGUI::ShowScene(bool show) {
    if (_sceneControl) _sceneControl->SetIsVisible(show);
}

void SurvivalGUI::FadeScene(bool fadeIn) {
    SurvivalControl& control = TheShelter::Control();
    if (fadeIn) {
        control.SceneFadeIn.Raise();
    } else {
        control.SceneFadeOut.Raise();
    }
}

void SurvivalGUI::EnableDust(bool enable) {
    if (_dust) _dust->SetActive(enable);
}

void SurvivalGUI::EnableFly(bool enable) {
    if (_fly) _fly->GetObject().SetActive(enable);
}

void SurvivalGUI::ToggleLights() {
    if (_lights) _lights->SetIsVisible(!_lights->GetIsVisibleRaw());
}

void SurvivalGUI::SetFanOn(bool value) {
    _fanOn = value;
    if (value) {
        // A cycle already playing is left alone, so repeated calls do not start it over.
        if (_fanCycle && !_fanCycle->IsPlaying()) _fanCycle->Play();
    } else if (_fanRunner) {
        _fanRunner->Stop();
    }
}

void SurvivalGUI::ShowItem(const engine::Object* item, bool show) {
    zdControl* control = ControlOf(item);
    if (!control) return;
    if (!show) {
        // Hiding takes the controls of the direct children along. Showing does not bring them
        // back: each part needs a call of its own.
        for (const engine::Object* child : item->Children()) {
            if (zdControl* part = ControlOf(child)) part->SetIsVisible(false);
        }
    }
    control->SetIsVisible(show);
}

// Looks among the parent's children, or in the whole scene without a parent. The object is
// returned even if it has no control to show; null means it was not found.
engine::Object* SurvivalGUI::ShowItem(std::string_view name, bool show, const engine::Object* parent) {
    engine::Object* item = parent ? parent->FindChild(name) : engine::Scene::Find(name);
    if (item) ShowItem(item, show);
    return item;
}

bool SurvivalGUI::IsItemVisible(const engine::Object* item) {
    const zdControl* control = ControlOf(item);
    return control && control->IsVisible();
}

bool SurvivalGUI::IsShown(std::string_view name, const engine::Object* parent) {
    return IsItemVisible(parent ? parent->FindChild(name) : engine::Scene::Find(name));
}

// The edges count as inside: a control at (10, 20) sized 30 by 40 contains the point (40, 60).
bool SurvivalGUI::TestControlBounds(const zdControl* ctrl, engine::Vec2 pos) {
    if (!ctrl) return false;
    const engine::Vec3 corner = ctrl->Position();
    const engine::Vec2 size = ctrl->Size();
    return pos.x >= corner.x && pos.x <= corner.x + size.x && pos.y >= corner.y && pos.y <= corner.y + size.y;
}

void SurvivalGUI::MakeMapMark() {
    zdControl* mark = ControlOf(engine::Scene::Find(MAP_MARK));
    if (!mark) return;
    // Must be read before the mark is shown below. Only the first marking adds the bonus, so
    // moving a visible mark leaves it the same.
    if (!mark->IsVisible()) {
        EventManager& events = TheShelter::Events();
        events.SetNextExpeditionReturnChanceBonus(events.NextExpeditionReturnChanceBonus() + MAP_MARK_BONUS);
    }
    mark->SetIsVisible(true);
    const engine::Camera* camera = engine::Camera::Main();
    const zdControl* map = mark->Parent();
    engine::Vec2 hit{0};
    // A pointer off the map leaves the mark where it was.
    if (camera && map && map->GetHitPosition(camera->RayThrough(SurvivalInteractor::GetMousePos()), hit)) {
        // The hit is taken on the mark's parent, so it serves as a relative position; the depth is
        // kept.
        mark->SetRelativePosition({hit.x, hit.y, mark->RelativePosition().z});
    }
}

void SurvivalGUI::ShowTooltip(bool show, const std::string& val1, const std::string& val2, engine::Vec2 position) {
    const bool second = show && !val2.empty();
    // The lower label goes first, because its height lifts the title and its width sets how wide
    // the title must be.
    if (_tooltip2) ShowTooltip(*_tooltip2, second, val2, 0, position);
    const float lift = second && _tooltip2 ? _tooltip2->Size().y : 0;
    // Widened before it is placed, since placing it uses this width to keep it on the screen.
    if (_tooltip1 && show && !val1.empty()) WidenTitle(*_tooltip1, val1, second && _tooltip2 ? _tooltip2->Size().x : 0);
    if (_tooltip1) ShowTooltip(*_tooltip1, show, val1, lift, position);
    if (_tooltip1 && _tooltip2) {
        engine::Vec3 placed = _tooltip2->RelativePosition();
        // The lower label was placed before the title had its final width, so it takes the title's
        // x to keep the two aligned.
        placed.x = _tooltip1->RelativePosition().x;
        _tooltip2->SetRelativePosition(placed);
    }
}

void SurvivalGUI::WidenTitle(zdLabel& title, const std::string& text, float width) {
    // The name sizes itself to its text, then stands as wide as the words under it, so that the two are one box and
    // the name, kept off the screen's right edge, keeps them off it too.
    title.SetAutoSize(true);
    title.SetText(text);
    // A title that is wide enough goes on sizing itself, as does one with no second label, where
    // `width` is 0.
    if (title.Size().x >= width) return;
    title.SetAutoSize(false);
    title.SetSize({width, title.Size().y});
}

void SurvivalGUI::ShowTooltip(zdLabel& label, bool show, const std::string& val, float offset, engine::Vec2 position) {
    if (!show) {
        label.SetIsVisible(false);
        return;
    }
    if (val.empty()) return;
    label.SetText(val);
    const zdGUIManager* manager = label.GetManager();
    if (!manager) return;
    engine::Vec2 point = manager->ScreenToGui(position);
    // With the pointer at y 300, a lower label 40 high lands at 235. A title 20 high, lifted by
    // 40, lands at 215 and ends where the lower one begins.
    point.y -= label.Size().y + TOOLTIP_MARGIN + offset;
    // Both labels are measured by the title's width, so they are pushed back from the edge alike.
    const float width = _tooltip1 ? _tooltip1->Size().x : label.Size().x;
    const float screenWidth = manager->GetScreenSize().x;
    // On a screen 1000 wide, a label 200 wide at x 900 would end at 1100, so it moves to 775.
    if (point.x + width > screenWidth) point.x = screenWidth - width - TOOLTIP_MARGIN;
    point.y = std::max(point.y, 0.0f);
    label.SetRelativePosition({point.x, point.y, label.RelativePosition().z});
    label.SetIsVisible(true);
    label.SetOpacity(1);
    if (auto* tween = label.GetObject().Find<zdTweenPlayableBase>()) tween->Play();
}

void SurvivalGUI::UpdateHat(bool, const std::vector<std::shared_ptr<CharBodyPartData>>& hatSlots, const GameUnlock* hat,
                            std::string_view charId) {
    zdAtlas* atlas = hat ? GetAdditionalContentAtlas(hat->GetParameter(HAT_ATLAS_PARAMETER).value_or("")) : nullptr;
    for (const auto& slot : hatSlots) {
        zdSprite* sprite = slot && slot->Handle() ? slot->Handle()->Find<zdSprite>() : nullptr;
        if (!sprite) continue;
        if (!hat) {
            // Without a hat the sprite name is emptied, which takes off the one worn before.
            sprite->SetSpriteName({});
            continue;
        }
        // When no atlas matches, the sprite keeps the one it has and only its name changes.
        if (atlas) sprite->SetAtlas(atlas);
        // Pictures "cap", wearer "ann" and suffix "1" give "cap_ann_1".
        sprite->SetSpriteName(fmt::format(HAT_SPRITE_FORMAT, HatPictures(*hat), charId, slot->DecorSuffix()));
    }
}

// Matches the key against the name of the atlas's scene object and returns the first match, or
// null. A missing material is created here, before the atlas is handed out.
zdAtlas* SurvivalGUI::GetAdditionalContentAtlas(std::string_view key) const {
    for (const engine::Ref<zdAtlas>& atlas : _additionalContentAtlases) {
        if (!atlas || atlas->GetObject().Name() != key) continue;
        if (!atlas->Material()) atlas->CreateMaterial();
        return atlas.Get();
    }
    return nullptr;
}
