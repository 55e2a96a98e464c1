/*
 * Owns the shelter's GUI, rations, items, family and events, and is where other code reaches them.
 * The Invoke methods pair a signal for the scene's listeners with the work the GUI has to do at
 * that moment. The controller also keeps the locks on input and interaction, the sounds waiting
 * for a turn of the day, and the fan's state. Saving runs through the managers first and then
 * through its own fields, and loading must follow the same order.
 */
#include "shelter/control/SurvivalControl.h"

#include <algorithm>

#include "data/GlobalTools.h"
#include "data/session/GameSessionData.h"
#include "data/setups/GameSetup.h"
#include "data/sound/SoundManager.h"
#include "engine/core/Clock.h"
#include "engine/reflection/Reflection.h"
#include "engine/storage/Nrbf.h"
#include "screens/pause/PauseMenuControl.h"
#include "shelter/events/EventManager.h"
#include "shelter/family/Character.h"
#include "shelter/family/CharacterManager.h"
#include "shelter/family/ItemManager.h"
#include "shelter/family/RationManager.h"
#include "shelter/journal/SurvivalGUI.h"
#include "shelter/room/SurvivalInteractor.h"

namespace {

/// How long the fan must run, or stand, before it can be switched again.
constexpr float FAN_LOCK_SECONDS = 10;

}  // namespace

// The strings are the names that content goes by, so they have to stay as they are when a member
// is renamed in the code. A property given one accessor can only be read from there;
// `InteractionLock` and `ExitToMenu` can be set too.
void SurvivalControl::Describe(engine::TypeBuilder<SurvivalControl>& type) {
    type.Field("_survivalGUI", &SurvivalControl::_survivalGUI)
        .Field("_rationManager", &SurvivalControl::_rationManager)
        .Field("_itemManager", &SurvivalControl::_itemManager)
        .Field("_characterManager", &SurvivalControl::_characterManager)
        .Field("_eventManager", &SurvivalControl::_eventManager)
        .Event("TimerFadeIn", &SurvivalControl::TimerFadeIn)
        .Event("TimerFadeOut", &SurvivalControl::TimerFadeOut)
        .Event("SceneFadeIn", &SurvivalControl::SceneFadeIn)
        .Event("SceneFadeOut", &SurvivalControl::SceneFadeOut)
        .Event("ShowTheJournal", &SurvivalControl::ShowTheJournal)
        .Event("HideTheJournal", &SurvivalControl::HideTheJournal)
        .Event("ShowTheJournalTemp", &SurvivalControl::ShowTheJournalTemp)
        .Event("HideTheJournalTemp", &SurvivalControl::HideTheJournalTemp)
        .Event("JournalHidden", &SurvivalControl::JournalHidden)
        .Event("JournalShown", &SurvivalControl::JournalShown)
        .Event("ShowContinue", &SurvivalControl::ShowContinue)
        .Event("HideContinue", &SurvivalControl::HideContinue)
        .Event("HideBackButton", &SurvivalControl::HideBackButton)
        .Event("ShowBackButton", &SurvivalControl::ShowBackButton)
        .Event("HideNextButton", &SurvivalControl::HideNextButton)
        .Event("ShowNextButton", &SurvivalControl::ShowNextButton)
        .Event("ShowStatusPage1", &SurvivalControl::ShowStatusPage1)
        .Event("HideStatusPage1", &SurvivalControl::HideStatusPage1)
        .Event("ShowStatusPage2", &SurvivalControl::ShowStatusPage2)
        .Event("HideStatusPage2", &SurvivalControl::HideStatusPage2)
        .Event("ShowRationPage", &SurvivalControl::ShowRationPage)
        .Event("HideRationPage", &SurvivalControl::HideRationPage)
        .Event("ShowEventPage", &SurvivalControl::ShowEventPage)
        .Event("HideEventPage", &SurvivalControl::HideEventPage)
        .Event("ShowExpeditionPage", &SurvivalControl::ShowExpeditionPage)
        .Event("HideExpeditionPage", &SurvivalControl::HideExpeditionPage)
        .Event("FlickerLightOn", &SurvivalControl::FlickerLightOn)
        .Event("FlickerLightOff", &SurvivalControl::FlickerLightOff)
        .Event("FanOn", &SurvivalControl::FanOn)
        .Event("FanOff", &SurvivalControl::FanOff)
        .Event("HighlightControls", &SurvivalControl::HighlightControls)
        .Event("PageTurned", &SurvivalControl::PageTurned)
        .Event("OnDayEnd", &SurvivalControl::OnDayEnd)
        .Event("OnDayEndBegin", &SurvivalControl::OnDayEndBegin)
        .Event("OnDayStart", &SurvivalControl::OnDayStart)
        .Event("onDestroy", &SurvivalControl::onDestroy)
        .Property("State", &SurvivalControl::State)
        .Property("IsInputAllowed", &SurvivalControl::IsInputAllowed)
        .Property("HasEnded", &SurvivalControl::HasEnded)
        .Property("JournalLocked", &SurvivalControl::JournalLocked)
        .Property("InteractionLock", &SurvivalControl::InteractionLock, &SurvivalControl::SetInteractionLock)
        .Property("ExitToMenu", &SurvivalControl::ExitToMenu, &SurvivalControl::SetExitToMenu)
        .Property("Headcount", &SurvivalControl::Headcount)
        .Property("CanEndDay", &SurvivalControl::CanEndDay)
        .Method("PushState", &SurvivalControl::PushState)
        .Method("PullState", &SurvivalControl::PullState)
        .Method("OpenJournal", &SurvivalControl::OpenJournal)
        .Method("DecideYes", &SurvivalControl::DecideYes)
        .Method("DecideNo", &SurvivalControl::DecideNo)
        .Method("DoActivateFoodAllChars", &SurvivalControl::DoActivateFoodAllChars)
        .Method("DoActivateWaterAllChars", &SurvivalControl::DoActivateWaterAllChars)
        .Method("ToggleJournalTemp", &SurvivalControl::ToggleJournalTemp)
        .Method("ShowJournalTemp", &SurvivalControl::ShowJournalTemp)
        .Method("HideJournalTemp", &SurvivalControl::HideJournalTemp)
        .Method("FlipJournalPage", &SurvivalControl::FlipJournalPage)
        .Method("DoHighlightControls", &SurvivalControl::DoHighlightControls)
        .Method("ToggleFan", &SurvivalControl::ToggleFan)
        .Method("FlickerLightsGo", &SurvivalControl::FlickerLightsGo)
        .Method("FlyControlGo", &SurvivalControl::FlyControlGo)
        .Method("ForceEnd", &SurvivalControl::ForceEnd)
        .Method("Exit", &SurvivalControl::Exit)
        .Method("TestRating", &SurvivalControl::TestRating)
        .Method("ResetCursor", &SurvivalControl::ResetCursor);
}

