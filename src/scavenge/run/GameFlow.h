// The controller of the minute in the house. It places the player and the items, runs the phases (preparation,
// countdown, the jump or the duck and cover) and hands the result to the session before the shelter scene is loaded.
// Its events are the moments of the run; the scene's tweens and bindings name them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/IDestroyable.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class Announcer;
class CollectGUI;
class GameSessionData;
class GameSetup;
class Inventory;
class Item;
class Main;
class Obscurer;
class PauseMenuControl;
class PlayerInteraction;
class PlayerInventory;
class PlayerMovement;
class ScavengePlayer;
class Shelter;
class ShelterInventory;
class TutorialGUI;
class TutorialHands;
class Watch;
class zdControl;
struct zdMouseEventArgs;

/// How an end camera moves, relative to where it starts.
struct SCamParams {
    static void Describe(engine::TypeBuilder<SCamParams>& type);

    engine::Vec3 _relocation{0};
    float _time = 0;
    std::string _easeType;

    engine::Vec3 Relocation() const { return _relocation; }
    void SetRelocation(engine::Vec3 value) { _relocation = value; }
    float Time() const { return _time; }
    void SetTime(float value) { _time = value; }
    const std::string& EaseType() const { return _easeType; }
    void SetEaseType(std::string value) { _easeType = std::move(value); }
};

class GameFlow : public engine::Component, public IDestroyable {
public:
    using LevelReport = engine::Event<>;
    using InteractionReport = engine::Event<>;

    /// The overlay that explains the controls is shown once for each game type and version.
    static constexpr char TUTORIAL_SHOWN_KEY[] = "WasTutorialShow";
    static constexpr char NEXT_SCENE[] = "level_survival";

    static void Describe(engine::TypeBuilder<GameFlow>& type);

    LevelReport LevelEnd;
    LevelReport LevelEnd2SecondsLater;
    LevelReport LevelStart;
    LevelReport LevelPreStart;
    LevelReport TutorialResetStart;
    LevelReport TutorialResetEnd;
    LevelReport ShowGman;
    LevelReport HideGman;
    LevelReport StartGmanTalk;
    LevelReport StopGmanTalk;
    LevelReport ShowGmanText;
    LevelReport HideGmanText;
    LevelReport OnEnableInteraction;
    LevelReport ShowGoalText;
    LevelReport HideGoalText;
    InteractionReport NearShelter;
    InteractionReport AwayFromShelter;

    void OnCreated() override;
    void OnFirstActivation() override;
    void OnAppFocus(bool focused) override;
    void OnAppPause(bool paused) override;
    void OnDestroyed() override;

    // Looked up again whenever the one remembered is gone.
    Watch* GetWatch();
    Watch* TheWatch() { return GetWatch(); }
    Shelter* GetShelter();
    ShelterInventory* GetShelterInventory();
    /// None while the scene has no player.
    ScavengePlayer* GetScavengePlayer();
    PauseMenuControl* GetPauseMenuControl();
    PlayerMovement* GetPlayerMovement();
    PlayerInteraction* GetPlayerInteraction();
    PlayerInventory* GetPlayerInventory();

    bool GameRunning() const { return _gameRunning; }
    bool Terminated() const { return _terminated; }
    bool PreGame() const { return _preGame; }
    bool ForcedHouse() const { return _forcedHouse; }
    const std::vector<engine::Ref<engine::Object>>& SpecialLevelItems() const { return _specialLevelItems; }
    const std::vector<engine::Ref<Item>>& ReportedSpecialItems() const { return _reportedSpecialItems; }
    const std::string& GmanText() const { return _gmanText; }
    const std::string& GoalText() const { return _goalText; }
    engine::Object* TutorialGUITemplate() const;
    /// The challenge's items that are still to be picked up; none outside a challenge.
    const std::optional<std::vector<engine::Ref<Item>>>& ItemsToCollect() const { return _itemsToCollect; }

