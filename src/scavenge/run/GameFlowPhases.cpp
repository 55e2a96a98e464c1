// The controller's phases: the preparation, the countdown, the end of the run and the hand-over of its result.
#include <algorithm>

#include <fmt/format.h>

#include "data/GlobalTools.h"
#include "data/SceneNames.h"
#include "data/cloud/AnalyticsFacade.h"
#include "data/items/Item.h"
#include "data/options/Settings.h"
#include "data/session/GameSessionData.h"
#include "data/sound/SoundManager.h"
#include "engine/animation/Tween.h"
#include "engine/core/Clock.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/text/DateText.h"
#include "kit/animation/bindings/zdTweenEventBinding.h"
#include "kit/animation/tweens/zdTweenComponentBase.h"
#include "scavenge/player/PlayerInteraction.h"
#include "scavenge/player/PlayerInventory.h"
#include "scavenge/player/PlayerMovement.h"
#include "scavenge/props/Announcer.h"
#include "scavenge/run/GameFlow.h"
#include "scavenge/run/Shelter.h"
#include "scavenge/run/ShelterInventory.h"
#include "scavenge/run/Watch.h"
#include "scavenge/tutorial/ScavengeTutorialDriver.h"
#include "scavenge/tutorial/TutorialGUI.h"
#include "scavenge/tutorial/TutorialHands.h"
#include "scavenge/widgets/CollectGUI.h"
#include "scavenge/widgets/Inventory.h"
#include "scavenge/widgets/Main.h"
#include "screens/loading/GUIHelper.h"
#include "screens/loading/Loading.h"
#include "screens/loading/Obscurer.h"
#include "screens/pause/PauseMenuControl.h"
#include "screens/pause/ResetGame.h"

using namespace engine;

namespace {

// The opening iris runs this long before StartPreGame's callback starts the next phase.
constexpr float IRIS_SECONDS = 1;
// RestartGameRoutine waits 1.35 seconds for a fade of this length, so the two have to be changed
// together.
constexpr float RESET_IRIS_SECONDS = 1.25f;
// FinalizeLevel waits this long between looks at whether the jump or the duck has finished.
constexpr float END_POLL_SECONDS = 0.05f;

// Null when there are no settings, so callers test it before they touch achievements or records.
Profile* PlayerProfile() {
    auto settings = Settings::Data();
    return settings ? &settings->PlayerProfile() : nullptr;
}

void Deactivate(const Component* component) {
    if (component) component->GetObject().SetActive(false);
}

/// Through the loader, or straight away in a scene that was started on its own.
void GoToScene(const std::string& name) {
    if (Loading::Loader()) {
        Loading::GoTo(name);
    } else {
        Log::Warning("No loader; {} is loaded at once", name);
        Scene::Load(name);
    }
}

// With `open` true the picture is revealed, with false it is closed. The caller may still set
// onEnd before the fade is started.
GUIHelper::CircleFade Iris(bool open, float seconds) {
    GUIHelper::CircleFade fade;
    fade.fadeIn = open;
    fade.time = seconds;
    return fade;
}

}  // namespace

// Without specific items to collect, `_itemsToCollect` stays empty as an optional, and
// ReportCollectedItem then ignores pickups. The list is filled before the widget is looked for, so
// a challenge can still be completed in a scene that has no widget to show it.
void GameFlow::OnFirstActivation() {
    if (!Setup().AreSpecificItemsToBeCollected()) return;
    _itemsToCollect = Setup().CollectItems();
    if (!_collectGUI) {
        Log::Warning("{} has no widget for the items to collect", Whereabouts(*this));
        return;
    }
    _collectGUI->GetObject().SetActive(true);
    StartRoutine(ProcessCollectGUI());
}

// Fills the widget without waiting in between, so ReportCollectedItem cannot erase from the list
// during the loop. After that it follows the run frame by frame and ends once EndLevel clears
// `_gameRunning`.
Routine GameFlow::ProcessCollectGUI() {
    for (const Ref<Item>& item : *_itemsToCollect) {
        if (item && _collectGUI) _collectGUI->AddItem(*item, true, false);
    }
    if (_collectGUI) _collectGUI->SetItemPosition(false);
    while (_preGame) co_await NextFrame();
    while (_gameRunning) {
        // ReportCollectedItem leaves the entry it struck off in `_grabItem`. Clearing it here
        // keeps the next frame from removing the same entry again.
        if (_grabItem && _collectGUI) {
            _collectGUI->RemoveItem(*_grabItem, true, true);
            _grabItem = nullptr;
        }
        co_await NextFrame();
    }
}

