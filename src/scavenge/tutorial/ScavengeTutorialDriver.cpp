/*
 * Runs the tutorial as a set of cooperating routines. RunStages starts each stage of SEQUENCE and
 * polls _stageRunning until it is cleared. A stage with a goal runs two routines side by side:
 * intro lines, which free the player's movement when they end, and a monitor that polls for the
 * goal and then plays success lines whose end clears the flag. _showingText lets one set of lines
 * speak at a time and also holds back the count toward a reminder. A failed practice starts its
 * own stage again, so RunStages stays on it until it is passed.
 */
#include "scavenge/tutorial/ScavengeTutorialDriver.h"

#include <algorithm>

#include "data/GlobalTools.h"
#include "data/items/Item.h"
#include "data/options/Settings.h"
#include "data/session/GameSessionData.h"
#include "data/setups/GameSetup.h"
#include "data/text/Localization.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/text/Unicode.h"
#include "scavenge/player/PlayerInteraction.h"
#include "scavenge/player/PlayerInventory.h"
#include "scavenge/player/PlayerMovement.h"
#include "scavenge/player/ScavengePlayer.h"
#include "scavenge/run/GameFlow.h"
#include "scavenge/run/Shelter.h"
#include "scavenge/run/ShelterInventory.h"
#include "scavenge/run/Watch.h"
#include "scavenge/tutorial/Marker.h"
#include "scavenge/widgets/RadialButton.h"

using namespace engine;
using Stage = ScavengeTutorialDriver::ETutorialStage;

