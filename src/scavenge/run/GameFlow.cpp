// The controller's set-up: the house, the player, the items, and what the rest of the run asks of it.
#include "scavenge/run/GameFlow.h"

#include <map>

#include "data/GlobalTools.h"
#include "data/items/Item.h"
#include "data/session/GameSessionData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "kit/animation/bindings/zdTweenEventBinding.h"
#include "kit/core/zdControl.h"
#include "kit/core/zdEventArgs.h"
#include "scavenge/player/PlayerInteraction.h"
#include "scavenge/player/PlayerInventory.h"
#include "scavenge/player/PlayerMovement.h"
#include "scavenge/player/ScavengePlayer.h"
#include "scavenge/props/Announcer.h"
#include "scavenge/run/HouseGenerator.h"
#include "scavenge/run/Shelter.h"
#include "scavenge/run/ShelterInventory.h"
#include "scavenge/run/Spawner.h"
#include "scavenge/run/Watch.h"
#include "scavenge/tutorial/ScavengeTutorialDriver.h"
#include "scavenge/tutorial/TutorialGUI.h"
#include "scavenge/tutorial/TutorialHands.h"
#include "scavenge/widgets/CollectGUI.h"
#include "scavenge/widgets/Inventory.h"
#include "scavenge/widgets/Main.h"
#include "screens/loading/Obscurer.h"
#include "screens/pause/PauseMenuControl.h"

using namespace engine;

namespace {

// Both names are tags, not object names: the points are found by FindTagged and FindAllTagged.
constexpr char PLAYER_SPAWN_POINT[] = "PlayerSpawnPoint";
constexpr char ITEM_SPAWN_POINT[] = "SpawnPoint";

}  // namespace

// The instance is dereferenced unchecked, so the session data must exist before a GameFlow is
// created.
GameSessionData& GameFlow::Session() {
    return *GameSessionData::Instance();
}

// Callers get a setup even when the session has none. Code that must tell the two apart asks
// Session().Setup() instead, as InitializeNewLevel does.
const GameSetup& GameFlow::Setup() {
    return Session().SetupOrBlank();
}

void SCamParams::Describe(TypeBuilder<SCamParams>& type) {
    type.Field("_relocation", &SCamParams::_relocation)
        .Field("_time", &SCamParams::_time)
        .Field("_easeType", &SCamParams::_easeType);
}

// The names given here are looked up as text. Initialize, for one, binds the watch's tween to
// "LevelPreStart", so renaming that event here alone would break the tie.
void GameFlow::Describe(TypeBuilder<GameFlow>& type) {
    type.Field("_inventoryGUI", &GameFlow::_inventoryGUI)
        .Field("_announcerInvokeTimeout", &GameFlow::_announcerInvokeTimeout)
        .Field("_announcerInvokeChance", &GameFlow::_announcerInvokeChance)
        .Field("_shelterJumpCamParams", &GameFlow::_shelterJumpCamParams)
        .Field("_duckCamParams", &GameFlow::_duckCamParams)
        .Field("_tutorialGUI", &GameFlow::_tutorialGUI)
        .Field("_collectGUI", &GameFlow::_collectGUI)
        .Field("_main", &GameFlow::_main)
        .Field("_alert", &GameFlow::_alert)
        .Field("_obscurer", &GameFlow::_obscurer)
        .Field("_pauseMenuControl", &GameFlow::_pauseMenuControl)
        .Field("_watch", &GameFlow::_watch)
        .Field("_shelterInventory", &GameFlow::_shelterInventory)
        .Field("Hands", &GameFlow::Hands)
        .Event("LevelEnd", &GameFlow::LevelEnd)
        .Event("LevelEnd2SecondsLater", &GameFlow::LevelEnd2SecondsLater)
        .Event("LevelStart", &GameFlow::LevelStart)
        .Event("LevelPreStart", &GameFlow::LevelPreStart)
        .Event("TutorialResetStart", &GameFlow::TutorialResetStart)
        .Event("TutorialResetEnd", &GameFlow::TutorialResetEnd)
        .Event("ShowGman", &GameFlow::ShowGman)
        .Event("HideGman", &GameFlow::HideGman)
        .Event("StartGmanTalk", &GameFlow::StartGmanTalk)
        .Event("StopGmanTalk", &GameFlow::StopGmanTalk)
        .Event("ShowGmanText", &GameFlow::ShowGmanText)
        .Event("HideGmanText", &GameFlow::HideGmanText)
        .Event("OnEnableInteraction", &GameFlow::OnEnableInteraction)
        .Event("ShowGoalText", &GameFlow::ShowGoalText)
        .Event("HideGoalText", &GameFlow::HideGoalText)
        .Event("NearShelter", &GameFlow::NearShelter)
        .Event("AwayFromShelter", &GameFlow::AwayFromShelter)
        .Property("GameRunning", &GameFlow::GameRunning)
        .Property("Terminated", &GameFlow::Terminated)
        .Property("ForcedHouse", &GameFlow::ForcedHouse)
        .Property("GmanText", &GameFlow::GmanText)
        .Property("GoalText", &GameFlow::GoalText)
        .Method("InvokeInteraction", &GameFlow::InvokeInteraction)
        .Method("InvokeInteractionByControl", &GameFlow::InvokeInteractionByControl)
        .Method("Terminate", &GameFlow::Terminate)
        .Method("RestartGame", &GameFlow::RestartGame)
        .Method("Restart", &GameFlow::Restart)
        .Method("ExitGame", &GameFlow::ExitGame)
        .Method("FullExitGame", &GameFlow::FullExitGame);
}