// Sets up the preparation behind the closed iris: movement is limited and interaction is off until
// StartGame lifts both. The next phase starts from the iris's onEnd, not from here.
void GameFlow::StartPreGame() {
    GlobalTools::DebugLog("StartPreGame");

    if (Watch* watch = GetWatch()) {
        for (zdTweenEventBinding* binding : watch->GetObject().FindAll<zdTweenEventBinding>()) {
            auto* tween = dynamic_cast<zdTweenComponentBase*>(binding->Tween.Get());
            // Only tweens with "Show" somewhere in their name are rebound to this controller's
            // LevelPreStart; the watch's other bindings keep their source. Source and event name
            // are set before Bind, which needs both.
            if (!tween || tween->TweenName().find("Show") == std::string::npos) continue;
            binding->EventSource = this;
            binding->StartEvent = "LevelPreStart";
            binding->Bind();
        }
    }
    if (_inventoryGUI) {
        // This handler is also what lets EnableInteraction get past its HasHandlers test, so the
        // inventory's appearance hangs on it.
        if (zdTweenPlayableBase* show = _inventoryGUI->Show())
            OnEnableInteraction.Add(show, &zdTweenPlayableBase::Play);
    }
    if (PauseMenuControl* pause = GetPauseMenuControl()) pause->SetCanPause(true);
    if (Shelter* shelter = GetShelter()) shelter->ShowRange(false);
    if (PlayerMovement* movement = GetPlayerMovement()) movement->EnableLimitedMove(true, true);
    if (PlayerInteraction* interaction = GetPlayerInteraction()) interaction->EnableInteraction(false, false, false);
    if (PlayerInventory* inventory = GetPlayerInventory()) inventory->Initialize();
    // Has to be true before AnnouncerInvoker starts, because that routine ends as soon as it finds
    // neither phase active.
    _preGame = true;

    GUIHelper::CircleFade opening = Iris(true, IRIS_SECONDS);
    opening.onEnd = [this] {
        // The tutorial gets only the event here, with no overlay, announcers or watch; its watch
        // is started later by StartGame. Other games go through StartHandTutorial.
        if (IsTutorial()) {
            RaiseLevelPreStart();
        } else {
            StartRoutine(StartHandTutorial());
        }
    };
    StartRoutine(GUIHelper::DoCircleFade(std::move(opening)));
}

// Having no handlers is not an error: the phase goes on and only the log tells of it.
void GameFlow::RaiseLevelPreStart() {
    if (!LevelPreStart.HasHandlers()) {
        Log::Message("LevelPreStart not called. No subscribers.");
        return;
    }
    Log::Message("LevelPreStart called");
    LevelPreStart.Raise();
}

// The overlay comes first, so the time spent reading it is not taken from the preparation: the
// watch starts ticking only when it has been hidden.
Routine GameFlow::StartHandTutorial() {
    co_await WaitForHideTutorials(false);
    RaiseLevelPreStart();
    StartRoutine(AnnouncerInvoker());
    StartTimer();
}

// The game type and the version are part of the key, so a new version or another type of game
// shows the overlay again.
std::string GameFlow::TutorialShownKey() const {
    return fmt::format("{0}.{1}.{2}", TUTORIAL_SHOWN_KEY, EnumName(Setup().GameType()), Settings::Version);
}

// `force` skips the check for an earlier showing but still records this one. When the overlay is
// missing, the routine returns before the key is written, so the showing remains due.
Routine GameFlow::WaitForHideTutorials(bool force) {
    auto& preferences = Service<Preferences>();
    const std::string key = TutorialShownKey();
    if (!force && preferences.Has(key)) co_return;
    if (!Hands) {
        Log::Warning("{} has no overlay of the controls", Whereabouts(*this));
        co_return;
    }
    // An overlay that is already up is not shown a second time, only waited for.
    if (!Hands->IsShow()) {
        if (PlayerMovement* movement = GetPlayerMovement()) movement->Block(true);
        Hands->Show();
    }
    while (Hands && Hands->IsShow()) co_await NextFrame();
    if (PlayerMovement* movement = GetPlayerMovement()) movement->Block(false);
    // The time is stored as the value, but the check above asks only whether the key exists.
    preferences.SetString(key, DateTimeText(Clock::LocalNow()));
    // At once, or a game that ends without a clean quit shows the card again before its next run.
    preferences.Save();
}