    /// The scene binds these to the tap surface.
    void InvokeInteraction();
    void InvokeInteractionByControl(zdControl& control, zdMouseEventArgs& mouseEvent);

    void InitializeNewLevel(engine::Ref<engine::Object> playerTemplate, bool spawnItems);

    // The phases.
    void StartPreGame();
    engine::Routine StartHandTutorial();
    engine::Routine WaitForHideTutorials(bool force);
    void StartTimer();
    void StartGame();
    void EnableInteraction();

    void AddAnnouncer(Announcer& announcer);
    /// The item it announces, or none for an index out of range.
    Item* ActivateAnnouncer(int index, bool activate, float customTime, std::string customItem);
    /// False when that very item was reported before.
    bool ReportSpecialItem(Item& item);
    /// At random, one of the special items still in the house that has not been reported; null when none is left.
    Item* ChooseUnreportedSpecialItem();
    void ReportCollectedItem(const Item& item);
    void Terminate() { _terminated = true; }
    void ReportNearShelter(bool near);

    void EndLevel();
    engine::Routine FinalizeLevel();

    // Leaving.
    void RestartGame();
    void Restart(bool value);
    void ExitGame(bool fullExit);
    void FullExitGame() { ExitGame(true); }

    // The tutorial's room, radio voice and goal line.
    void DoTutorialResetStart();
    void DoTutorialResetEnd();
    void EnableGmanText(bool enable, bool talk, std::string text);
    void EnableGmanChar(bool enable);
    void ShowGoal(bool show, std::string text);

    bool Paused();
    bool IsTutorial() const;

private:
    bool WasReported(Item& item) const;
    static GameSessionData& Session();
    /// The one that the menu chose; a blank one in a scene started on its own.
    static const GameSetup& Setup();

    void GenerateLevel();
    engine::Routine Initialize();
    engine::Routine ProcessCollectGUI();
    engine::Routine AnnouncerInvoker();
    engine::Routine RestartGameRoutine(std::string sceneName);
    /// Hands the picture to the end camera under the rig of that tag, which then moves as `move` says.
    static void SwitchToEndCamera(const char* rigTag, const SCamParams& move);
    void ProcessChallengeConditions();
    void RaiseLevelPreStart();
    void SubmitResults();
    void HandleFocusLoss();
    std::string TutorialShownKey() const;

    engine::Ref<Inventory> _inventoryGUI;
    float _announcerInvokeTimeout = 20;
    int _announcerInvokeChance = 100;
    SCamParams _shelterJumpCamParams;
    SCamParams _duckCamParams;
    engine::Ref<TutorialGUI> _tutorialGUI;
    engine::Ref<CollectGUI> _collectGUI;
    engine::Ref<Main> _main;
    engine::Ref<engine::Transform> _alert;
    engine::Ref<Obscurer> _obscurer;
    std::vector<engine::Ref<engine::Object>> _specialLevelItems;
    std::vector<engine::Ref<Item>> _reportedSpecialItems;
    std::vector<Item*> _unreported;  // kept between choices, which then allocate nothing
    std::optional<std::vector<engine::Ref<Announcer>>> _announcers;
    std::optional<std::vector<engine::Ref<Item>>> _itemsToCollect;
    bool _gameRunning = false;
    bool _gameFocused = true;
    bool _preGame = false;
    bool _forcedHouse = true;
    bool _terminated = false;
    std::string _gmanText;
    std::string _goalText;
    engine::Ref<Item> _grabItem;
    engine::Ref<PauseMenuControl> _pauseMenuControl;
    engine::Ref<Watch> _watch;
    engine::Ref<ShelterInventory> _shelterInventory;
    engine::Ref<TutorialHands> Hands;
    engine::Ref<ScavengePlayer> _scavengePlayer;
    engine::Ref<Shelter> _shelter;
    /// Whether the player stood at the hatch when the watch rang; the end sequence moves it, so it is read once.
    std::optional<bool> _nearShelterAtEnd;
};
