/*
 * Runs a prop's announcement from the choice of the item to the hiding of the widget.
 * OnFirstActivation builds the widget hidden and ties damage to Terminate; Activate picks an item,
 * shows the widget, starts the sound and leaves Run to wait out the timeout. The timeout and
 * Terminate both end in CleanUp, and the flags _running, _terminated and _cleaningUp keep them
 * from ending it twice. TVAnnouncer adds its pictures through the virtual OnActivation and
 * OnDeactivation.
 */
#include "scavenge/props/Announcer.h"

#include <algorithm>
#include <utility>

#include "data/GlobalTools.h"
#include "data/items/Item.h"
#include "data/screen/ResolutionHandler.h"
#include "data/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "kit/animation/behaviours/zdFollowObject.h"
#include "kit/animation/bindings/zdDataObjectProxy.h"
#include "kit/animation/tweens/zdTweenPlayableBase.h"
#include "kit/core/zdControl.h"
#include "scavenge/props/DamageEffector.h"
#include "scavenge/run/GameFlow.h"

using namespace engine;

namespace {

// How long CleanUp leaves the hide tween to play before the widget is switched off.
constexpr float HIDE_SECONDS = 0.25f;

// An empty offset means that the widget keeps the one it was authored with.
struct WidgetPlacement {
    zdPivotPoint anchor = zdPivotPoint::MiddleCenter;
    std::optional<Vec3> offset;
};

/// Where the widget sits beside its prop, by the shape of the screen.
WidgetPlacement PlacementForScreen() {
    const auto* handler = Scene::Find<ResolutionHandler>();
    if (!handler) return {};
    const float ratio = handler->SelectedAspectRatio().AspectRatio();
    // Real ratios are seldom exact: 16:9 is 1.778 and still counts as 1.77. A shape near none of
    // those below, such as 3:2 at 1.5, gets the centre anchor and no offset.
    auto near = [ratio](float shape) { return std::abs(ratio - shape) < 0.04f; };
    if (near(1.77f)) return {zdPivotPoint::TopLeft, Vec3(0.5f, 0.5f, 0.5f)};
    if (near(1.6f)) return {zdPivotPoint::TopLeft, Vec3(0.5f, 1, 1)};
    if (near(1.33f) || near(1.25f)) return {zdPivotPoint::TopRight, Vec3(0, 1, 0)};
    return {};
}

}  // namespace

void Announcer::Describe(TypeBuilder<Announcer>& type) {
    type.Field("_guiTemplate", &Announcer::_guiTemplate)
        .Field("_timeout", &Announcer::_timeout)
        .Field("_soundName", &Announcer::_soundName)
        .Property("AnnouncedItemIconName", &Announcer::AnnouncedItemIconName)
        .Property("Terminated", &Announcer::Terminated)
        .Property("Running", &Announcer::Running)
        .Property("Timeout", &Announcer::Timeout, &Announcer::SetTimeout)
        .Method("Activate", &Announcer::Activate)
        .Method("Terminate", &Announcer::Terminate);
}

void Announcer::OnFirstActivation() {
    // This is how a knocked prop falls silent: the effector raises OnDamage, and Terminate ends
    // the announcement.
    if (auto* damage = GetObject().Find<DamageEffector>()) damage->OnDamage.Add(this, &Announcer::Terminate);
    if (GameFlow* flow = GetGameFlow()) flow->AddAnnouncer(*this);
    // Made now, while the house is built, and kept out of the scene until the announcement: copying it from its
    // template in the middle of the run would cost that frame a few milliseconds.
    PrepareWidget();
}

void Announcer::OnDestroyed() {
    // A prop that breaks takes its announcement with it.
    if (Object* widget = Widget()) widget->SetActive(false);
    if (_audio) {
        if (auto sound = SoundManager::Instance()) sound->StopSFXObject(_audio);
    }
}

GameFlow* Announcer::GetGameFlow() {
    if (!_gameFlow) _gameFlow = GlobalTools::GetController<GameFlow>();
    return _gameFlow.Get();
}

std::string Announcer::AnnouncedItemIconName() const {
    return _announcedItem ? _announcedItem->IconName() : std::string();
}

Object* Announcer::Widget() const {
    return _annoucerFollowerGUI ? &_annoucerFollowerGUI->GetObject() : nullptr;
}