void GameFlow::StartTimer() {
    if (Watch* watch = GetWatch()) watch->StartTicking();
}

// Wakes every `_announcerInvokeTimeout` seconds, 20 by default, and starts at most one announcer
// each time. Announcers are tried in the order they were added, so earlier ones get the first
// roll.
Routine GameFlow::AnnouncerInvoker() {
    for (;;) {
        if (!_preGame && !_gameRunning) co_return;
        co_await Seconds(_announcerInvokeTimeout);
        // The run may have ended while it waited.
        if (!_preGame && !_gameRunning) co_return;

        // AddAnnouncer creates the list, so no list means that nobody has registered.
        if (!_announcers) co_return;
        bool canContinue = false;
        for (const Ref<Announcer>& announcer : *_announcers) {
            if (!announcer) continue;
            canContinue = canContinue || !announcer->Terminated() || !announcer->Running();
            if (announcer->Terminated() || announcer->Running()) continue;
            // The roll runs from 0 to 99. The default chance of 100 therefore takes the first idle
            // announcer, while 25 would give each idle one in turn a one in four chance until one
            // is started.
            if (Random::Int(0, 100) < _announcerInvokeChance) {
                announcer->Activate(true, {});
                break;
            }
        }
        if (!canContinue) co_return;
    }
}

// Adding the same announcer twice has no effect. The position in this list is the index that
// ActivateAnnouncer takes, so the order of registration matters to its callers.
void GameFlow::AddAnnouncer(Announcer& announcer) {
    if (!_announcers) _announcers.emplace();
    if (std::ranges::find(*_announcers, Ref<Announcer>(&announcer)) == _announcers->end()) {
        _announcers->emplace_back(&announcer);
    }
}

Item* GameFlow::ActivateAnnouncer(int index, bool activate, float customTime, std::string customItem) {
    if (!_announcers || index < 0 || index >= std::ssize(*_announcers)) return nullptr;
    Announcer* announcer = (*_announcers)[index].Get();
    if (!announcer) return nullptr;
    // A negative time leaves the announcer's own timeout as it is, while 0 does replace it. The
    // timeout is set before the activation so that it is in place when the announcer starts.
    if (customTime >= 0) announcer->SetTimeout(customTime);
    announcer->Activate(activate, std::move(customItem));
    return announcer->AnnouncedItem();
}

// Compares references to the item itself, not names, so two items with the same SurvivalName are
// reported separately.
bool GameFlow::WasReported(Item& item) const {
    return std::ranges::find(_reportedSpecialItems, Ref<Item>(&item)) != _reportedSpecialItems.end();
}

bool GameFlow::ReportSpecialItem(Item& item) {
    if (WasReported(item)) return false;
    _reportedSpecialItems.emplace_back(&item);
    return true;
}

// Gathers the candidates anew at each call, since items are picked up and reported during the run.
// With five special items, one inactive and two reported, two remain and the roll gives index 0 or
// 1.
Item* GameFlow::ChooseUnreportedSpecialItem() {
    _unreported.clear();
    for (const Ref<Object>& candidate : _specialLevelItems) {
        Item* item = candidate ? candidate->Find<Item>() : nullptr;
        if (!item || !candidate->IsActive() || WasReported(*item)) continue;
        // An item that is listed twice is entered once, or it would be twice as likely to be
        // chosen.
        if (std::ranges::find(_unreported, item) == _unreported.end()) _unreported.push_back(item);
    }
    return _unreported.empty() ? nullptr : _unreported[Random::Int(0, static_cast<int>(_unreported.size()))];
}

