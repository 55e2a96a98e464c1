// How the shelter starts: a new game builds the family from the run and stocks the shelter; a continued one is read
// from the save file. Then the first day begins, or, when the game cannot go on, the end.
#include "data/GlobalTools.h"
#include "data/Tags.h"
#include "data/items/Item.h"
#include "data/options/Settings.h"
#include "data/profile/Profile.h"
#include "data/session/GameSessionData.h"
#include "data/setups/GameSetup.h"
#include "engine/content/ContentReader.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "kit/text/zdRichTextLabel.h"
#include "shelter/TheShelter.h"
#include "shelter/control/SurvivalControl.h"
#include "shelter/events/EventManager.h"
#include "shelter/family/Character.h"
#include "shelter/family/CharacterManager.h"
#include "shelter/family/ItemManager.h"
#include "shelter/family/RationManager.h"
#include "shelter/journal/SurvivalGUI.h"

namespace {

// Gives null if the page, its child or the label component is not found, so callers test the
// result before using it.
zdRichTextLabel* EventPageLabel() {
    const engine::Object* page = engine::Scene::Find("EventPage");
    const engine::Object* label = page ? page->FindChild("TextLabel") : nullptr;
    return label ? label->Find<zdRichTextLabel>() : nullptr;
}

bool LanguageWordwraps() {
    const engine::Ref<Settings> settings = Settings::Data();
    return settings && settings->DoesCurrentLanguageWordwrap();
}

// The result points into the setup and is valid only as long as that setup is. Other difficulties
// give null, which StockShelter takes to mean that there is nothing to add.
const SDifficultyData* PresetOf(const GameSetup& setup, EGameDifficulty difficulty) {
    switch (difficulty) {
        case EGameDifficulty::EASY: return &setup.Difficulties().Easy();
        case EGameDifficulty::NORMAL: return &setup.Difficulties().Normal();
        case EGameDifficulty::HARD: return &setup.Difficulties().Hard();
        default: return nullptr;
    }
}

int CountOf(const std::vector<std::string>& names, std::string_view name) {
    return static_cast<int>(std::ranges::count(names, name));
}

}  // namespace

void SurvivalControl::FitEventLabelToLanguage() {
    if (!LanguageWordwraps()) return;
    // A size smaller, with the page's spacing of lines: the same lines closer together would run into each other.
    if (zdRichTextLabel* label = EventPageLabel()) label->ResizeFontKeepingSpacing(label->FontSize() - 2);
}

// Prepares everything that must exist before the shelter is first shown: the family of a new game
// or the loaded save, and the journal's locks. Play itself begins in OnFirstActivation, which
// depends on what is decided here.
void SurvivalControl::OnCreated() {
    FitEventLabelToLanguage();
    const engine::Ref<GameSessionData> session = GameSessionData::Instance();
    if (session) session->SetCurrentGameStage(ECurrentGameStage::SURVIVAL);

    // The seed is the product of the second, the minute and the hour, each from a reading of its own; any of them at 0
    // makes it 0.
    const auto second = engine::Clock::LocalNow().second;
    const auto minute = engine::Clock::LocalNow().minute;
    const auto hour = engine::Clock::LocalNow().hour;
    // Seeding comes before the game is set up or loaded, so that later draws follow from it. At
    // 10:20:30 the seed is 30 * 20 * 10 = 6000.
    engine::Random::Seed(static_cast<std::uint32_t>(second * minute * hour));

    if (!session) {
        engine::Log::Warning("The shelter has no game to play: nobody comes down.");
    } else if (session->ToLoad()) {
        // A failed load leaves _ownsSaveFile false and so sets _abandoned, at which
        // OnFirstActivation returns before it starts any routine.
        _ownsSaveFile = session->Load(this, Tags::SAVEFILE);
        // A damaged save takes the player back to the menu, and the half-built shelter is never played.
        _abandoned = !_ownsSaveFile;
    } else {
        _state = ESurvivalState::ENTRACTE;
        SetUpNewGame();
    }

    // Hiding for good and hiding for a moment lock the journal in the same way, and both ways of
    // showing it unlock it.
    HideTheJournal.Add(this, &SurvivalControl::LockJournal);
    HideTheJournalTemp.Add(this, &SurvivalControl::LockJournal);
    ShowTheJournal.Add(this, &SurvivalControl::UnlockJournal);
    ShowTheJournalTemp.Add(this, &SurvivalControl::UnlockJournal);
    StartRoutine(HandleParticles());

    if (LanguageWordwraps()) {
        if (zdRichTextLabel* label = EventPageLabel()) label->SetPreserveWhitespace(true);
    }
}

