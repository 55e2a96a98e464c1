/*
 * Checks the state of one run: its times, what was collected, which parent plays, what a challenge
 * still wants, and what a reset leaves behind. The fixture writes six item templates and a setup,
 * House, which refers to them, starts the services and hands the setup to the session. It keeps a
 * pointer to that same setup, so a change made through the pointer is seen by the session. The
 * draws are random, so those tests repeat them often enough to meet each outcome.
 */
#include <set>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "data/items/Item.h"
#include "engine/content/Assets.h"
#include "tests/data/support/ServicesTest.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class SessionTest : public ServicesTest {
protected:
    SessionTest() {
        for (const auto& [name, fields] : {std::pair{"dad", "_character: DAD"},
                                           {"mom", "_character: MOM"},
                                           {"son", "_character: SON"},
                                           {"radio", "_specialItem: true"},
                                           {"map", "_specialItem: true"},
                                           {"food", "_weight: 1"}}) {
            // Doubled braces stand for single ones in the result, as in {name: dad, components:
            // {Item: {_survivalName: dad, _character: DAD}}}.
            WriteContent(fmt::format("templates/Test/{}.yaml", name),
                         fmt::format("{{name: {0}, components: {{Item: {{_survivalName: {0}, {1}}}}}}}", name, fields));
        }
        // The lists contain ~, an empty reference, on purpose: reading them must pass over it. The
        // start day of 150000 is also deliberately too high.
        WriteContent("resources/Test/House.yaml", R"(
type: GameSetup
_gameTime: 45
_comfortZoneTimeout: 5
_forcedLevelStem: house
_forcedLevelMin: 2
_forcedLevelMax: 4
_levelData: {_playerTemplate: "template:Test/dad", _veradineTemplate: "template:Test/mom"}
levelItems: ["template:Test/dad", "template:Test/mom", "template:Test/son", "template:Test/radio", "template:Test/map",
             "template:Test/food", ~]
collectItems: ["template:Test/radio", "template:Test/radio", "template:Test/mom", ~]
_difficulties:
  _easy: {_scavengeTime: 60, _foodCollected: [1, 3], _waterCollected: 2, _itemsCollected: {_value1: 0, _value2: 0}}
  _hard: {_startDay: 150000, _exactItemsCollected: ["template:Test/map", ~], _exactCharactersCollected: [{_name: mom}]}
)");
        StartServices();
        Session().SetSetup(setup = engine::Assets::Load<GameSetup>("Test/House"));
    }

    std::shared_ptr<GameSetup> setup;
};

}  // namespace

TEST_F(SessionTest, CustomTimesOverrideAllFourOfTheSetups) {
    // One custom time is enough to set aside the setup's whole set: the comfort zone becomes 20
    // and not the setup's 5. Two zeros bring the setup's values back.
    Session().SetScavengeData(0, 30);
    EXPECT_EQ(Session().GetGameTime(), 30);
    EXPECT_EQ(Session().GetComfortZoneTimeout(), 20);
    Session().SetScavengeData(0, 0);
    EXPECT_EQ(Session().GetGameTime(), 45);
    EXPECT_EQ(Session().GetComfortZoneTimeout(), 5);
}

TEST_F(SessionTest, AMadeUpRunNeverFindsThePlayingParentOrAnythingTwice) {
    std::set<ECharacter> parents;
    for (int game = 0; game < 20; ++game) {
        // Asks for 3 items, 3 characters, 1 water and 2 food. The level has only two special items
        // and, without the playing parent, two characters, so one place in each group stays an
        // empty name: 3 + 2 + 2 + 2 = 9.
        Session().SetSurvivalData(true, true, 3, 3, 1, 2);
        const auto& found = Session().CollectedItems();
        ASSERT_EQ(found.size(), 9u);
        const bool motherPlays = Session().Character() == ECharacter::MOM;
        EXPECT_THAT(std::span(found).first(3), ElementsAre("food", "food", "water"));
        EXPECT_THAT(std::vector(&found[3], &found[5]), UnorderedElementsAre("radio", "map"));
        EXPECT_THAT(std::vector(&found[5], &found[7]), UnorderedElementsAre("son", motherPlays ? "dad" : "mom"));
        EXPECT_THAT(std::span(found).last(2), ElementsAre("", ""));
        EXPECT_EQ(Session().GetPlayerTemplate()->Name(), motherPlays ? "mom" : "dad");
        parents.insert(Session().Character());
    }
    // If both parents are equally likely, 20 games with the same one happen about once in 500,000
    // runs.
    EXPECT_EQ(parents.size(), 2u);

    // Negative amounts count as none, which leaves the two waters.
    Session().SetSurvivalData(true, true, -4, -1, 2, -3);
    EXPECT_THAT(Session().CollectedItems(), ElementsAre("water", "water"));
    Session().SetRandomSurvivalData(true, true, false);
    EXPECT_THAT(Session().CollectedItems(), ElementsAre("dad", "mom"));
}

