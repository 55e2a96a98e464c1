// The prizes of the challenges: each names a hat that exists, drawn for every head that may wear it.
#include <set>

#include <gmock/gmock.h>

#include "app/Game.h"
#include "data/profile/GameUnlock.h"
#include "data/setups/GameSetup.h"
#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "tests/support/WorldTest.h"

namespace {

class RewardContentTest : public WorldTest {
protected:
    RewardContentTest() { Game::RegisterTypes(); }
};

TEST_F(RewardContentTest, EveryPrizeIsAHatThatEveryWearerHasAPictureOf) {
    std::map<std::string, std::shared_ptr<GameUnlock>> unlocks;
    for (auto& unlock : engine::Assets::LoadAll<GameUnlock>("DLC/Unlocks")) unlocks[unlock->Id()] = unlock;
    ASSERT_FALSE(unlocks.empty());

    const std::filesystem::path art = engine::Content::ProgramFolder() / "content/art/hats";
    std::set<std::string> prized;
    for (const auto& setup : engine::Assets::LoadAll<GameSetup>("DLC/Setups/Challenge/Scavenge")) {
        ASSERT_TRUE(setup->DoesUnlockRewards()) << setup->SetupName() << " wins nothing";
        ASSERT_TRUE(unlocks.contains(setup->RewardId())) << setup->SetupName() << " wins " << setup->RewardId();
        prized.insert(setup->RewardId());
    }
    for (const auto& [id, unlock] : unlocks) {
        EXPECT_TRUE(prized.contains(id)) << id << " is won by no challenge";
        if (unlock->Type() != EGameUnlockType::HAT) continue;
        // Several prizes may be one hat for different wearers: the parameter "hat" names its pictures.
        const std::string picture = unlock->GetParameter("hat").value_or(id);
        EXPECT_EQ(unlock->GetParameter("atlas"), "HatAtlas") << id << " is not drawn from the shelter's atlas of hats";
        EXPECT_FALSE(unlock->Targets().empty()) << id;
        for (const std::string& wearer : unlock->Targets()) {
            EXPECT_TRUE(std::filesystem::exists(art / (picture + "_" + wearer + "_head.svg")))
                << id << " on " << wearer;
        }
    }
}

}  // namespace
