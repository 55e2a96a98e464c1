// Carries out the scene changes of the game, one at a time, and lasts through all of them. A caller names the next
// scene and calls GoToLoading; the scene is then loaded behind the loading screen, or at once behind a small panel.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/cloud/InvokeSocialPlatformLogin.h"
#include "engine/scene/Component.h"

namespace engine {
struct SceneLoad;
}

class CircleFader;

class Loading : public engine::Component, public ISceneLoader {
public:
    /// The scene's name, the progress from 0 to 1, and whether it is complete.
    using ReportLoading = engine::Event<const std::string&, float, bool>;

    static void Describe(engine::TypeBuilder<Loading>& type);

    /// The latest that was created.
    static engine::Ref<Loading> Loader();
    /// Names the next scene to the loader and starts the change.
    static void GoTo(std::string levelName, bool skipLoadingLevel = false);

    /// A held load waits for the player's tap.
    ReportLoading OnLoadReady;
    /// The scene has been read or, when it opens by itself or on a tap, has opened.
    ReportLoading OnLoadDone;

    void OnCreated() override;

    const std::string& NextLevelName() const override { return _nextLevelName; }
    void SetNextLevelName(std::string name) { _nextLevelName = std::move(name); }

    const std::string& LoadingLevelName() const { return _loadingLevelName; }
    /// A name that is not among `_loadLevels` leaves none, and every later change then skips the loading screen.
    void SetLoadingLevelName(const std::string& name);

    bool AutoLoad() const { return _autoLoad; }
    void SetAutoLoad(bool on) { _autoLoad = on; }

    engine::Ref<CircleFader> GetCircleFader() const { return _circleFader; }
    void SetCircleFader(engine::Ref<CircleFader> fader) { _circleFader = fader; }

    void GoToLoading(bool skipLoadingLevel);
    /// Loads the next scene in the background of the present one.
    void StartLoadingNextLevel() { StartRoutine(LoadNextLevel()); }
    /// Lets a held load open at the next poll.
    void SignalReady() { _ready = true; }
    /// Lets it open now.
    void CompleteLoadingNextLevel();

private:
    engine::Routine LoadLoadingLevel();
    engine::Routine SkipLoadingLevel();
    engine::Routine LoadNextLevel();
    engine::Routine CheckHeldLoad();
    engine::Routine WaitForFadeOut();
    void InvokeWaitingForSignal(float progress, bool complete);
    void ReportLoadTime();

    std::vector<std::string> _loadLevels;
    std::string _nextLevelName;
    std::string _loadingLevelName = "loading";
    /// Open the scene as soon as it is loaded.
    bool _autoLoad = true;
    /// Otherwise: open it when the loading screen's iris has closed, rather than on a tap.
    bool _waitForFadeOut = true;
    float _loadingDelay = 1;                // seconds before the first poll
    float _loadingProgressTimeout = 0.25f;  // seconds between polls

    std::shared_ptr<engine::SceneLoad> _loadingProcess;
    bool _ready = false;
    bool _signalledReady = false;
    bool _onLoadDoneInvoke = false;
    engine::Ref<CircleFader> _circleFader;
    std::optional<std::chrono::steady_clock::time_point> _loadingSince;
};