namespace {

// Routines hold spans over these arrays long after StartStage has returned, so the arrays need
// static storage; a local array would be gone by the first wait. ShowTexts localizes each key when
// its line comes up.
constexpr const char* INTRO_TXT[] = {"tut_intro_01", "tut_intro_02"};
constexpr const char* MOVE1_INTRO_TXT[] = {"tut_move1_01"};
constexpr const char* MOVE1_SUCCESS_TXT[] = {"tut_move1_ok_01"};
constexpr const char* MOVE1_FAIL_TXT[] = {"tut_move1_bad_01"};
constexpr const char* MOVE2_INTRO_TXT[] = {"tut_move2_01"};
constexpr const char* MOVE2_SUCCESS_TXT[] = {"tut_move2_ok_01"};
constexpr const char* MOVE2_FAIL_TXT[] = {"tut_move2_bad_01"};
constexpr const char* EXPLORE_INTRO_TXT[] = {"tut_explore_01"};
constexpr const char* EXPLORE_SUCCESS_TXT[] = {"tut_explore_ok_01"};
constexpr const char* EXPLORE_FAIL_TXT[] = {"tut_explore_bad_01"};
constexpr const char* GRAB1_INTRO_TXT[] = {"tut_grab1_01"};
constexpr const char* GRAB1_SUCCESS_TXT[] = {"tut_grab1_ok_01"};
constexpr const char* GRAB1_FAIL_TXT[] = {"tut_grab1_bad_01"};
constexpr const char* GRAB2_INTRO_TXT[] = {"tut_grab2_01"};
constexpr const char* GRAB2_SUCCESS_TXT[] = {"tut_grab2_ok_01"};
constexpr const char* GRAB2_FAIL_TXT[] = {"tut_grab2_bad_01"};
constexpr const char* GRAB3_INTRO_TXT[] = {"tut_grab3_01"};
constexpr const char* GRAB3_SUCCESS_TXT[] = {"tut_grab3_ok_01"};
constexpr const char* GRAB3_FAIL_TXT[] = {"tut_grab3_bad_01"};
constexpr const char* CAPACITY_INTRO_TXT[] = {"tut_capacity_01"};
constexpr const char* SHELTER_INTRO_TXT[] = {"tut_shelter_01"};
constexpr const char* DROP_SUCCESS_TXT[] = {"tut_drop_ok_01"};
constexpr const char* DROP_FAIL_TXT[] = {"tut_drop_bad_01"};
constexpr const char* SPECIALS_INTRO_TXT[] = {"tut_specials_01"};
constexpr const char* SPECIALS_SUCCESS_TXT[] = {"tut_specials_ok_01"};
constexpr const char* SPECIALS_FAIL_TXT[] = {"tut_specials_bad_01"};
constexpr const char* TIMED_SCAVENGE_INTRO_TXT[] = {"tut_timed_01", "tut_timed_02", "tut_timed_03"};
constexpr const char* TIMED_SCAVENGE_FAIL_TXT[] = {"tut_timed_bad_01"};
constexpr const char* TIMED_SCAVENGE_COLLECT_SUCCESS_TXT[] = {"tut_timed_drop_ok_01"};
constexpr const char* TIMED_SCAVENGE_COLLECT_FAIL_TXT[] = {"tut_timed_drop_bad_01"};
constexpr const char* OUTRO_TXT[] = {"tut_outro_01", "tut_outro_02"};

// This array, not the enum, sets the order of play. A stage listed here without a case in
// StartStage ends at once through the default.
constexpr Stage SEQUENCE[] = {Stage::INTRO,    Stage::MOVE1,     Stage::MOVE2,          Stage::EXPLORE,
                              Stage::GRAB_SON, Stage::GRAB_FOOD, Stage::GRAB_WATER,     Stage::CAPACITY,
                              Stage::DROP,     Stage::SPECIALS,  Stage::TIMED_SCAVENGE, Stage::OUTRO};

// Also the unit in which the monitors count: CountQuietSecond adds one per call, so at 0.5 a
// reminder would come after about 8 quiet seconds instead of 16.
constexpr float CHECK_SECONDS = 1;
constexpr float SKIP_CHECK_SECONDS = 0.5f;
// Checks in a row that must find a button held. At 0.5 seconds apart, holding for between half a
// second and a second cuts a line.
constexpr int SKIP_CHECKS = 2;
constexpr float WORD_WRAP_READING = 2.5f;
// Equals the default _showTime of Marker. Animate cuts a grow short, so a marker that grows for
// longer needs a longer wait here.
constexpr float MARKER_GROW_SECONDS = 0.5f;
constexpr float END_OF_PRACTICE_SECONDS = 2;
constexpr float RESET_IRIS_SECONDS = 1.25f;
constexpr int REMINDER_SECONDS_LEFT = 30;
constexpr int ITEMS_KEPT_ON_RETRY = 4;
constexpr float HATCH_OPEN_SECONDS = 3;

/// As the lines' length is counted: pairs for characters beyond the first plane.
int Utf16Length(std::string_view text) {
    // NextCharacter moves the offset past the character it returns. The letter A followed by
    // U+1F600 gives 1 + 2 = 3, though the text has five bytes in UTF-8.
    int length = 0;
    std::size_t offset = 0;
    while (offset < text.size()) length += NextCharacter(text, offset) > 0xFFFF ? 2 : 1;
    return length;
}

// Tells the state at the moment of the call, so a tap that falls between two checks of ShowTexts
// goes unseen.
bool IsSkipHeld() {
    return Input::Button("Escape").held || Input::Button("Grab").held;
}

}  // namespace

void ScavengeTutorialDriver::Describe(TypeBuilder<ScavengeTutorialDriver>& type) {
    type.Field("_readTimePerSymbol", &ScavengeTutorialDriver::_readTimePerSymbol)
        .Property("Stage", &ScavengeTutorialDriver::CurrentStage)
        .Property("IsStageRunning", &ScavengeTutorialDriver::IsStageRunning)
        .Property("IsShowingText", &ScavengeTutorialDriver::IsShowingText)
        .Method("SetGameFlow", &ScavengeTutorialDriver::SetGameFlow);
}

// After a null, GetGameFlow searches the scene at its next call.
void ScavengeTutorialDriver::SetGameFlow(GameFlow* flow) {
    _gameFlow = flow;
}

// Searches only while the reference is empty. The result can still be null, so callers test it,
// and ShowTexts asks again after its waits instead of holding on to the raw pointer.
GameFlow* ScavengeTutorialDriver::GetGameFlow() {
    if (!_gameFlow) _gameFlow = Scene::Find<GameFlow>();
    return _gameFlow.Get();
}