// Switching off goes straight to OnDeactivation, without the hide tween and without touching
// _running or _terminated. The name of the item matters only when switching on.
void Announcer::Activate(bool activate, std::string customItem) {
    if (activate) {
        OnActivation(std::move(customItem));
    } else {
        OnDeactivation();
    }
}

void Announcer::Terminate() {
    // CleanUp waits while the tween plays; a second call in that time must not start another one.
    if (_cleaningUp) return;
    StartRoutine(CleanUp());
}

// A named item is looked for among the level's special items by its SurvivalName. If none matches,
// an item chosen earlier still stands and the answer is true. Without a name, the earlier choice
// is kept, and only a first call asks the flow for a new item.
bool Announcer::SelectItemToAnnounce(const std::string& customItem) {
    GameFlow* flow = GetGameFlow();
    if (!flow) return static_cast<bool>(_announcedItem);
    const auto& candidates = flow->SpecialLevelItems();
    if (!customItem.empty()) {
        for (const Ref<Object>& candidate : candidates) {
            Item* item = candidate ? candidate->Find<Item>() : nullptr;
            if (item && item->SurvivalName() == customItem) {
                _announcedItem = item;
                flow->ReportSpecialItem(*item);
                break;
            }
        }
        return static_cast<bool>(_announcedItem);
    }
    if (_announcedItem) return true;

    // Only what is there to be found and has not been named yet.
    Item* chosen = flow->ChooseUnreportedSpecialItem();
    if (!chosen) return false;
    // Reported at once, so that the flow can count this item as named when another announcer asks.
    flow->ReportSpecialItem(*chosen);
    _announcedItem = chosen;
    return true;
}

void Announcer::OnActivation(std::string customItem) {
    if (!SelectItemToAnnounce(customItem)) {
        // Nothing left to name: it is done without a word.
        _terminated = true;
        return;
    }
    // The flag is set even if ShowWidget finds nothing to show, so there is one attempt in the
    // announcer's life.
    if (!std::exchange(_widgetShown, true)) ShowWidget();
    if (!_soundName.empty()) {
        if (auto sound = SoundManager::Instance()) {
            if (auto entry = sound->LoadFromGroup(_soundName)) {
                // The source is kept because the sound loops: OnDeactivation and OnDestroyed need
                // it to stop the sound.
                _audio = GlobalTools::PlaySound(entry, true, 0, 1, 1, &GetObject());
            }
        }
    }
    StartRoutine(Run());
}

// Without the parent control or the template nothing is made, and _annoucerFollowerGUI stays
// empty. ShowWidget takes that as a sign to try once more.
void Announcer::PrepareWidget() {
    Object* parent = Scene::Find(WIDGET_PARENT);
    zdControl* screen = parent ? parent->Find<zdControl>() : nullptr;
    if (!screen || !_guiTemplate) return;

    Object& widget = screen->AddPrefab(*_guiTemplate).GetObject();
    widget.SetActive(false);
    // A widget that cannot follow the prop is of no use here and is removed again.
    auto* follow = widget.Find<zdFollowObject>();
    if (!follow) {
        widget.Destroy();
        return;
    }
    _annoucerFollowerGUI = follow;
    _tweensCache.clear();
    _hideTween = nullptr;
    // The widget has just been switched off, so the search must include inactive objects. The
    // first tween named HIDE_TWEEN is the one CleanUp plays.
    for (zdTweenPlayableBase* tween : widget.FindAllBelow<zdTweenPlayableBase>(Search::IncludeInactive)) {
        _tweensCache.emplace_back(tween);
        if (!_hideTween && tween->TweenName() == HIDE_TWEEN) _hideTween = tween;
    }
    if (auto* proxy = widget.Find<zdDataObjectProxy>()) proxy->SetData(this);
}

