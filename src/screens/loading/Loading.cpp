/*
 * Runs a scene change as a chain of coroutines on an object that survives scene loads. GoToLoading
 * either loads the next scene directly or opens the loading scene and goes on to LoadNextLevel,
 * which starts a background load and polls it. A held load passes through CheckHeldLoad at each
 * poll until _ready is set, after the iris has closed or by a tap, and a later poll releases it.
 * The flags and _loadingProcess belong to the latest load.
 */
#include "screens/loading/Loading.h"

#include <algorithm>

#include "data/Singleton.h"
#include "data/sound/SoundManager.h"
#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "kit/animation/bindings/zdEventBinding.h"
#include "kit/core/zdControl.h"
#include "screens/loading/CircleFader.h"
#include "screens/loading/CompactLoading.h"

using namespace engine;

namespace {

// Seconds.
constexpr float COMPACT_PANEL_TIME = 0.1f;
constexpr float MUSIC_FADE_TIME = 1.5f;
constexpr float WAIT_WITHOUT_IRIS = 1.15f;
constexpr float WAIT_AFTER_OPENING = 0.75f;

zdControl* TaggedControl(std::string_view tag) {
    const Object* object = Scene::FindTagged(tag);
    zdControl* control = object ? object->Find<zdControl>() : nullptr;
    if (!control) Log::Error("The loading scene has no control tagged \"{}\"", tag);
    return control;
}

}  // namespace

void Loading::Describe(TypeBuilder<Loading>& type) {
    type.Field("_loadLevels", &Loading::_loadLevels)
        .Field("_nextLevelName", &Loading::_nextLevelName)
        .Field("_loadingLevelName", &Loading::_loadingLevelName)
        .Field("_autoLoad", &Loading::_autoLoad)
        .Field("_waitForFadeOut", &Loading::_waitForFadeOut)
        .Field("_loadingDelay", &Loading::_loadingDelay)
        .Field("_loadingProgressTimeout", &Loading::_loadingProgressTimeout)
        .Property("NextLevelName", &Loading::NextLevelName, &Loading::SetNextLevelName)
        .Property("LoadingLevelName", &Loading::LoadingLevelName, &Loading::SetLoadingLevelName)
        .Property("AutoLoad", &Loading::AutoLoad, &Loading::SetAutoLoad)
        .Method("GoToLoading", &Loading::GoToLoading)
        .Method("StartLoadingNextLevel", &Loading::StartLoadingNextLevel)
        .Method("SignalReady", &Loading::SignalReady)
        .Method("CompleteLoadingNextLevel", &Loading::CompleteLoadingNextLevel)
        .Event("OnLoadReady", &Loading::OnLoadReady)
        .Event("OnLoadDone", &Loading::OnLoadDone);
}

Ref<Loading> Loading::Loader() {
    return Singleton<Loading>::Get();
}

// Needs a loader to exist already. The name has to be set first, because GoToLoading does nothing
// while it is empty.
void Loading::GoTo(std::string levelName, bool skipLoadingLevel) {
    Loader()->SetNextLevelName(std::move(levelName));
    Loader()->GoToLoading(skipLoadingLevel);
}

void Loading::OnCreated() {
    Singleton<Loading>::Set(this);
    GetObject().KeepAcrossScenes();
}

void Loading::SetLoadingLevelName(const std::string& name) {
    _loadingLevelName = std::ranges::find(_loadLevels, name) != _loadLevels.end() ? name : "";
}

void Loading::GoToLoading(bool skipLoadingLevel) {
    // A start time that has not yet been reported is kept, so a repeated call does not shorten the
    // measured time.
    if (!_loadingSince) _loadingSince = std::chrono::steady_clock::now();
    if (_nextLevelName.empty()) return;
    StartRoutine(skipLoadingLevel || _loadingLevelName.empty() ? SkipLoadingLevel() : LoadLoadingLevel());
}

void Loading::CompleteLoadingNextLevel() {
    if (_loadingProcess) _loadingProcess->held = false;
}

Routine Loading::LoadLoadingLevel() {
    Scene::Load(_loadingLevelName);
    co_await NextFrame();
    StartLoadingNextLevel();
}

Routine Loading::SkipLoadingLevel() {
    if (CompactLoading::I()) CompactLoading::I()->Use();
    // Gives the panel some frames on screen before the load begins.
    co_await Seconds(COMPACT_PANEL_TIME);
    Scene::Load(_nextLevelName);
    ReportLoadTime();
}