void GameFlow::StartGame() {
    GlobalTools::DebugLog("StartGame");
    if (auto sound = SoundManager::Instance()) sound->StartMusic();
    // Both flags change without a wait in between, so a routine such as AnnouncerInvoker, which
    // ends when neither is set, carries on from the preparation into the run.
    _gameRunning = true;
    _preGame = false;
    if (PlayerMovement* movement = GetPlayerMovement()) movement->EnableLimitedMove(false, true);
    if (PlayerInteraction* interaction = GetPlayerInteraction()) interaction->EnableInteraction(true, true, true);
    EnableInteraction();
    GlobalTools::PlaySound("Siren");

    // The tutorial's watch starts here because StartPreGame did not start it. The return also
    // skips the flash, the opening of the hatch and LevelStart.
    if (IsTutorial()) {
        StartTimer();
        return;
    }
    if (Shelter* shelter = GetShelter()) {
        shelter->Flash();
        shelter->OpenHatch(true, 3);
    }
    LevelStart.Raise();
}

// Raises the event once per showing: InventoryShown blocks a second call. If there are no handlers
// yet the flag stays unset, so a later call can still succeed.
void GameFlow::EnableInteraction() {
    PlayerInventory* inventory = GetPlayerInventory();
    if (!OnEnableInteraction.HasHandlers() || !inventory || inventory->InventoryShown()) return;
    OnEnableInteraction.Raise();
    inventory->SetInventoryShown(true);
}

// Matches by SurvivalName, so any copy of a wanted item counts. Each pickup strikes off one entry,
// so a name listed twice needs two pickups.
void GameFlow::ReportCollectedItem(const Item& item) {
    if (!_itemsToCollect || _itemsToCollect->empty()) return;
    auto match = std::ranges::find_if(*_itemsToCollect, [&item](const Ref<Item>& wanted) {
        return wanted && wanted->SurvivalName() == item.SurvivalName();
    });
    if (match == _itemsToCollect->end()) return;
    // The widget was filled with the listed items, so it is the listed one that is handed to it,
    // not the one picked up. It is copied before the erase, which invalidates `match`.
    _grabItem = *match;
    _itemsToCollect->erase(match);
    // The last thing taken by the hatch ends the run as walking up to the hatch with it would.
    if (_itemsToCollect->empty()) ProcessChallengeConditions();
}

// Ends a scavenge challenge only when the list exists, is empty and the player is near the
// shelter. It merely sets the flag that Terminated() reports; EndLevel is not called from here.
void GameFlow::ProcessChallengeConditions() {
    if (Setup().GameType() != EGameType::CHALLENGE_SCAVENGE || !Setup().AreSpecificItemsToBeCollected()) return;
    if (!_itemsToCollect || !_itemsToCollect->empty()) return;
    PlayerInteraction* interaction = GetPlayerInteraction();
    if (interaction && interaction->IsPlayerNearShelter()) _terminated = true;
}

void GameFlow::ReportNearShelter(bool near) {
    if (near) {
        NearShelter.Raise();
    } else {
        AwayFromShelter.Raise();
    }
}

// Clearing both flags stops the collecting widget's routine and the announcers' routine at their
// next look. Pausing is turned off first, so the end sequence cannot be interrupted from the menu.
void GameFlow::EndLevel() {
    GlobalTools::DebugLog("Game ended!");
    if (PauseMenuControl* pause = GetPauseMenuControl()) pause->SetCanPause(false);
    _gameRunning = false;
    _preGame = false;
    StartRoutine(FinalizeLevel());
}

