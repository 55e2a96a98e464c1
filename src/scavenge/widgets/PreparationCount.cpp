#include "scavenge/widgets/PreparationCount.h"

#include <algorithm>
#include <cmath>

#include "data/GlobalTools.h"
#include "data/text/Localization.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/text/Format.h"
#include "engine/ui/UiImage.h"
#include "kit/animation/tweens/zdTweenPlayableBase.h"
#include "scavenge/player/InputController.h"
#include "scavenge/run/GameFlow.h"
#include "scavenge/run/Watch.h"
#include "screens/common/Wrapped.h"

using namespace engine;

namespace {

constexpr float FULL_TURN = 360;  // degrees

}  // namespace

void PreparationCount::Describe(TypeBuilder<PreparationCount>& type) {
    type.Field("_watch", &PreparationCount::_watch)
        .Field("_needle", &PreparationCount::_needle)
        .Field("_wedge", &PreparationCount::_wedge)
        .Field("_tag", &PreparationCount::_tag)
        .Field("_tagText", &PreparationCount::_tagText)
        .Field("_notYet", &PreparationCount::_notYet);
}

void PreparationCount::OnFirstActivation() {
    InputController::Events().OnClick.Add(this, &PreparationCount::OnTap);
}

std::optional<int> PreparationCount::SecondsToSiren(const Watch& watch, bool preGame) {
    // The ticks run from the whole time down; the siren sounds at the tick that leaves one second fewer than the
    // minute itself. Before its first tick the watch holds a moment longer than the preparation, and the count then
    // stays at the preparation that the player chose, as the wedge does.
    const int seconds = std::min(watch.TimeLeft() - watch.GameTime() + 1, watch.PrepareTime());
    if (!preGame || watch.TimeLeft() <= 0 || seconds <= 0) return std::nullopt;
    return seconds;
}

std::optional<int> PreparationCount::SecondsToSiren() const {
    const GameFlow* flow = GlobalTools::GetController<GameFlow>();
    if (!_watch || !flow || flow->IsTutorial()) return std::nullopt;
    return SecondsToSiren(*_watch, flow->PreGame());
}

void PreparationCount::OnFrame() {
    const std::optional<int> seconds = SecondsToSiren();
    if (_tag) _tag->SetActive(seconds.has_value());
    if (_wedge) {
        // The needle stands back from the top by the seconds to come; the wedge runs back from the top to it.
        float angle = _needle ? std::fmod(_needle->LocalAngles().z, FULL_TURN) : 0;
        if (angle < 0) angle += FULL_TURN;
        const bool behindTop = angle > 0 && angle < FULL_TURN / 2;
        _wedge->SetFillAmount(seconds && behindTop ? angle / FULL_TURN : 0);
    }
    if (_tagText && seconds && *seconds != _shownSeconds) {
        _tagText->SetText(Format(Localized("run_siren_in"), std::to_string(*seconds)));
        _shownSeconds = *seconds;
    }
}

void PreparationCount::OnTap() {
    if (_notYet && SecondsToSiren()) _notYet->Play();
}