// Settles which widgets this kind of game needs before the level is made. Those it does not need
// are destroyed, not hidden, so their references have to be checked before use from here on.
void GameFlow::OnCreated() {
    Session().SetCurrentGameStage(ECurrentGameStage::SCAVENGE);

    if (Setup().AreSpecificItemsToBeCollected()) {
        if (_collectGUI) _collectGUI->GetObject().SetActive(true);
    } else if (_collectGUI) {
        _collectGUI->GetObject().Destroy();
    }

    if (IsTutorial()) {
        // The driver is added only in a tutorial and is given this controller at once. Other games
        // drop the tutorial's widget instead.
        GetObject().Add<ScavengeTutorialDriver>().SetGameFlow(this);
    } else if (_tutorialGUI) {
        _tutorialGUI->GetObject().Destroy();
    }

    GenerateLevel();
    NearShelter.Add(this, &GameFlow::ProcessChallengeConditions);
}

void GameFlow::OnDestroyed() {
    onDestroy.Raise();
}

bool GameFlow::IsTutorial() const {
    return Setup().GameType() == EGameType::TUTORIAL;
}

// Collects the special items, settles the house and leaves the rest to the Initialize routine,
// which may need several frames.
void GameFlow::GenerateLevel() {
    _specialLevelItems.clear();
    for (const Ref<Item>& item : Setup().LevelItems()) {
        // The list holds the items' objects, not the Item components, so an announcer that
        // searches it has to find the Item on each.
        if (item && item->SpecialItem()) _specialLevelItems.emplace_back(&item->GetObject());
    }
    // Room for each special item to be reported once, taken now and not during the run.
    _reportedSpecialItems.reserve(_specialLevelItems.size());
    _unreported.reserve(_specialLevelItems.size());

    // The game builds no houses: the house is part of the scene, or the level data's ready-made one.
    auto* generator = GetObject().Find<HouseGenerator>();
    // Only a level without flow data comes here. Its ready-made house is copied in if there is
    // one, and the generator is removed either way.
    if (generator && generator->IsSwitchedOn() && !Setup().LevelData().FlowData()) {
        if (Ref<Object> house = Setup().LevelData().HousePrefab()) house->Copy();
        generator->Destroy();
    }
    StartRoutine(Initialize());
}