PlayerInteraction* ScavengeTutorialDriver::GetPlayerInteraction() {
    if (!playerInteraction) playerInteraction = GlobalTools::GetPlayerInteraction();
    return playerInteraction.Get();
}

void ScavengeTutorialDriver::OnFirstActivation() {
    // Taken once: PutTheHouseBack walks this list to switch things back on, so an item created
    // later would not be restored.
    for (Item* item : Scene::FindAll<Item>()) _items.emplace_back(item);
    // There is nothing to restart in the tutorial.
    if (RadialButton* restart = Scene::Find<RadialButton>()) restart->GetObject().Destroy();
    StartRoutine(RunTutorial());
}

Routine ScavengeTutorialDriver::RunTutorial() {
    co_await Seconds(CHECK_SECONDS);
    if (GameFlow* flow = GetGameFlow()) co_await flow->WaitForHideTutorials(true);
    co_await RunStages(SEQUENCE[0]);
}

Routine ScavengeTutorialDriver::RunStages(ETutorialStage first) {
    // Starting from TIMED_SCAVENGE gives that stage and OUTRO. A stage that is not in SEQUENCE
    // gives an empty span, and nothing starts.
    for (const Stage stage : std::span(std::ranges::find(SEQUENCE, first), std::end(SEQUENCE))) {
        StartStage(stage);
        while (_stageRunning) co_await Seconds(CHECK_SECONDS);
    }
}

void ScavengeTutorialDriver::StartStage(ETutorialStage stage) {
    _stage = stage;
    // Set before the switch, because the default case clears it right there; set afterwards, it
    // would leave RunStages waiting for good.
    _stageRunning = true;
    const Progress unblock = &ScavengeTutorialDriver::UnblockPlayerMovement;
    const Progress endStage = &ScavengeTutorialDriver::EndStage;
    PlayerInteraction* interaction = GetPlayerInteraction();

    switch (stage) {
        case Stage::INTRO: StartTexts(INTRO_TXT, true, endStage); break;
        case Stage::MOVE1:
            // The end of these lines only frees movement; the stage goes on until the monitor's
            // success lines end it. INTRO and CAPACITY have no monitor, so there the lines
            // themselves end the stage.
            StartTexts(MOVE1_INTRO_TXT, false, unblock);
            StartRoutine(
                MonitorGoToMarker("tut_goal_01", "MoveMarker1", STAGE_TIMEOUT, MOVE1_SUCCESS_TXT, MOVE1_FAIL_TXT));
            break;
        case Stage::MOVE2:
            StartTexts(MOVE2_INTRO_TXT, false, unblock);
            StartRoutine(
                MonitorGoToMarker("tut_goal_02", "MoveMarker2", STAGE_TIMEOUT, MOVE2_SUCCESS_TXT, MOVE2_FAIL_TXT));
            break;
        case Stage::EXPLORE:
            StartTexts(EXPLORE_INTRO_TXT, false, unblock);
            StartRoutine(MonitorGoToMarker("tut_goal_03", "ExploreMarker", STAGE_TIMEOUT, EXPLORE_SUCCESS_TXT,
                                           EXPLORE_FAIL_TXT));
            break;
        case Stage::GRAB_SON:
            // The three flags open step by step: the first here, the second at DROP, the third in
            // StartMockScavenge.
            if (interaction) interaction->EnableInteraction(true, false, false);
            if (GameFlow* flow = GetGameFlow()) flow->EnableInteraction();
            StartTexts(GRAB1_INTRO_TXT, false, unblock);
            StartRoutine(MonitorGrabItem("tut_goal_04", "son", STAGE_TIMEOUT, GRAB1_SUCCESS_TXT, GRAB1_FAIL_TXT, ""));
            break;
        case Stage::GRAB_FOOD:
            StartTexts(GRAB2_INTRO_TXT, false, unblock);
            StartRoutine(
                MonitorGrabItem("tut_goal_05", "", STAGE_TIMEOUT, GRAB2_SUCCESS_TXT, GRAB2_FAIL_TXT, "tutorial_soup"));
            break;
        case Stage::GRAB_WATER:
            StartTexts(GRAB3_INTRO_TXT, false, unblock);
            StartRoutine(
                MonitorGrabItem("tut_goal_06", "", STAGE_TIMEOUT, GRAB3_SUCCESS_TXT, GRAB3_FAIL_TXT, "tutorial_water"));
            break;
        case Stage::CAPACITY: StartTexts(CAPACITY_INTRO_TXT, false, endStage); break;
        case Stage::DROP:
            StartTexts(SHELTER_INTRO_TXT, false, unblock);
            if (interaction) interaction->EnableInteraction(true, true, false);
            if (Shelter* shelter = GlobalTools::GetShelter()) {
                shelter->Flash();
                shelter->OpenHatch(true, HATCH_OPEN_SECONDS);
            }
            StartRoutine(
                MonitorDrop("tut_goal_08", {"food", "water", "son"}, STAGE_TIMEOUT, DROP_SUCCESS_TXT, DROP_FAIL_TXT));
            break;
        case Stage::SPECIALS:
            StartTexts(SPECIALS_INTRO_TXT, false, unblock);
            StartRoutine(
                MonitorGrabItem("tut_goal_09", "radio", STAGE_TIMEOUT, SPECIALS_SUCCESS_TXT, SPECIALS_FAIL_TXT, ""));
            break;
        case Stage::TIMED_SCAVENGE:
            if (const auto session = GameSessionData::Instance()) {
                // Set at each start of the stage, repeated attempts included, and ahead of the
                // StartGame call in StartMockScavenge.
                if (session->Setup()) session->Setup()->SetGameTime(GameSessionData::GLOBAL_GAME_TIME);
            }
            ShowGoalText("tut_goal_12", true);
            StartTexts(TIMED_SCAVENGE_INTRO_TXT, false, &ScavengeTutorialDriver::StartMockScavenge);
            break;
        case Stage::OUTRO: StartTexts(OUTRO_TXT, false, &ScavengeTutorialDriver::EndTutorial); break;
        default: EndStage(); break;
    }
}

