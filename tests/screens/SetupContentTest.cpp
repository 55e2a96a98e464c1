// The games that the menu offers, as shipped: each that opens in a house brings its parent and the house's things.
#include <gmock/gmock.h>

#include "app/Game.h"
#include "data/setups/GameSetup.h"
#include "data/text/LanguageBook.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Object.h"
#include "kit/text/zdLanguageManager.h"
#include "tests/support/WorldTest.h"

namespace {

class SetupContentTest : public WorldTest {
protected:
    SetupContentTest() { Game::RegisterTypes(); }
};

TEST_F(SetupContentTest, EveryGameThatOpensInAHouseHasAParentToPlayAndThingsToFetch) {
    int houses = 0;
    for (EGameType type : {EGameType::FULL, EGameType::SCAVENGE, EGameType::CHALLENGE_SCAVENGE, EGameType::SCENARIO}) {
        const auto setups = GameSetup::LoadGameSetup(type);
        EXPECT_FALSE(setups.empty()) << engine::EnumName(type);
        for (const auto& setup : setups) {
            SCOPED_TRACE(setup->SetupName());
            EXPECT_TRUE(setup->LevelData().FlowData()) << "the house places its things";
            EXPECT_TRUE(setup->LevelData().PlayerTemplate()) << "somebody runs";
            EXPECT_FALSE(setup->LevelItems().empty());
            if (type == EGameType::CHALLENGE_SCAVENGE) {
                EXPECT_TRUE(setup->AreSpecificItemsToBeCollected()) << "the challenge asks for something";
            }
            ++houses;
        }
    }
    EXPECT_GT(houses, 10);
}

TEST_F(SetupContentTest, EveryRunChallengeSaysOnItsPageHowLongItsRunIs) {
    // The watch's dial is a minute a turn, whatever the run: the page must tell a shorter run's seconds.
    auto& table = engine::Object::Create("Languages").Add<zdLanguageManager>();
    table.SetDataFile(LanguageBook::LoadFile("text"));
    const auto setups = GameSetup::LoadGameSetup(EGameType::CHALLENGE_SCAVENGE);
    ASSERT_FALSE(setups.empty());
    for (const zdLanguageCode language : {zdLanguageCode::EN, zdLanguageCode::JA}) {
        table.LoadLanguage(language);
        for (const auto& setup : setups) {
            const std::string page = table.GetValue(setup->SetupDescription());
            SCOPED_TRACE(page);
            EXPECT_THAT(page, testing::HasSubstr(std::to_string(setup->PrepareTime())));
            EXPECT_THAT(page, testing::HasSubstr(std::to_string(setup->GameTime())));
        }
    }
}

}  // namespace
