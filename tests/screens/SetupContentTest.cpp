// The games that the menu offers, as shipped: each that opens in a house brings its parent and the house's things.
#include <gmock/gmock.h>

#include "app/Game.h"
#include "data/setups/GameSetup.h"
#include "engine/core/EnumNames.h"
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

}  // namespace