void ScavengeTutorialDriver::StartTexts(Texts texts, bool showChar, Progress endMethod) {
    StartRoutine(ShowTexts(texts, showChar, endMethod));
}

Routine ScavengeTutorialDriver::ShowTexts(Texts texts, bool showChar, Progress endMethod) {
    // Returns without calling endMethod, so an empty list cannot be used to end a stage.
    if (texts.empty()) co_return;
    while (_showingText) co_await Seconds(CHECK_SECONDS);
    // Keep any co_await out from between the loop above and this line, or two waiting routines
    // could both pass and talk over each other.
    _showingText = true;

    GameFlow* flow = GetGameFlow();
    if (showChar) {
        if (flow) flow->EnableGmanChar(true);
        co_await Seconds(CHECK_SECONDS);
    }
    const Ref<Settings> settings = Settings::Data();
    // At the default 0.075, a line of 40 units stays for 3 seconds, or for 40 * 0.075 * 2.5 = 7.5
    // seconds when the language word-wraps.
    const float perCharacter =
        _readTimePerSymbol * (settings && settings->DoesCurrentLanguageWordwrap() ? WORD_WRAP_READING : 1);

    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string text = Localized(texts[i]);
        const float textTimeout = Clock::GameTime() + perCharacter * static_cast<float>(Utf16Length(text));
        if ((flow = GetGameFlow())) flow->EnableGmanText(true, i == 0, text);
        // Starts afresh for each line and after each release. A button held at one check brings it
        // to 1, at the next to 0, and the line ends early; holding on cuts the next line after two
        // more checks.
        int fastForwardPrompt = SKIP_CHECKS;
        while (textTimeout > Clock::GameTime()) {
            co_await Seconds(SKIP_CHECK_SECONDS);
            if (!IsSkipHeld()) {
                fastForwardPrompt = SKIP_CHECKS;
            } else if (--fastForwardPrompt == 0) {
                break;
            }
        }
    }
    if ((flow = GetGameFlow())) flow->EnableGmanText(false, true, "");
    co_await Seconds(CHECK_SECONDS);
    // Called while the voice still counts as busy, so lines started from here wait until this
    // routine has finished.
    if (endMethod) (this->*endMethod)();
    _showingText = false;
}

