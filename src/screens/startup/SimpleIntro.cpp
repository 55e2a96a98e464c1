/*
 * Plays a tween on the first activation and watches it in every frame until it stops or is
 * skipped. A missing tween counts as finished. OnFrame may ask for the end repeatedly, so
 * BeginEnding lets only the first request reach the loader.
 */
#include "screens/startup/SimpleIntro.h"

#include "data/SceneNames.h"
#include "data/options/Settings.h"
#include "engine/input/Input.h"
#include "engine/reflection/Reflection.h"
#include "kit/animation/tweens/zdTweenPlayableBase.h"
#include "screens/loading/Loading.h"

using namespace engine;

void SimpleIntro::Describe(TypeBuilder<SimpleIntro>& type) {
    type.Base<SkippableIntro>()
        .Field("_introAnimation", &SimpleIntro::_introAnimation)
        .Method("End", &SimpleIntro::End);
}

void SimpleIntro::OnFirstActivation() {
    if (Settings::Data()->SkipIntro()) return End();
    if (_introAnimation) _introAnimation->Play();
}

void SimpleIntro::OnFrame() {
    const bool isPlaying = _introAnimation && _introAnimation->IsPlaying();
    if (WantsToSkip(Input::IsAnyKeyHeld() || !Input::Touches().empty()) || !isPlaying) End();
}

void SimpleIntro::End() {
    if (BeginEnding()) Loading::GoTo(SceneNames::MAIN_MENU);
}