Routine Loading::LoadNextLevel() {
    // A scene that opens and leaves again at once starts the next change before this one has noticed its own end.
    const auto load = _loadingProcess = Scene::LoadInBackground(_nextLevelName);
    // Clears what the previous load left behind; an old _ready would release this one at its first
    // poll.
    _ready = _signalledReady = _onLoadDoneInvoke = false;
    load->held = !_autoLoad;
    co_await Seconds(_loadingDelay);

    while (!load->done) {
        co_await Seconds(_loadingProgressTimeout);
        if (_autoLoad || load->done) continue;
        co_await CheckHeldLoad();
    }

    Assets::FreeUnused();
    // A load that waits for a tap raises the event twice: in CheckHeldLoad once it is read, and
    // here once it has opened. One that waits for the iris raises it there alone, and one that
    // opens by itself here alone. The name comes from the load, as _nextLevelName may have
    // changed.
    if (_autoLoad || !_waitForFadeOut) {
        OnLoadDone.Raise(load->name, 1, !load->failed);
        co_await Seconds(WAIT_AFTER_OPENING);
    }
    // If another load has taken over during the waits, the flags and the handle are now its own
    // and must be left alone.
    if (_loadingProcess != load) co_return;
    _ready = _signalledReady = _onLoadDoneInvoke = false;
    _loadingProcess = nullptr;
    ReportLoadTime();
}

// One poll of a held load. Once _ready is set, the load is released; until then, nothing happens
// before it has been read, and _signalledReady keeps the announcement from being repeated.
Routine Loading::CheckHeldLoad() {
    if (_ready) {
        CompleteLoadingNextLevel();
        co_return;
    }
    if (_signalledReady || _loadingProcess->progress < SceneLoad::READY) co_return;

    // LoadingSetup closes the iris in answer to this event, so it has to come before the wait for
    // the iris. The exchange lets it through once, though several polls may reach this line.
    if (!std::exchange(_onLoadDoneInvoke, true)) OnLoadDone.Raise(_nextLevelName, 1, true);
    if (_waitForFadeOut) {
        co_await WaitForFadeOut();
    } else {
        InvokeWaitingForSignal(_loadingProcess->progress, true);
        _signalledReady = true;
    }
}

Routine Loading::WaitForFadeOut() {
    const bool hasIris = _circleFader && _circleFader->GetObject().IsActiveInScene();
    // Still closing: this wait adds to the one in LoadNextLevel, so with the default 0.25 s the
    // iris is looked at about every half second.
    if (hasIris && !_circleFader->IsFadeOut()) {
        co_await Seconds(_loadingProgressTimeout);
        co_return;
    }
    if (const Ref<SoundManager> sound = SoundManager::Instance())
        sound->CrossOut(MUSIC_FADE_TIME, sound->MusicSource());
    if (!hasIris) {
        co_await Seconds(WAIT_WITHOUT_IRIS);
    }
    // The release itself follows at the next poll. Setting _ready also keeps the music from being
    // faded out again.
    _ready = _signalledReady = true;
}

// Swaps the progress control for the ready control and points its binding at SignalReady.
void Loading::InvokeWaitingForSignal(float progress, bool complete) {
    OnLoadReady.Raise(_nextLevelName, progress, complete);
    if (zdControl* process = TaggedControl("LoadingProcess")) process->SetIsVisible(false);

    zdControl* ready = TaggedControl("LoadingReady");
    zdEventBinding* binding = ready ? ready->GetObject().Find<zdEventBinding>() : nullptr;
    if (ready) ready->SetIsVisible(true);
    if (binding) {
        binding->DataTarget = {this, "SignalReady"};
        binding->Bind();
    }
    if (binding && binding->IsBound()) return;
    if (ready) Log::Error("The \"LoadingReady\" control has no binding that a tap would set off");
    // With nothing to tap, the load would be held for good, so it is signalled from here.
    SignalReady();
}

void Loading::ReportLoadTime() {
    const auto now = std::chrono::steady_clock::now();
    // Taking the start time out lets the next change record its own. A load started without
    // GoToLoading has none and reports 0.
    const auto elapsed = now - std::exchange(_loadingSince, std::nullopt).value_or(now);
    Log::Message("Loading time: {}", elapsed / std::chrono::milliseconds(1));
}