void ScavengeTutorialDriver::ShowGoalText(const std::string& key, bool show) {
    GameFlow* flow = GetGameFlow();
    if (!flow) return;
    if (show) {
        flow->ShowGoal(true, Localized(key));
    } else {
        flow->ShowGoal(false, "");
    }
}

void ScavengeTutorialDriver::CountQuietSecond(int& counter, int timeout, Texts failTexts) {
    // Talk pauses the count but does not reset it: 10 quiet seconds, a spoken line and 6 more make
    // 16, which is over 15 and starts the reminder.
    if (_showingText) return;
    if (++counter > timeout) {
        StartTexts(failTexts);
        counter = 0;
    }
}

// The goal line goes at once, but the stage lasts until the success lines are over, since EndStage
// is their end method.
void ScavengeTutorialDriver::Succeed(const Texts& successTexts) {
    StartTexts(successTexts, false, &ScavengeTutorialDriver::EndStage);
    ShowGoalText("", false);
}

// The strings are taken by value because the routine goes on after the caller's temporaries are
// gone.
Routine ScavengeTutorialDriver::MonitorGoToMarker(std::string goalText, std::string markerName, int timeout,
                                                  Texts successTexts, Texts failTexts) {
    ShowGoalText(goalText, true);
    SetTarget(markerName);
    // SetTarget keeps the former target when the name is not found, so the name is compared;
    // otherwise the marker of an earlier stage could be taken for this one.
    Marker* marker = _target && _target->Name() == markerName ? _target->Find<Marker>() : nullptr;
    if (!marker) {
        Log::Error("The tutorial house has no marker {}", markerName);
        ShowGoalText("", false);
        EndStage();
        co_return;
    }
    // From the first wait on, the marker is reached through this reference and tested before use,
    // as it may be gone by then.
    const Ref<Marker> kept = marker;
    marker->Show(true);
    co_await Seconds(MARKER_GROW_SECONDS);
    if (kept) kept->Animate();
    const ScavengePlayer* player = GlobalTools::GetPlayer();
    const Ref<Object> playerObject = player ? &player->GetObject() : nullptr;

    int counter = 0;
    // Both references are tested first: with nobody in the volume and no player found, two nulls
    // would compare equal and pass the stage.
    const auto reached = [&] { return kept && playerObject && kept->CurrentUser() == playerObject.Get(); };
    while (!reached()) {
        co_await Seconds(CHECK_SECONDS);
        CountQuietSecond(counter, timeout, failTexts);
        if (!kept) co_return;
    }
    kept->Show(false);
    Succeed(successTexts);
}

Routine ScavengeTutorialDriver::MonitorGrabItem(std::string goalText, std::string itemName, int timeout,
                                                Texts successTexts, Texts failTexts, std::string specificItemOverride) {
    ShowGoalText(goalText, true);
    // With a name, the first item of that survival name is the goal; without one, it is the scene
    // object called specificItemOverride, as for the soup and the water.
    if (!itemName.empty()) {
        const auto items = Scene::FindAll<Item>();
        const auto found = std::ranges::find_if(items, [&](const Item* i) { return i->SurvivalName() == itemName; });
        if (found != items.end()) _target = &(*found)->GetObject();
    } else {
        _target = Scene::Find(specificItemOverride);
    }
    const Ref<Item> item = _target ? _target->Find<Item>() : nullptr;
    if (!item) {
        Log::Error("The tutorial house has no item {}", itemName.empty() ? specificItemOverride : itemName);
        ShowGoalText("", false);
        EndStage();
        co_return;
    }
    item->SetCanBePickedUp(true);
    item->Highlight(true, true);

    // Compares with the very item chosen above, so picking up another of the same name does not
    // pass. A missing inventory counts as not picked.
    const auto picked = [&] {
        const PlayerInteraction* interaction = GetPlayerInteraction();
        const PlayerInventory* inventory = interaction ? interaction->GetPlayerInventory() : nullptr;
        return inventory && item && inventory->LastItemAdded() == item.Get();
    };
    int counter = 0;
    while (!picked()) {
        co_await Seconds(CHECK_SECONDS);
        CountQuietSecond(counter, timeout, failTexts);
    }
    Succeed(successTexts);
}