// Spawns what the level needs, binds the watch, then waits until a player is in the scene before
// the pre-game starts.
Routine GameFlow::Initialize() {
    // Items are scattered only in a level with flow data, and not in the tutorial.
    const bool spawnItems = Setup().LevelData().FlowData() && !IsTutorial();
    InitializeNewLevel(Session().GetPlayerTemplate(), spawnItems);

    if (Watch* watch = GetWatch()) {
        if (zdTweenEventBinding* binding = watch->ShowEventBinding()) {
            // Source and event name have to be set before Bind is called, and all of it happens
            // before StartPreGame.
            binding->EventSource = this;
            binding->StartEvent = "LevelPreStart";
            binding->Bind();
        }
    }

    // The player may not be found in the first frame, so the search is repeated in each one. There
    // is no time limit: without a player the pre-game does not start. A missing interaction or
    // shelter inventory is only logged.
    for (;;) {
        if (GetScavengePlayer()) {
            if (!GetPlayerInteraction()) GlobalTools::DebugLog("Player Interaction not set! (GameFlow)");
            if (!GetShelterInventory()) GlobalTools::DebugLog("Shelter Inventory not set! (GameFlow)");
            if (Shelter* shelter = GetShelter()) shelter->SetGuider();
            StartPreGame();
            co_return;
        }
        co_await NextFrame();
    }
}

// Places the player first and then, if asked, the level's items. An empty template skips the
// player, and trouble with a point is logged without stopping the rest.
void GameFlow::InitializeNewLevel(Ref<Object> playerTemplate, bool spawnItems) {
    GlobalTools::DebugLog("InitializeNewLevel");
    // The setup is given the character before anything below reads the level's items.
    if (const auto& setup = Session().Setup()) setup->SetItemsForCharacter(Session().Character());

    if (playerTemplate) {
        Object* point = Scene::FindTagged(PLAYER_SPAWN_POINT);
        Spawner* spawner = point ? point->Find<Spawner>() : nullptr;
        if (!point) {
            GlobalTools::DebugLog("Player spawn point missing");
        } else if (spawner) {
            // The session's template replaces whatever the spawner was authored with. The point is
            // destroyed only once the spawn has worked.
            spawner->SetTemplate(playerTemplate);
            if (spawner->Spawn(nullptr)) {
                point->Destroy();
            } else {
                GlobalTools::DebugLog("Player spawning failed");
            }
        } else {
            Log::Warning("{} has no spawner", point->Path());
        }
    }
    if (!spawnItems) return;

    // Each item may appear at the points that name it; the points are drawn from at random.
    std::map<const Object*, std::vector<Spawner*>> places;
    for (const Ref<Item>& item : Setup().LevelItems()) {
        // The key is the address of the item's template object, which is what a spawner's Template
        // is compared with. An item listed twice shares one entry and so draws from one set of
        // points.
        if (item) places.try_emplace(&item->GetObject());
    }
    const std::vector<Object*> points = Scene::FindAllTagged(ITEM_SPAWN_POINT);
    // Taken from last to first, so each candidate list is in reverse scene order. Changing this
    // would change which point a given random index picks.
    for (auto point = points.rbegin(); point != points.rend(); ++point) {
        Spawner* spawner = (*point)->Find<Spawner>();
        // A point stays only if its spawner's template is one of the level's items. One with no
        // spawner, no template or an item not in this level is destroyed.
        auto found = spawner && spawner->Template() ? places.find(spawner->Template().Get()) : places.end();
        if (found != places.end()) {
            found->second.push_back(spawner);
        } else {
            if (!spawner) Log::Warning("{} has no spawner", (*point)->Path());
            (*point)->Destroy();
        }
    }
    for (const Ref<Item>& item : Setup().LevelItems()) {
        if (!item) continue;
        std::vector<Spawner*>& candidates = places[&item->GetObject()];
        // An item that no point names, or whose points are used up, is left out of the house.
        if (candidates.empty()) continue;
        // This relies on Random::Int leaving out its upper bound: with three candidates the index
        // must be 0, 1 or 2.
        const int index = Random::Int(0, static_cast<int>(candidates.size()));
        Spawner* spawner = candidates[index];
        if (spawner->Spawn(&item->GetObject())) {
            // A used point leaves the list, so a second listing of the same item gets another
            // place. For an item listed twice with three points, two are used and the third stays
            // in the scene. After a failed spawn the point remains a candidate, and the loop goes
            // on with the next item.
            candidates.erase(candidates.begin() + index);
            spawner->GetObject().Destroy();
        } else {
            GlobalTools::DebugLog("Error spawning item " + item->GetObject().Name() + ", spawning aborted");
        }
    }
}