// Plays the end of the run and then leaves the scene. Counted from LevelEnd, the white fade takes
// 2 seconds, LevelEnd2SecondsLater follows at 2.05, and the results are submitted and the scene
// changed at 6.55.
Routine GameFlow::FinalizeLevel() {
    PlayerMovement* movement = GetPlayerMovement();
    PlayerInteraction* interaction = GetPlayerInteraction();
    if (movement) movement->Block(true);
    if (interaction) interaction->EnableInteraction(false, false, false);
    if (Shelter* shelter = GetShelter()) shelter->ShowRange(false);

    // Read once: the jump itself moves the player, and the answer must not change under it.
    const bool near = interaction && interaction->IsPlayerNearShelter();
    _nearShelterAtEnd = near;
    const bool tutorial = IsTutorial();
    Profile* profile = PlayerProfile();
    const char* cameraTag = Tags::SECONDARY_CAM1;
    SCamParams move = _shelterJumpCamParams;
    // `near` can be true only if there is an interaction, so the branch uses the pointer without a
    // further test. The other branch has to test it.
    if (near) {
        interaction->JumpToShelter();
        if (!tutorial && profile) {
            profile->UnlockAchievement(Tags::ACH_MADE_IT);
            if (Session().Character() == ECharacter::MOM) profile->UnlockAchievement(Tags::ACH_VERADINE);
        }
    } else {
        if (interaction) interaction->DuckAndCover();
        if (!tutorial && profile) profile->UnlockAchievement(Tags::ACH_NOT_MADE_IT);
        cameraTag = Tags::SECONDARY_CAM2;
        move = _duckCamParams;
    }

    SwitchToEndCamera(cameraTag, move);

    Deactivate(_inventoryGUI.Get());
    Deactivate(GetWatch());
    Deactivate(_tutorialGUI.Get());
    Deactivate(_main.Get());
    if (_alert) _alert->GetObject().SetActive(false);
    if (movement) movement->EnableGameCameraController(false);

    while (interaction && !interaction->EndInteractionDone()) {
        co_await Seconds(END_POLL_SECONDS);
        // Looked up again after each wait, because the component may be gone by then. Null ends
        // the loop, so a lost player cannot hold up the ending.
        interaction = GetPlayerInteraction();
    }

    if (Shelter* shelter = GetShelter()) shelter->OpenHatch(false, 2);
    GUIHelper::SetObscurer(_obscurer);
    StartRoutine(GUIHelper::TweenObscurerColorCubic({255, 255, 255, 0}, {255, 255, 255, 255}, 2));
    LevelEnd.Raise();
    if (!tutorial) GlobalTools::PlaySound("Bomb");

    // Slightly longer than the 2 second fade to white, so the fade to black starts from a full
    // white screen.
    co_await Seconds(2.05f);
    StartRoutine(GUIHelper::TweenObscurerColorCubic({255, 255, 255, 255}, {0, 0, 0, 255}, 3));
    LevelEnd2SecondsLater.Raise();

    // The fade to black takes 3 seconds of this, which leaves the screen black for about 1.5
    // seconds before the scene changes.
    co_await Seconds(4.5f);
    // Has to come before the scene change, since the results are read from components of this
    // scene.
    SubmitResults();
    GoToScene(NEXT_SCENE);
}

// Uses the first child of the tagged rig. If there is none, it returns before anything is
// switched, so the main camera keeps the picture.
void GameFlow::SwitchToEndCamera(const char* rigTag, const SCamParams& move) {
    const Object* rig = Scene::FindTagged(rigTag);
    Object* endCamera = rig && !rig->Children().empty() ? rig->Children().front() : nullptr;
    if (!endCamera) {
        Log::Warning("No end camera under {}", rigTag);
        return;
    }
    // Fetched before the end camera is switched on, so that the camera turned off below is the one
    // that was showing the run.
    Camera* mainCamera = Camera::Main();
    endCamera->SetActive(true);
    // An ease name that is not known falls back to InOutQuad.
    Tween::MoveBy(*endCamera, move.Relocation(),
                  {.seconds = move.Time(), .ease = EaseNamed(move.EaseType()).value_or(Ease::InOutQuad)});
    if (mainCamera) mainCamera->GetObject().SetActive(false);
}

void GameFlow::SubmitResults() {
    PlayerInteraction* interaction = GetPlayerInteraction();
    // Uses the answer FinalizeLevel stored before the jump; the player's present position counts
    // only if none was stored.
    const bool near = _nearShelterAtEnd.value_or(interaction && interaction->IsPlayerNearShelter());
    Session().SetGotToBunker(near);
    Session().SetAlive(near);

    const char* record = Tags::RECORD_PERISHED_SCAVENGE;
    if (near) {
        // What the player still carries is dropped before the shelter's items are read below, so
        // the order of these steps matters to the count.
        if (PlayerInventory* inventory = GetPlayerInventory()) inventory->DropEverythingToBunker(false);
        record = Tags::RECORD_SURVIVED_SCAVENGE;
    }

    std::vector<std::string> collected;
    if (ShelterInventory* shelter = GetShelterInventory()) {
        for (const Ref<Item>& item : shelter->GetItems()) collected.push_back(item ? item->SurvivalName() : "");
    } else {
        Log::Warning("{} has no shelter inventory", Scene::Name());
    }
    // Family members are items too: whoever came down counts with the supplies.
    const int count = static_cast<int>(collected.size());

    if (Profile* profile = PlayerProfile()) {
        profile->AddRecord(record, 1);
        profile->AddRecord(Tags::RECORD_TOTAL_ITEMS_COLLECTED, count);
        // Only a better result is written and reported: with a record of 12, a run of 12 changes
        // nothing and a run of 13 does both.
        if (profile->GetRecord<int>(Tags::RECORD_MOST_ITEMS_COLLECTED) < count) {
            profile->SetRecord(Tags::RECORD_MOST_ITEMS_COLLECTED, count);
            profile->ReportScore(Tags::RECORD_MOST_ITEMS_COLLECTED, count);
        }
    }
    AnalyticsFacade::CustomEvent(Tags::RECORD_ITEMS_COLLECTED, {{"value", count}});
    // The names are moved out here, so `collected` must not be used afterwards; the count was
    // taken earlier.
    Session().SetCollectedItems(std::move(collected));
    for (const Ref<Item>& item : _reportedSpecialItems) {
        if (item) Session().ReportedItems().push_back(item->SurvivalName());
    }
}