// Null when there is no controller. Callers that can do without the shelter use this; Get throws
// instead.
SurvivalControl* SurvivalControl::Find() {
    return GlobalTools::GetController<SurvivalControl>();
}

SurvivalControl& SurvivalControl::Get() {
    SurvivalControl* control = Find();
    if (!control) throw std::runtime_error("The scene has no shelter controller.");
    return *control;
}

// The managers are created together with the controller, which is why the methods below use them
// without a null check.
SurvivalControl::SurvivalControl()
    : _survivalGUI(std::make_unique<SurvivalGUI>()),
      _rationManager(std::make_unique<RationManager>()),
      _itemManager(std::make_unique<ItemManager>()),
      _characterManager(std::make_unique<CharacterManager>()),
      _eventManager(std::make_unique<EventManager>()) {}

// Defined here because deleting through `unique_ptr` needs the complete manager types, which this
// file includes.
SurvivalControl::~SurvivalControl() = default;

void SurvivalControl::OnDestroyed() {
    // Routines stop first, so that no journal transition goes on working with a GUI that is being
    // cleaned up. The signal follows while the GUI is still intact, and CleanUp comes after it.
    StopAllRoutines();
    onDestroy.Raise();
    _survivalGUI->CleanUp();
    // The fan hums on a source of the sound manager's, which outlives the shelter however it is left.
    if (const auto sound = SoundManager::Instance(); sound && _fanNoise) sound->StopSFXObject(_fanNoise);
}

// For code that cannot work without a session. GameType below answers NONE in the same situation,
// so it can also be asked when no game is loaded.
GameSessionData& SurvivalControl::Data() const {
    const engine::Ref<GameSessionData> session = GameSessionData::Instance();
    if (!session) throw std::runtime_error("There is no game to play in the shelter.");
    return *session;
}