// Getting the focus back only notes it. The pause menu opened by the loss stays until something
// else closes it.
void GameFlow::OnAppFocus(bool focused) {
    if (focused) {
        _gameFocused = true;
    } else {
        HandleFocusLoss();
    }
}

// Leads to the same two outcomes as OnAppFocus, for platforms that report a pause as well as, or
// in place of, a loss of focus.
void GameFlow::OnAppPause(bool paused) {
    if (paused) {
        HandleFocusLoss();
    } else {
        _gameFocused = true;
    }
}

void GameFlow::HandleFocusLoss() {
    // One departure may be reported as both a loss of focus and a pause. The flag lets the first
    // through and drops the second until the game is back.
    if (!_gameFocused) return;
    _gameFocused = false;
    // A game that is paused already stays paused.
    PauseMenuControl* pause = GetPauseMenuControl();
    if (!pause) {
        Log::Warning("{} has no pause menu", Whereabouts(*this));
    } else if (!pause->Paused()) {
        // TogglePause would resume a paused game, hence the check of Paused before it.
        pause->TogglePause();
    }
}

// Like the getters below, this fills an empty reference on demand and keeps what it finds. A
// reference set in the scene takes precedence, and a failed search is repeated at the next call.
Watch* GameFlow::GetWatch() {
    if (!_watch) _watch = Scene::Find<Watch>();
    return _watch.Get();
}

Shelter* GameFlow::GetShelter() {
    if (!_shelter) _shelter = GlobalTools::GetShelter();
    return _shelter.Get();
}

ShelterInventory* GameFlow::GetShelterInventory() {
    if (!_shelterInventory) _shelterInventory = GlobalTools::GetShelterInventory();
    return _shelterInventory.Get();
}

// The player is spawned during the run's set-up, so early calls can return null; Initialize keeps
// calling this until they no longer do.
ScavengePlayer* GameFlow::GetScavengePlayer() {
    if (!_scavengePlayer) _scavengePlayer = Scene::Find<ScavengePlayer>();
    return _scavengePlayer.Get();
}

PauseMenuControl* GameFlow::GetPauseMenuControl() {
    // The scene's pause menu serves when the controller's object carries none.
    if (!_pauseMenuControl) _pauseMenuControl = GetObject().Find<PauseMenuControl>();
    if (!_pauseMenuControl) _pauseMenuControl = Scene::Find<PauseMenuControl>();
    return _pauseMenuControl.Get();
}

// This and the next two getters find the component on the player's own object and do not use the
// references inside ScavengePlayer. They return null while there is no player.
PlayerMovement* GameFlow::GetPlayerMovement() {
    ScavengePlayer* player = GetScavengePlayer();
    return player ? player->GetObject().Find<PlayerMovement>() : nullptr;
}

PlayerInteraction* GameFlow::GetPlayerInteraction() {
    ScavengePlayer* player = GetScavengePlayer();
    return player ? player->GetObject().Find<PlayerInteraction>() : nullptr;
}

PlayerInventory* GameFlow::GetPlayerInventory() {
    ScavengePlayer* player = GetScavengePlayer();
    return player ? player->GetObject().Find<PlayerInventory>() : nullptr;
}

// Null outside the tutorial, where OnCreated has destroyed the widget, and when none was set.
Object* GameFlow::TutorialGUITemplate() const {
    return _tutorialGUI ? &_tutorialGUI->GetObject() : nullptr;
}

void GameFlow::InvokeInteraction() {
    if (PlayerInteraction* interaction = GetPlayerInteraction()) interaction->InvokeInteraction();
}

// Takes the arguments of a control's mouse event so that it can be bound to one; neither is used.
void GameFlow::InvokeInteractionByControl(zdControl& /*control*/, zdMouseEventArgs& /*mouseEvent*/) {
    InvokeInteraction();
}