void SurvivalControl::SetUpNewGame() {
    GameSessionData& session = Data();
    _eventManager->Initialize();
    AddFamily();

    const SDifficultyData& difficulty = session.GetCurrentDifficulty();
    // The difficulty says what is to be left out and the manager what is to happen, hence the
    // negation here and on the next call.
    _characterManager->SetDayOneFamilyDeathInsanity(!difficulty.DayOneDeathsIgnored());
    _characterManager->SetForceInsanityOnLastSurvivor(!difficulty.LastSurvivorStaysSane());
    session.InitializeEnforcedData();
    for (const std::string& name : difficulty.SurvivalParams()) ShowItem(name, true);

    for (const AuthoredCharacter& authored : difficulty.ExactCharactersCollected()) {
        // This object lives for one pass of the loop only, so its address must not be kept beyond
        // the AddCharacter call.
        Character character;
        engine::ContentReader reader;
        reader.ReadFields(authored.fields, engine::InstanceOf(character));
        _characterManager->AddCharacter(&character, true);
    }
}

// The player's own character counts as present by having reached the bunker, the other parent by
// having been collected. A mother who stayed outside after bringing the father down is added with
// false and he with true. With any other player character no parent is added here.
void SurvivalControl::AddFamily() {
    const GameSessionData& session = Data();
    CharacterManager& family = *_characterManager;
    switch (session.Character()) {
        case ECharacter::DAD:
            family.AddCharacter("dad", session.GotToBunker(), false);
            family.AddCharacter("mom", session.HasCollected("mom"), false);
            break;
        case ECharacter::MOM:
            family.AddCharacter("mom", session.GotToBunker(), false);
            family.AddCharacter("dad", session.HasCollected("dad"), false);
            break;
        default: break;
    }
    family.AddCharacter("daughter", session.HasCollected("daughter"), false);
    family.AddCharacter("son", session.HasCollected("son"), false);
    for (const char* name : {Tags::CHAR_DOG, Tags::CHAR_CAT, Tags::CHAR_DOC}) family.AddCharacter(name, false, true);
}

// Starts the GUI and the room, then either the game or its end. The room's decor runs even without
// a session, but the family's blinking and the first day need one.
void SurvivalControl::OnFirstActivation() {
    if (_abandoned) return;
    const engine::Ref<GameSessionData> session = GameSessionData::Instance();
    if (session) _eventManager->PostInitialize();
    _survivalGUI->Initialize();
    StartRoutine(ControlDecor());

    if (!session) return;  // nothing to play, and nothing to end
    // A loaded game must skip this, or its supplies would be reset to what the run brought and the
    // achievements counted again.
    if (!session->ToLoad()) UnpackCollectedItems();
    for (Character* member : _characterManager->GetCharacters(false)) {
        StartRoutine(ControlCharacterBehaviour(member));
    }

    if (CanSurvivalEnd()) {
        // Set before the final routine starts, because ControlDecor stops on it and the journal
        // steps use it to lead to the exit.
        _theEnd = true;
        RunDayRoutine(TheEnd());
    } else {
        StartSurvival();
    }
}