EGameType SurvivalControl::GameType() const {
    const engine::Ref<GameSessionData> session = GameSessionData::Instance();
    return session ? session->SetupOrBlank().GameType() : EGameType::NONE;
}

// Input in the shelter and the right to pause are switched together. A scene without a pause menu
// just gets the flag.
void SurvivalControl::EnableControl(bool enable) {
    _inputAllowed = enable;
    if (auto* pause = engine::Scene::Find<PauseMenuControl>()) pause->SetCanPause(enable);
}

// Locking turns the interaction layer off at once. Unlocking only clears the flag; the layer comes
// on when InvokeShowContinue next runs.
void SurvivalControl::SetInteractionLock(bool locked) {
    _interactionLock = locked;
    if (locked) _survivalGUI->EnableInteractionLayer(false, true);
}

// Counts who is in the shelter now: of a family of four with one dead and one on an expedition, 2
// remain. Null entries are passed over.
int SurvivalControl::Headcount() const {
    const auto& family = _characterManager->GetCharacters(false);
    return static_cast<int>(std::ranges::count_if(family, [](const Character* member) {
        return member && !member->Dead() && !member->AwayOnExpedition() && !member->Gone();
    }));
}

// Differs from Headcount in that a member on an expedition counts. If the last living member has
// gone, and not on an expedition, the answer is true without `goneIsDead` and false with it. An
// empty family gives false.
bool SurvivalControl::IsAnyoneAlive(bool goneIsDead) const {
    const auto& family = _characterManager->GetCharacters(false);
    return std::ranges::any_of(family, [goneIsDead](const Character* member) {
        return member && !member->Dead() && (!goneIsDead || !member->Gone() || member->AwayOnExpedition());
    });
}

// The result tells whether the GUI came back with an object for the name, not whether that object
// is now visible; hiding one returns true as well.
bool SurvivalControl::ShowItem(std::string_view name, bool show, engine::Object* parent) {
    return SurvivalGUI::ShowItem(name, show, parent) != nullptr;
}

void SurvivalControl::ShowItem(engine::Object* item, bool show) {
    SurvivalGUI::ShowItem(item, show);
}

bool SurvivalControl::IsItemVisible(engine::Object* item) const {
    return SurvivalGUI::IsItemVisible(item);
}

bool SurvivalControl::IsShown(std::string_view name, engine::Object* parent) const {
    return SurvivalGUI::IsShown(name, parent);
}

void SurvivalControl::ShowTooltip(bool show, const std::string& val1, const std::string& val2, float x, float y) {
    _survivalGUI->ShowTooltip(show, val1, val2, {x, y});
}

// The scene is searched only while the list is empty, so later calls go through the interactors
// found the first time. The check in the second loop passes over references that no longer hold
// one.
void SurvivalControl::RefreshInteractors() {
    if (_survivalInteractors.empty()) {
        for (SurvivalInteractor* interactor : engine::Scene::FindAll<SurvivalInteractor>()) {
            _survivalInteractors.emplace_back(interactor);
        }
    }
    for (const auto& interactor : _survivalInteractors) {
        if (interactor) interactor->Refresh();
    }
}

void SurvivalControl::ReportInteractorFocus(SurvivalInteractor* interactor) {
    // Null is ignored, so the last interactor reported stays in `_interactorInFocus` when the
    // focus goes to nothing.
    if (interactor) _interactorInFocus = interactor;
}

// Without a sound manager, or when the group yields no entry, this is silent and not an error.
void SurvivalControl::PlayGroupSound(std::string_view group) {
    if (const auto manager = SoundManager::Instance()) {
        if (auto entry = manager->LoadFromGroup(group)) GlobalTools::PlaySound(entry);
    }
}

// Without `clear` the sound stays pending: it can be played again, and its priority goes on
// refusing less urgent requests.
void SurvivalControl::PlayDaySound(DaySound& sound, bool clear) {
    if (clear) {
        sound.PlayAndClear();
    } else {
        sound.Play();
    }
}

// Signals that do more than being raised.

void SurvivalControl::InvokeShowJournal() {
    // The signal is raised before the GUI is told, so listeners act while the journal still has
    // its former state there.
    ShowTheJournal.Raise();
    PlayGroupSound("Survival_DiaryPage");
    _survivalGUI->SetJournalHidden(false);
}