void Announcer::ShowWidget() {
    if (!_annoucerFollowerGUI) PrepareWidget();
    if (!_annoucerFollowerGUI) return;
    zdFollowObject& follow = *_annoucerFollowerGUI;
    Object& widget = follow.GetObject();
    zdControl* screen = widget.Parent() ? widget.Parent()->Find<zdControl>() : nullptr;

    const WidgetPlacement placement = PlacementForScreen();
    if (placement.offset) follow.offset = *placement.offset;
    if (screen) screen->SetPivot(placement.anchor);
    follow.anchor = placement.anchor;

    // The widget is switched on before the follower gets its camera and target, and the follower
    // itself is started last, when it has both.
    widget.SetActive(true);
    const Object* cameraObject = Scene::FindTagged("MainCamera");
    follow.mainCamera = cameraObject ? cameraObject->Find<Camera>() : nullptr;
    follow.attach = &GetObject();
    follow.SetSwitchedOn(true);
}

Routine Announcer::Run() {
    _running = true;
    co_await Seconds(_timeout);
    // Damage may have ended the announcement during the wait. With a timeout of 10 seconds and a
    // knock at 4, CleanUp is through at 4.25, and this routine wakes at 10 with nothing left to
    // do.
    if (!_terminated) co_await CleanUp();
}

// Both flags are set before the first wait, so that Run and Terminate see them in the meantime. If
// nothing was running, only _terminated remains of the call, and no widget or sound is touched.
Routine Announcer::CleanUp() {
    _cleaningUp = true;
    _terminated = true;
    if (_running) {
        _running = false;
        if (_hideTween) _hideTween->Play();
        co_await Seconds(HIDE_SECONDS);
        // A virtual call, by which a television also goes dark.
        OnDeactivation();
    }
    _cleaningUp = false;
}

void Announcer::OnDeactivation() {
    if (_annoucerFollowerGUI) {
        Object& widget = _annoucerFollowerGUI->GetObject();
        widget.SetActive(false);
        if (auto* control = widget.Find<zdControl>()) control->SetIsVisible(false);
        _annoucerFollowerGUI->SetSwitchedOn(false);
    }
    if (_audio) {
        if (auto sound = SoundManager::Instance()) sound->StopSFXObject(_audio);
    }
}

void TVAnnouncer::Describe(TypeBuilder<TVAnnouncer>& type) {
    type.Base<Announcer>()
        .Field("_tvRenderer", &TVAnnouncer::_tvRenderer)
        .Field("_displayMaterials", &TVAnnouncer::_displayMaterials)
        .Field("_offMaterial", &TVAnnouncer::_offMaterial)
        .Field("_displayTimeout", &TVAnnouncer::_displayTimeout)
        .Method("TurnOn", &TVAnnouncer::TurnOn)
        .Method("TurnOff", &TVAnnouncer::TurnOff);
}

// The base class decides first, since it sets _terminated when there is no item to name.
void TVAnnouncer::OnActivation(std::string customItem) {
    Announcer::OnActivation(std::move(customItem));
    // An announcer with nothing to name stays dark.
    if (!Terminated()) TurnOn();
}

void TVAnnouncer::OnDeactivation() {
    Announcer::OnDeactivation();
    TurnOff();
}

void TVAnnouncer::TurnOn() {
    if (_displayMaterials.empty()) return;
    _turnedOn = true;
    // A single picture needs no routine. With more, the earlier routine is stopped first, or two
    // of them would move the same index on.
    if (_displayMaterials.size() == 1) {
        ShowMaterial(_displayMaterials.front());
    } else {
        StopRoutine(_display);
        _display = StartRoutine(Display());
    }
}

// The routine is not stopped here: it sees _turnedOn cleared when it next wakes and ends. The
// index goes back to 0, so the next TurnOn begins with the first picture.
void TVAnnouncer::TurnOff() {
    ShowMaterial(_offMaterial);
    _turnedOn = false;
    _curMaterialIndex = 0;
}

// Three pictures at 2 seconds each appear at 0, 2 and 4; at 6 the loop ends with the third still
// on the screen.
Routine TVAnnouncer::Display() {
    // Each picture once; the last one stays until the set is turned off.
    while (_turnedOn && _curMaterialIndex < std::ssize(_displayMaterials)) {
        ShowMaterial(_displayMaterials[_curMaterialIndex]);
        ++_curMaterialIndex;
        co_await Seconds(_displayTimeout);
    }
}

// An empty material is passed over, so without an off material the last picture stays even after
// TurnOff.
void TVAnnouncer::ShowMaterial(const std::shared_ptr<Material>& material) {
    if (_tvRenderer && material) _tvRenderer->SetMaterial(material);
}
