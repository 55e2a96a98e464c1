/*
 * Starts the scene's film after a short pause, then checks in every frame whether it has finished
 * or a key skips it. Both ways lead to End, which loads the menu once.
 */
#include "screens/startup/Intro.h"

#include "data/SceneNames.h"
#include "data/options/Settings.h"
#include "engine/input/Input.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Scene.h"
#include "screens/startup/PlayVideo.h"

using namespace engine;

namespace {

constexpr float SECONDS_BEFORE_VIDEO = 0.25f;

}  // namespace

void Intro::Describe(TypeBuilder<Intro>& type) {
    type.Base<SkippableIntro>().Field("_video", &Intro::_video).Method("End", &Intro::End);
}

void Intro::OnFirstActivation() {
    if (Settings::Data()->SkipIntro()) return End(true);
    StartRoutine(IntroProgress());
}

Routine Intro::IntroProgress() {
    co_await Seconds(SECONDS_BEFORE_VIDEO);
    _video = Scene::Find<PlayVideo>();
    if (!_video) co_return;
    _video->UpdateScaling();
    _video->Play();
}

// A null `_video` does not count as a finished film; until one is found, only the skip rule ends
// the intro.
void Intro::OnFrame() {
    // Only a key skips the film: not a finger, nor the mouse button that a finger presses.
    if ((_video && !_video->IsPlaying()) || WantsToSkip(Input::IsAnyKeyboardKeyHeld())) End(true);
}

void Intro::End(bool menu) {
    // `menu` is tested first, so a call without it does not use up the one ending.
    if (!menu || !BeginEnding()) return;
    if (_video && _video->IsPlaying()) _video->Stop();
    Scene::Load(SceneNames::MAIN_MENU);
}