Routine ScavengeTutorialDriver::MonitorDrop(std::string goalText, std::vector<std::string> items, int timeout,
                                            Texts successTexts, Texts failTexts) {
    ShowGoalText(goalText, true);
    int counter = 0;
    while (true) {
        co_await Seconds(CHECK_SECONDS);
        const ShelterInventory* shelter = GlobalTools::GetShelterInventory();
        // The names must all be in the shelter at the same check; the order of dropping does not
        // matter. Without a shelter inventory the waiting goes on.
        const bool valid = shelter && std::ranges::all_of(items, [shelter](const std::string& name) {
                               return shelter->Contains(name);
                           });
        CountQuietSecond(counter, timeout, failTexts);
        if (valid) break;
    }
    Succeed(successTexts);
}

// The end method of the practice intro, run anew for each attempt, so neither the game nor its
// monitor starts while those lines are spoken.
void ScavengeTutorialDriver::StartMockScavenge() {
    if (PlayerInteraction* interaction = GetPlayerInteraction()) interaction->EnableInteraction(true, true, true);
    UnblockPlayerMovement();
    if (GameFlow* flow = GetGameFlow()) flow->StartGame();
    for (Item* item : Scene::FindAll<Item>()) {
        item->SetCanBePickedUp(true);
        item->Highlight(true, true);
    }
    StartRoutine(MonitorMockScavenge());
}

Routine ScavengeTutorialDriver::MonitorMockScavenge() {
    const ScavengePlayer* player = GlobalTools::GetPlayer();
    _attemptStart = player ? player->GetTransform().Position() : Vec3(0);
    bool collectionOk = false;
    bool checkCollection = true;
    bool collectionReminder = false;

    while (true) {
        const Watch* watch = Scene::Find<Watch>();
        // A missing watch counts as time run out and ends the attempt.
        const int timeLeft = watch ? watch->TimeLeft() : 0;
        if (timeLeft <= 0) {
            BlockPlayerMovement();
            co_await Seconds(END_OF_PRACTICE_SECONDS);
            break;
        }
        if (checkCollection) {
            const ShelterInventory* shelter = GlobalTools::GetShelterInventory();
            const int count = shelter ? shelter->ItemCount() : 0;
            // Nothing is subtracted for what the shelter held before the attempt. At 9 the success
            // lines play once and counting stops; at 8 the reminder plays once, as soon as 29
            // seconds or fewer are left.
            collectionOk = count >= MOCK_SCAVENGE_GOAL;
            checkCollection = count < MOCK_SCAVENGE_GOAL;
            if (collectionOk) {
                StartTexts(TIMED_SCAVENGE_COLLECT_SUCCESS_TXT);
            } else if (!collectionReminder && timeLeft < REMINDER_SECONDS_LEFT) {
                collectionReminder = true;
                StartTexts(TIMED_SCAVENGE_COLLECT_FAIL_TXT);
            }
        }
        co_await Seconds(CHECK_SECONDS);
    }

    const PlayerInteraction* interaction = GetPlayerInteraction();
    // The collected things alone do not pass: the player must also be near the shelter when time
    // is up.
    if (collectionOk && interaction && interaction->IsPlayerNearShelter()) {
        _stageRunning = false;
        co_return;
    }

    // Cleared first, or the flag of an earlier failure would end the wait below before the new
    // lines are spoken.
    _failLinesDone = false;
    StartTexts(TIMED_SCAVENGE_FAIL_TXT, false, &ScavengeTutorialDriver::NoteFailLinesDone);
    while (!_failLinesDone) co_await Seconds(SKIP_CHECK_SECONDS);
    if (GameFlow* flow = GetGameFlow()) flow->DoTutorialResetStart();
    co_await Seconds(RESET_IRIS_SECONDS);

    PutTheHouseBack();
    co_await Seconds(RESET_IRIS_SECONDS);
    if (GameFlow* flow = GetGameFlow()) flow->DoTutorialResetEnd();
    // _stageRunning has stayed set all along, so RunStages is still polling this stage and no
    // second one is needed.
    StartStage(Stage::TIMED_SCAVENGE);
}