void SurvivalControl::InvokeHideJournal() {
    HideTheJournal.Raise();
    _survivalGUI->SetJournalHidden(true);
}

// The signal goes out even under an interaction lock; the lock only keeps the layer off.
void SurvivalControl::InvokeShowContinue() {
    ShowContinue.Raise();
    _survivalGUI->EnableInteractionLayer(!_interactionLock, false);
}

// Turns the layer off whether or not interaction is locked, and leaves the lock itself alone.
void SurvivalControl::InvokeHideContinue() {
    HideContinue.Raise();
    _survivalGUI->EnableInteractionLayer(false, false);
}

// With no listener the panel is not touched either. Otherwise it is filled first, with the amounts
// that take the chosen consumption into account, so that listeners find it ready.
void SurvivalControl::InvokeShowRationPage() {
    if (!ShowRationPage.HasHandlers()) return;
    _survivalGUI->ShowRationPanel(true, _rationManager->FoodWithConsumption(), _rationManager->WaterWithConsumption());
    ShowRationPage.Raise();
}

// `action` is passed to the transition routine. With no listener that routine never starts and the
// action is dropped, so a caller must not count on it being run.
void SurvivalControl::InvokeShowJournalTemp(CustomAction action) {
    if (!ShowTheJournalTemp.HasHandlers()) return;
    StartRoutine(_survivalGUI->TransitionJournalTemp(std::move(action)));
    ShowTheJournalTemp.Raise();
}

// The same routine serves both directions; only the signal tells listeners that the journal is
// going away. Here too the action is lost when nobody listens.
void SurvivalControl::InvokeHideJournalTemp(CustomAction action) {
    if (!HideTheJournalTemp.HasHandlers()) return;
    StartRoutine(_survivalGUI->TransitionJournalTemp(std::move(action)));
    HideTheJournalTemp.Raise();
}

// The save file.

void SurvivalControl::PrepareToLoad() {
    // LoadGame does not initialize the events itself; this is the separate step for it.
    _eventManager->Initialize();
}

// The values are written without names, so their order is the format. Anything added, removed or
// moved here needs the same change at the same place in LoadGame, or every later value is read as
// something else.
void SurvivalControl::SaveGame(engine::NrbfWriter& file) const {
    _survivalGUI->SaveGame(file);
    _rationManager->SaveGame(file);
    _characterManager->SaveGame(file);
    _eventManager->SaveGame(file);
    file.WriteBool(_theEnd);
    file.WriteString(_endDaySound.single);
    file.WriteString(_endDaySound.group);
    file.WriteString(_startDaySound.single);
    file.WriteString(_startDaySound.group);
    // A moment on the game clock, not a remaining time, which is why loading has to limit it.
    file.WriteFloat(_nextFanUpdate);
    file.WriteBool(_interactionLock);
    // The priorities stand at the end, apart from the names they belong to; LoadGame reads them in
    // the same way.
    file.WriteInt(_endDaySound.singlePriority);
    file.WriteInt(_endDaySound.groupPriority);
    file.WriteInt(_startDaySound.singlePriority);
    file.WriteInt(_startDaySound.groupPriority);
}

// Reads exactly what SaveGame wrote, managers first. The fan's time is capped on the way: a saved
// 500 read at game time 3 becomes 13, while a saved 8 stays 8.
void SurvivalControl::LoadGame(engine::NrbfReader& file) {
    _survivalGUI->LoadGame(file);
    _rationManager->LoadGame(file);
    _characterManager->LoadGame(file);
    _eventManager->LoadGame(file);
    _theEnd = file.ReadBool();
    _endDaySound.single = file.ReadString();
    _endDaySound.group = file.ReadString();
    _startDaySound.single = file.ReadString();
    _startDaySound.group = file.ReadString();
    // The clock starts again with every launch, so a time of the one before must not lock the fan for long.
    _nextFanUpdate = std::min(file.ReadFloat(), engine::Clock::GameTime() + FAN_LOCK_SECONDS);
    _interactionLock = file.ReadBool();
    // Without its priority a restored sound would no longer hold its place, and a less urgent
    // request could replace it.
    _endDaySound.singlePriority = file.ReadInt();
    _endDaySound.groupPriority = file.ReadInt();
    _startDaySound.singlePriority = file.ReadInt();
    _startDaySound.groupPriority = file.ReadInt();
}