void SurvivalControl::UnpackCollectedItems() {
    GameSessionData& session = Data();
    // The session has to be processed before its collected items are read.
    session.Process();
    const auto& collected = session.CollectedItems();
    // Every occurrence of the name is one ration, so a list that names food three times gives 3.
    // Both amounts must be set before the achievements below, which read them back.
    _rationManager->SetFood(static_cast<float>(CountOf(collected, Tags::ITEM_FOOD)));
    _rationManager->SetWater(static_cast<float>(CountOf(collected, Tags::ITEM_WATER)));
    // Of a family of four, a headcount of 3 adds one to the record.
    TheShelter::Player().AddRecord("NukePerished", 4 - Headcount());
    TryUnlockAchievementsBeforeGame();
}

void SurvivalControl::StartSurvival() {
    const engine::Ref<GameSessionData> session = GameSessionData::Instance();
    const bool newGame = session && !session->ToLoad();
    // In a continued game the fan may be on while no sound is playing yet. ToggleFanOn would
    // return at once in that case, so the noise is started directly.
    if (_survivalGUI->FanOn()) _fanNoise = GlobalTools::PlaySound("BackgroundNoise", true);
    // A continued game was stocked when it began.
    if (newGame && GameType() == EGameType::FULL) StockShelter();

    _survivalGUI->ShowScene(true);
    _state = ESurvivalState::START;
    // Comes before the first day starts, so that the rescue story, the scheduled event and the
    // startup event are in place when the day runs.
    if (newGame) BeginStory();
    RunDayRoutine(StartDay());
}

// Things that happen once per game: the fan is switched on, the game is counted, and the opening
// events are set going.
void SurvivalControl::BeginStory() {
    ToggleFanOn();
    Profile& player = TheShelter::Player();
    // The defences are counted within a single game, so the count starts again from zero, while
    // SurvivalCount goes on growing.
    player.SetRecord("DefendThree", 0);
    player.AddRecord("SurvivalCount", 1);
    _eventManager->StartRescueStoryline();
    _eventManager->ScheduleEvent(Tags::FALLOUT_END_EVENT_STR, _eventManager->FalloutEndDay());
    if (SurvivalEvent* startup = _eventManager->FindEvent(Tags::STARTUP_EVENT_STR)) {
        _eventManager->ExecuteEvent(startup, Data().DaysSurvived());
    }
}

// Adds the difficulty's own supplies and random items to what the run brought. Two pairs of
// numbers are kept: one for what must still be put on the shelf, one for the total the session is
// told about.
void SurvivalControl::StockShelter() {
    GameSessionData& session = Data();
    const SDifficultyData* preset = PresetOf(session.SetupOrBlank(), session.Difficulty());
    int food = 0;
    int water = 0;
    // A can or a bottle that the draws bring is on the shelf already; only the preset's own still has to go there.
    int foodToShelve = 0;
    int waterToShelve = 0;
    if (preset) {
        const int suitcase = preset->SuitcaseStock().Value();
        const int items = preset->ItemsCollected().Value();
        // The value is read once and given to both counters, so the shelf and the session start
        // from the same number.
        water = waterToShelve = preset->WaterCollected().Value();
        food = foodToShelve = preset->FoodCollected().Value();

        const auto draw = [&](bool toSuitcase) {
            const Item* item = _itemManager->AddRandomItem(false, false);
            // A draw may yield nothing and is not repeated, so fewer items than asked for can
            // arrive.
            if (!item) return;
            const std::string& name = item->SurvivalName();
            // Food and water count towards the totals whichever stock the draw goes to.
            if (name == Tags::ITEM_WATER) ++water;
            if (name == Tags::ITEM_FOOD) ++food;
            if (toSuitcase) {
                session.AddSuitcaseStock(name, 1);
            } else {
                session.AddShelterStock(name, 1);
            }
        };
        for (int i = 0; i < items; ++i) draw(false);
        // The suitcase brings its extra draws only if there is one in the shelter.
        if (session.IsAvailable(Tags::ITEM_SUITCASE, false)) {
            for (int i = 0; i < suitcase; ++i) draw(true);
        }
    }
    // With 2 cans from the preset and one more drawn, the shelf receives 2 here, as the third is
    // there already, while the session below is told of 3.
    _rationManager->AddSupplies(foodToShelve, waterToShelve);
    session.AddShelterFood(food);
    session.AddShelterWater(water);
}