void ScavengeTutorialDriver::PutTheHouseBack() {
    if (ScavengePlayer* again = GlobalTools::GetPlayer()) {
        // Still empty when the practice is restarted during its first intro; the player then stays
        // in place.
        if (_attemptStart) again->GetTransform().SetPosition(*_attemptStart);
        if (PlayerInventory* inventory = again->Inventory()) inventory->ResetInventory();
    }
    // Whatever the attempt took goes back into the house, and only that: what stays in the shelter is not put back.
    if (ShelterInventory* shelter = GlobalTools::GetShelterInventory()) {
        shelter->Clear(ITEMS_KEPT_ON_RETRY);
        // Read after Clear: an earlier list would still name the things just removed, and they
        // would not be switched back on.
        const std::vector<Ref<Item>> kept = shelter->GetItems();
        for (const Ref<Item>& item : _items) {
            if (item && std::ranges::find(kept, item) == kept.end()) item->GetObject().SetActive(true);
        }
    }
}

bool ScavengeTutorialDriver::StartPracticeAgain() {
    // Right after a pass _stage is still TIMED_SCAVENGE until RunStages moves on; the cleared
    // _stageRunning is what refuses the restart then.
    if (_stage != Stage::TIMED_SCAVENGE || !_stageRunning) return false;
    // Whatever the practice was doing stops, the sequence with it, and the voice falls silent mid-line.
    StopAllRoutines();
    // ShowTexts may have been stopped before clearing this itself; left set, the new intro would
    // wait for good.
    _showingText = false;
    if (GameFlow* flow = GetGameFlow()) flow->EnableGmanText(false, true, "");
    StartRoutine(PracticeAgain());
    return true;
}

Routine ScavengeTutorialDriver::PracticeAgain() {
    // Movement stays blocked through the intro, until StartMockScavenge frees it.
    BlockPlayerMovement();
    if (Watch* watch = Scene::Find<Watch>()) watch->StopTicking();
    PutTheHouseBack();
    co_await Seconds(RESET_IRIS_SECONDS);
    if (GameFlow* flow = GetGameFlow()) flow->DoTutorialResetEnd();
    // The former RunStages was stopped with the other routines, so a new one has to lead on to
    // OUTRO.
    co_await RunStages(Stage::TIMED_SCAVENGE);
}

void ScavengeTutorialDriver::EndTutorial() {
    if (ShelterInventory* shelter = GlobalTools::GetShelterInventory()) {
        // Tested first, so a suitcase already brought in is not added twice.
        if (!shelter->Contains("suitcase")) shelter->AddItem("suitcase");
    }
    if (GameFlow* flow = GetGameFlow()) flow->EndLevel();
}

void ScavengeTutorialDriver::SetTarget(const std::string& name) {
    // An unknown name leaves the former target in place, so the caller has to check what it got.
    if (Object* found = Scene::Find(name)) _target = found;
}

void ScavengeTutorialDriver::BlockPlayerMovement() {
    if (PlayerInteraction* interaction = GetPlayerInteraction()) {
        if (PlayerMovement* movement = interaction->GetPlayerMovement()) movement->Block(true);
    }
}

// Has no parameters so that it can serve as a Progress, the end method of intro lines.
void ScavengeTutorialDriver::UnblockPlayerMovement() {
    if (PlayerInteraction* interaction = GetPlayerInteraction()) {
        if (PlayerMovement* movement = interaction->GetPlayerMovement()) movement->Block(false);
    }
}
