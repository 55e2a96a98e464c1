/*
 * Fills a score screen with achievement rows copied from a template, shows a picture drawn at
 * random and scrolls the list smoothly by button. LoadAchievemnts makes or refreshes the row of
 * one id and lengthens the list's rect for a new one; the number of rows kept in _achievements
 * then decides how far one click scrolls. The click handlers start MoveScroll, which runs over
 * several frames and holds _move true meanwhile, so that further clicks are ignored until it ends.
 */
#include "screens/menu/ScorePanel.h"

#include <cmath>

#include "data/options/Settings.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/UiButton.h"
#include "engine/ui/controls/UiScrollView.h"
#include "screens/common/Wrapped.h"

using namespace engine;

namespace {

constexpr float ROW_GAP = 10;  // units
constexpr float SCROLL_CLOSE_ENOUGH = 0.0005f;
constexpr char LOCKED_BADGE[] = "achiev_blocked";

/// Critically damped smoothing towards `target`, which never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x). With smoothTime 0.1 and dt 0.02, omega is 20, x is 0.4 and e about
    // 0.670; from rest at 0 towards 1, the step then gives a position near 0.062 and a velocity
    // near 5.36.
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float next = target + (change + temp) * e;
    // Holds when a step going up ends above the target, or one going down ends at or below it. The
    // velocity is dropped too, or the next step would carry the value past the target again.
    if ((target - current > 0) == (next > target)) {
        next = target;
        velocity = 0;
    }
    return next;
}

}  // namespace

void Achievement::Describe(TypeBuilder<Achievement>& type) {
    type.Field("_icon", &Achievement::_icon)
        .Field("_name", &Achievement::_name)
        .Field("_description", &Achievement::_description);
}

Achievement& Achievement::Set(const std::string& name, const std::string& description, UiRect& parent,
                              const std::string& icon) {
    if (_name) _name->SetText(name);
    if (_description) _description->SetText(description);
    if (_icon) _icon->SetSpriteName(icon);
    GetObject().SetParent(&parent.GetObject(), Keep::LocalPlacement);
    GetObject().SetName(name);
    // A copy of an inactive template would otherwise stay hidden.
    GetObject().SetActive(true);
    return *this;
}

float Achievement::Height() const {
    const auto* rect = GetObject().Find<UiRect>();
    // Without a UiRect the row counts as 0 high, and the list then grows by the gap alone.
    return rect ? rect->Size().y : 0;
}

void Achievement::OnDestroyed() {
    if (_icon) _icon->SetSpriteName("");
}

void ScorePanel::Describe(TypeBuilder<ScorePanel>& type) {
    type.Base<MenuPanel>()
        .Field("_recordText", &ScorePanel::_recordText)
        .Field("familyMemories", &ScorePanel::familyMemories)
        .Field("familyMemoriesSpritesNames", &ScorePanel::familyMemoriesSpritesNames)
        .Field("achievemtnsParent", &ScorePanel::achievemtnsParent)
        .Field("_achievementTemplate", &ScorePanel::_achievementTemplate)
        .Field("buttonUp", &ScorePanel::buttonUp)
        .Field("buttonDown", &ScorePanel::buttonDown)
        .Field("_scrollRect", &ScorePanel::_scrollRect)
        .Field("smoothTime", &ScorePanel::smoothTime)
        .Property("Move", &ScorePanel::Move, &ScorePanel::SetMove)
        .Method("onButtonClickUp", &ScorePanel::onButtonClickUp)
        .Method("onButtonClickDown", &ScorePanel::onButtonClickDown);
}

void ScorePanel::OnFirstActivation() {
    _move = false;
    if (buttonUp) {
        // Earlier listeners are dropped first, so that one click cannot run the handler twice.
        buttonUp->Clicked.Clear();
        buttonUp->Clicked.Add(this, &ScorePanel::onButtonClickUp);
    }
    if (buttonDown) {
        buttonDown->Clicked.Clear();
        buttonDown->Clicked.Add(this, &ScorePanel::onButtonClickDown);
    }
}

void ScorePanel::ChooseMemory() {
    if (familyMemoriesSpritesNames.empty() || !familyMemories) return;
    // The index is valid only if the upper bound is left out of the draw: three names allow 0 to
    // 2.
    const int drawn = Random::Int(0, static_cast<int>(familyMemoriesSpritesNames.size()));
    familyMemories->SetSpriteName(familyMemoriesSpritesNames[drawn]);
}

void ScorePanel::LoadAchievemnts(int id) {
    const Ref<Settings> settings = Settings::Data();
    if (!settings) return;
    Profile& profile = settings->PlayerProfile();
    const auto data = profile.GetAchievementData(id, true);
    // An id without data, or with a blank name or description, gets no row.
    if (!data || data->name.empty() || data->description.empty()) return;
    const std::string icon = profile.IsAchievementUnlocked(data->code) ? data->icon : LOCKED_BADGE;

    // A row already made for this id is rewritten in place, so loading it again after an unlock
    // changes its badge without lengthening the list.
    if (const auto known = _achievements.find(id); known != _achievements.end() && known->second) {
        known->second->Set(data->name, data->description, *achievemtnsParent, icon);
        return;
    }
    if (!_achievementTemplate || !achievemtnsParent) return;
    Achievement& row = CopyOf(*_achievementTemplate).Set(data->name, data->description, *achievemtnsParent, icon);
    _achievements[id] = &row;
    // A row 60 units high lengthens the list by 70.
    achievemtnsParent->SetSize(achievemtnsParent->Size() + Vec2{0, row.Height() + ROW_GAP});
}

void ScorePanel::SetAchievemntPosition(Vec2 position) {
    if (achievemtnsParent) achievemtnsParent->SetAnchoredPosition(position);
}

float ScorePanel::ScrollStep() const {
    // With fewer than two rows there is nothing to scroll by.
    const int rows = static_cast<int>(_achievements.size());
    // Five rows have four gaps between them, so one step is 0.25 of the range.
    return rows >= 2 ? 1.0f / static_cast<float>(rows - 1) : 0;
}

void ScorePanel::onButtonClickUp() {
    if (_move || !_scrollRect || ScrollStep() == 0) return;
    StartRoutine(MoveScroll(_scrollRect->VerticalPosition() + ScrollStep()));
}

void ScorePanel::onButtonClickDown() {
    if (_move || !_scrollRect || ScrollStep() == 0) return;
    StartRoutine(MoveScroll(_scrollRect->VerticalPosition() - ScrollStep()));
}

Routine ScorePanel::MoveScroll(float newPosition) {
    // The click handlers add or subtract a step without checking the ends: with five rows, a click
    // up at 0.9 asks for 1.15 and goes to 1.
    const float target = std::clamp(newPosition, 0.0f, 1.0f);
    _move = true;
    // The view is tested again after each wait, since it may be gone by the next frame; _move is
    // cleared in that case too.
    while (_scrollRect) {
        const float position = _scrollRect->VerticalPosition();
        // Smoothing approaches the target in ever smaller steps, so the last stretch is closed by
        // setting the exact value.
        if (std::abs(position - target) <= SCROLL_CLOSE_ENOUGH) {
            _scrollRect->SetVerticalPosition(target);
            break;
        }
        // currentVelocity is a member because each step needs the speed that the previous frame
        // left.
        _scrollRect->SetVerticalPosition(SmoothDamp(position, target, currentVelocity, smoothTime, Clock::FrameTime()));
        co_await NextFrame();
    }
    _move = false;
}