TEST_F(SessionTest, AChallengeWantsEveryPieceButNotThePlayingParent) {
    Session().SetGotToBunker(true);
    Session().SetCollectedItems({"radio", "map", "radio"});
    // Both radios are there, but the mother is missing. Once she is the one who plays, she is no
    // longer wanted and the same items suffice.
    EXPECT_FALSE(Session().WasScavengeSuccessful());
    setup->SetItemsForCharacter(ECharacter::MOM);
    EXPECT_TRUE(Session().WasScavengeSuccessful());
    // The playing parent does not lie about in the level, so the other one comes first.
    EXPECT_EQ(setup->LevelItems().front()->SurvivalName(), "dad");

    Session().SetCollectedItems({"radio", "mom"});
    setup->SetItemsForCharacter(ECharacter::DAD);
    EXPECT_EQ(setup->LevelItems().front()->SurvivalName(), "mom");
    // Now the father plays and the mother was brought, but one of the two radios is missing.
    EXPECT_FALSE(Session().WasScavengeSuccessful());
}

TEST_F(SessionTest, WhatAChallengeStillMissesIsCountedPieceByPiece) {
    // The setup asks for two radios and the mother.
    const struct {
        std::vector<std::string> collected;
        std::vector<std::string> missing;
    } cases[] = {
        {{}, {"radio", "radio", "mom"}},        {{"radio"}, {"radio", "mom"}},   {{"mom", "map", "radio"}, {"radio"}},
        {{"radio", "radio", "radio"}, {"mom"}}, {{"radio", "mom", "radio"}, {}},
    };
    // Each collected piece pays for one wanted piece at most. A third radio does not make up for
    // the mother, the map was not asked for, and the rest keeps the order of the setup.
    for (const auto& [collected, missing] : cases) {
        Session().SetCollectedItems(collected);
        std::vector<std::string> names;
        for (const engine::Ref<Item>& item : Session().RequiredItemsMissing()) names.push_back(item->SurvivalName());
        EXPECT_EQ(names, missing) << fmt::format("{}", fmt::join(collected, ","));
    }
}

TEST_F(SessionTest, TheDifficultySetsTheFirstDayAndStocksOnlyAnEmptyShelter) {
    Session().InitializeEnforcedData();
    EXPECT_EQ(Session().DaysSurvived(), 1);

    Session().SetDifficulty(EGameDifficulty::HARD);
    Session().InitializeEnforcedData();
    // The start day of 150000 is held to 99999, and the conclusion is given the same day.
    EXPECT_EQ(Session().Conclusion().DaysSurvived(), 99999);
    EXPECT_THAT(Session().CollectedItems(), ElementsAre("map"));
    EXPECT_EQ(Session().GetCurrentDifficulty().ExactCharactersCollected().at(0).fields["_name"].AsText(), "mom");

    // Something has been collected already, so the exact list of the hard game does not replace
    // it.
    Session().SetCollectedItems({"food"});
    Session().InitializeEnforcedData();
    EXPECT_THAT(Session().CollectedItems(), ElementsAre("food"));
}

TEST_F(SessionTest, RangesIncludeBothBounds) {
    std::set<std::string> levels;
    // With three equally likely levels, 50 draws miss one of them about once in 200 million runs.
    for (int draw = 0; draw < 50; ++draw) levels.insert(setup->GetRandomScavengeLevelName().value());
    EXPECT_THAT(levels, ElementsAre("house2", "house3", "house4"));
    // A pair in the content is a range, and a single number serves as both bounds, hence "2" and
    // not "2-2". Items from 0 to 0 get no line.
    EXPECT_EQ(setup->Difficulties().Easy().GetText(), "Time to gather: 60 s\nSoup: 1-3\nWater: 2\n");
}

TEST_F(SessionTest, AfterAResetThereIsNoSetupAndNothingBreaks) {
    Session().SetDifficulty(EGameDifficulty::EASY);
    Session().SetDaysSurvived(9);
    Session().AddShelterStock("axe", 2);
    Session().Reset();
    EXPECT_TRUE(Session().ShelterStock().empty());
    EXPECT_EQ(Session().DaysSurvived(), 1);
    // The conclusion keeps the 9 days after the reset, while the session itself is back at day 1.
    EXPECT_EQ(Session().Conclusion().DaysSurvived(), 9);

    // Without a setup the calls still answer: a game time of 60, no scavenge time, no player
    // template, and a success, as nothing is required.
    Session().SetDifficulty(EGameDifficulty::EASY);
    Session().SetSurvivalData(true, true, 1, 0, 0, 0);
    EXPECT_EQ(Session().GetGameTime(), 60);
    EXPECT_EQ(Session().GetCurrentDifficulty().ScavengeTime(), 0);
    EXPECT_FALSE(Session().GetPlayerTemplate());
    EXPECT_TRUE(Session().WasScavengeSuccessful());
}

TEST_F(SessionTest, TheFirstServicesOutliveScenesAndTheirCopies) {
    // Remembers the addresses, to show at the end that these are the same objects and not equal
    // ones made anew.
    const auto* session = &Session();
    const auto* options = &Options();
    const auto* sound = &Sound();
    EnterScene("again", R"(
- {name: A, components: {SoundManager: {}}}
- {name: B, components: {GameSessionData: {}}}
- {name: C, components: {Settings: {}}})");
    Frames();
    EXPECT_FALSE(engine::Scene::Find("A") || engine::Scene::Find("B"));
    EnterScene("next");
    // The second Settings is looked for only after one more change of scene, while the other two
    // copies must be gone within their own.
    EXPECT_FALSE(engine::Scene::Find("C"));
    EXPECT_TRUE(session == &Session() && options == &Options() && sound == &Sound());
}