void GameFlow::RestartGame() {
    const GameSetup& setup = Setup();
    if (!setup.IsScavengeGame()) return;
    std::optional<std::string> scene = setup.GetRandomScavengeLevelName();
    // A challenge has one house, named by the bare stem.
    if (!scene && setup.GameType() == EGameType::CHALLENGE_SCAVENGE && !setup.ForcedLevelStem().empty()) {
        scene = setup.ForcedLevelStem();
    }
    if (!scene) {
        Log::Warning("The setup names no house to restart in");
        return;
    }
    StartRoutine(RestartGameRoutine(*scene));
}

// Takes the name by value, because the routine is still running after RestartGame's local string
// is gone.
Routine GameFlow::RestartGameRoutine(std::string sceneName) {
    StartRoutine(GUIHelper::DoCircleFade(Iris(false, RESET_IRIS_SECONDS)));
    // Outlasts the 1.25 second iris, so the scene changes behind a closed picture.
    co_await Seconds(1.35f);
    GoToScene(sceneName);
}

// A scene without the driver, or a driver that answers false, gets the full restart of the level.
void GameFlow::Restart(bool /*value*/) {
    // What the drill's players want again is its practice against the watch, not its first ring.
    if (auto* drill = GetObject().Find<ScavengeTutorialDriver>(); drill && drill->StartPracticeAgain()) return;
    ResetGame::RestartLevel();
}

void GameFlow::ExitGame(bool fullExit) {
    if (auto sound = SoundManager::Instance()) sound->StopSFX();
    if (fullExit) {
        World::RequestQuit();
    } else {
        GoToScene(SceneNames::MAIN_MENU);
    }
}

// Raises its event as soon as the iris starts to close, not when it has closed.
void GameFlow::DoTutorialResetStart() {
    StartRoutine(GUIHelper::DoCircleFade(Iris(false, RESET_IRIS_SECONDS)));
    TutorialResetStart.Raise();
}

void GameFlow::DoTutorialResetEnd() {
    // The watch is reset before the iris begins to open, while DoTutorialResetStart's closed
    // picture still hides the change.
    if (Watch* watch = GetWatch()) watch->Reset();
    StartRoutine(GUIHelper::DoCircleFade(Iris(true, RESET_IRIS_SECONDS)));
    TutorialResetEnd.Raise();
}

// `talk` decides whether the voice events accompany the text. Hiding ignores `text` and leaves the
// last one in `_gmanText`.
void GameFlow::EnableGmanText(bool enable, bool talk, std::string text) {
    if (enable) {
        if (talk) StartGmanTalk.Raise();
        ShowGmanText.Raise();
        _gmanText = std::move(text);
    } else {
        if (talk) StopGmanTalk.Raise();
        HideGmanText.Raise();
    }
}

void GameFlow::EnableGmanChar(bool enable) {
    if (enable) {
        ShowGman.Raise();
    } else {
        HideGman.Raise();
    }
}

void GameFlow::ShowGoal(bool show, std::string text) {
    if (show) {
        ShowGoalText.Raise();
        _goalText = std::move(text);
    } else {
        HideGoalText.Raise();
    }
}

// A scene without a pause menu counts as not paused.
bool GameFlow::Paused() {
    PauseMenuControl* pause = GetPauseMenuControl();
    return pause && pause->Paused();
}
