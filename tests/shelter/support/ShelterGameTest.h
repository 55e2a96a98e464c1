// A shelter scene with a family, a few items and the game's own event records, started from a session as the run
// would leave it. Its clock and chance are fixed, so each test sees the same days.
#pragma once

#include <string>
#include <vector>

#include "app/Game.h"
#include "data/items/Item.h"
#include "data/setups/GameSetup.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentReader.h"
#include "engine/content/Node.h"
#include "engine/core/Clock.h"
#include "engine/reflection/Reflection.h"
#include "screens/ScreenTypes.h"
#include "shelter/TheShelter.h"
#include "shelter/control/SurvivalControl.h"
#include "shelter/events/EventManager.h"
#include "shelter/family/Character.h"
#include "shelter/family/CharacterManager.h"
#include "shelter/family/ItemManager.h"
#include "shelter/family/RationManager.h"
#include "tests/data/support/ServicesTest.h"

/// A record of content read from its YAML text, as the game reads its files.
template <class T>
T ReadRecord(std::string_view yaml) {
    T record;
    engine::ContentReader reader;
    reader.ReadFields(engine::Node::Parse(yaml, "record.yaml"), engine::InstanceOf(record));
    return record;
}

class ShelterGameTest : public ServicesTest {
protected:
    using State = SurvivalControl::ESurvivalState;

    static constexpr const char* ITEMS[] = {"axe",      "gasmask",  "padlock", "suitcase", "radio", "cards",
                                            "checkers", "firstaid", "map",     "food",     "water"};

    ShelterGameTest() {
        Game::RegisterTypes();
        RegisterScreenTypes();  // the loader that leaves the shelter
        // 10:20:30 seeds 6000, and every test the same.
        engine::Clock::SetNow(std::chrono::sys_days(std::chrono::year{2026} / 6 / 1) + std::chrono::hours(10) +
                              std::chrono::minutes(20) + std::chrono::seconds(30));

        std::string templates;
        for (const char* name : ITEMS) {
            WriteContent(fmt::format("templates/Test/Items/{}.yaml", name),
                         fmt::format("{{name: {0}, components: {{Item: {{_survivalName: {0}, _iconName: icon_{0}, "
                                     "_survivalDmgName: {0}_broken}}}}}}",
                                     name));
            templates += fmt::format("\"template:Test/Items/{}\", ", name);
        }
        WriteContent("resources/Test/Setups/Full.yaml", "type: GameSetup\n_gameType: FULL\n");
        WriteContent("scenes/conclusion.yaml", "[]");
        WriteContent("scenes/main_menu.yaml", "[]");

        std::string objects = fmt::format(R"([
  {{name: Loader, components: {{Loading: {{}}}}}},
  {{name: Audio, components: {{AudioCollectionLoader: {{_audioCollection: Audio/Shelter}}}}}},
  {{name: GameController, tag: GameController, components: {{SurvivalControl: {{
      _characterManager: {{_controlChars: [dad, mom]}},
      _itemManager: {{_itemTemplates: [{}]}},
      _eventManager: {{_introTexts: Texts/Shelter/Intro, _outroTexts: Texts/Shelter/Outro,
                       _rationTexts: Texts/Shelter/Ration, _statusTexts: Texts/Shelter/Status,
                       _shortTexts: Texts/Shelter/Short, _eventTexts: Texts/Shelter/Event,
                       _expeditionTexts: Texts/Shelter/Expedition}}}}}}}},
)",
                                          templates);
        // What the journal shows of the room: everybody, and each item whole and broken.
        objects +=
            "  {name: Screen, template: Kit/Screen, children: [{name: Scene, components: {zdPanel: {}}, "
            "children: [\n";
        for (const char* name : {"dad", "mom", "daughter", "son", "dog", "cat", "doc"}) {
            objects += fmt::format("    {{name: {}, components: {{zdPanel: {{}}}}}},\n", name);
        }
        for (const char* name : ITEMS) {
            objects += fmt::format(
                "    {{name: {0}, components: {{zdPanel: {{}}}}}}, "
                "{{name: {0}_broken, components: {{zdPanel: {{}}}}}},\n",
                name);
        }
        objects += "  ]}]}\n]";
        sceneObjects = objects;
        StartServices();
    }

    /// The run's result: who and what came down, and what kind of game it is.
    void SetUpRun(std::vector<std::string> collected, EGameType type = EGameType::FULL) {
        auto setup = std::make_shared<GameSetup>();
        setup->SetGameType(type);
        Session().SetSetup(setup);
        Session().SetCharacter(ECharacter::DAD);
        Session().SetGotToBunker(true);
        Session().SetAlive(true);
        Session().SetCollectedItems(std::move(collected));
    }

    /// The whole family, two cans and two bottles, an axe and a radio.
    void SetUpFamilyRun(EGameType type = EGameType::FULL) {
        SetUpRun({"mom", "daughter", "son", "food", "food", "water", "water", "axe", "radio"}, type);
    }

    void EnterShelter() {
        EnterScene("shelter_test", sceneObjects);
        Frames(2);
    }

    static SurvivalControl& Control() { return SurvivalControl::Get(); }
    static EventManager& Events() { return Control().TheEventManager(); }
    static CharacterManager& Family() { return Control().TheCharacterManager(); }
    static RationManager& Rations() { return Control().TheRationManager(); }
    static Character& Member(std::string_view name) { return *Family().FindCharacter(name); }

    /// Steps the journal until the day has ended and the next has begun, or the game has ended. Questions get a yes.
    void PlayDay() {
        const int day = Session().DaysSurvived();
        for (int step = 0; step < 60 && Session().DaysSurvived() == day && !Control().HasEnded(); ++step) {
            if (Control().State() == State::JOURNAL_EVENT && !Control().CanEndDay()) Control().DecideYes();
            Control().PushState();
            Wait(0.5f);
        }
        WaitForMorning();
    }

    /// Until the room is shown again, with input allowed.
    void WaitForMorning() {
        for (int i = 0; i < 40 && !(Control().State() == State::SCENE_PREVIEW && Control().IsInputAllowed()); ++i) {
            Wait(0.25f);
        }
    }

    std::string sceneObjects;
};
