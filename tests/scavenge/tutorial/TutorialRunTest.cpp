#include "data/items/Item.h"
#include "data/text/Localization.h"
#include "engine/content/Assets.h"
#include "engine/scene/Scene.h"
#include "scavenge/player/ScavengePlayer.h"
#include "scavenge/run/GameFlow.h"
#include "scavenge/run/ShelterInventory.h"
#include "scavenge/run/Watch.h"
#include "scavenge/tutorial/ScavengeTutorialDriver.h"
#include "tests/scavenge/player/PlayerTest.h"
#include "tests/scavenge/player/Steering.h"
#include "tests/scavenge/support/Houses.h"

using namespace engine;
using Stage = ScavengeTutorialDriver::ETutorialStage;

namespace {

/// The OK of the controls overlay on a 1280 x 720 screen.
constexpr Vec2 OVERLAY_OK{640, 140};

class TutorialRunTest : public PlayerTest, protected TutorialHouse {
protected:
    TutorialRunTest() {
        WriteContent("scenes/level_survival.yaml", "[]");  // where every run goes on to
        Session().SetSetup(Assets::Load<GameSetup>("Setups/Tutorial/Tutorial"));
        Session().SetCharacter(ECharacter::DAD);
        LoadScene("tutorial");
    }

    static ScavengeTutorialDriver* Driver() { return Scene::Find<ScavengeTutorialDriver>(); }
    static Object* ThePlayer() {
        ScavengePlayer* player = Scene::Find<ScavengePlayer>();
        return player ? &player->GetObject() : nullptr;
    }

    bool WaitFor(Stage stage, float seconds = 60) {
        for (int frame = 0; frame < seconds * 64; ++frame) {
            if (Driver() && Driver()->CurrentStage() == stage) return true;
            Frames();
        }
        return false;
    }

    /// Walks up to the item, faces it and taps until it has been picked up.
    bool Fetch(std::string_view name) {
        Object* item = Scene::Find(name);
        if (!item) return false;
        const Vec3 at = item->GetTransform().Position();
        for (int attempt = 0; attempt < 4 && item->IsActive(); ++attempt) {
            if (!steering.WalkTo(at, 1.4f) || !steering.Face(at)) continue;
            Wait(0.1f);
            steering.Tap();
            Wait(0.8f);
        }
        return !item->IsActive();
    }

    bool DropAtHatch(bool fromKitchen) {
        if (fromKitchen) {
            steering.WalkTo(KITCHEN_DOOR_EAST);
            steering.WalkTo(KITCHEN_DOOR_WEST);
        }
        steering.WalkTo(HALL_DOOR_EAST);
        steering.WalkTo(HALL_DOOR_WEST);
        if (!steering.WalkTo(BEFORE_HATCH, 0.5f)) return false;
        steering.Face(HATCH);
        Wait(1.2f);  // the hatch takes everything by itself
        return Carried().IsInventoryEmpty();
    }

    static PlayerInventory& Carried() { return *ThePlayer()->Find<PlayerInventory>(); }
    static int InShelter() { return Scene::Find<ShelterInventory>()->ItemCount(); }

    Steering steering{[this] { Frames(); }, &TutorialRunTest::ThePlayer};
};

TEST_F(TutorialRunTest, TheVoiceLeadsThroughEveryStageAndThePracticeIsRepeatedUntilPassed) {
    Wait(2);
    ASSERT_NE(Driver(), nullptr);
    Tap(OVERLAY_OK);

    ASSERT_TRUE(WaitFor(Stage::MOVE1));
    ASSERT_TRUE(steering.WalkTo(GetObject("MoveMarker1").GetTransform().Position(), 0.3f));
    ASSERT_TRUE(WaitFor(Stage::MOVE2));
    ASSERT_TRUE(steering.WalkTo(GetObject("MoveMarker2").GetTransform().Position(), 0.3f));
    ASSERT_TRUE(WaitFor(Stage::EXPLORE));
    steering.WalkTo(HALL_DOOR_WEST);
    steering.WalkTo(HALL_DOOR_EAST);
    ASSERT_TRUE(steering.WalkTo(GetObject("ExploreMarker").GetTransform().Position(), 0.3f));

    ASSERT_TRUE(WaitFor(Stage::GRAB_SON));
    ASSERT_TRUE(Fetch("son"));
    ASSERT_TRUE(WaitFor(Stage::GRAB_FOOD));
    ASSERT_TRUE(Fetch("tutorial_soup"));
    ASSERT_TRUE(WaitFor(Stage::GRAB_WATER));
    ASSERT_TRUE(Fetch("tutorial_water"));
    ASSERT_TRUE(WaitFor(Stage::DROP));
    ASSERT_TRUE(DropAtHatch(false));
    EXPECT_EQ(InShelter(), 3);

    ASSERT_TRUE(WaitFor(Stage::SPECIALS));
    steering.WalkTo(HALL_DOOR_WEST);
    steering.WalkTo(HALL_DOOR_EAST);
    steering.WalkTo(KITCHEN_DOOR_WEST);
    steering.WalkTo(KITCHEN_DOOR_EAST);
    ASSERT_TRUE(Fetch("radio"));

    // The first practice run: the parent stands about, and the house is put back.
    ASSERT_TRUE(WaitFor(Stage::TIMED_SCAVENGE));
    const Vec3 practiceStart = ThePlayer()->GetTransform().Position();
    Wait(100);
    EXPECT_EQ(Driver()->CurrentStage(), Stage::TIMED_SCAVENGE);
    EXPECT_TRUE(GetObject("radio").IsActive());
    EXPECT_TRUE(Carried().IsInventoryEmpty());
    EXPECT_EQ(InShelter(), 3);
    EXPECT_NEAR(glm::distance(ThePlayer()->GetTransform().Position(), practiceStart), 0, 0.5f);

    // The second: nine in, and the parent at the hatch when the watch rings.
    const auto& movement = *ThePlayer()->Find<PlayerMovement>();
    for (int second = 0; second < 40 && movement.IsBlocked(); ++second) Wait(1);
    ASSERT_FALSE(movement.IsBlocked());
    ASSERT_TRUE(Fetch("radio"));
    ASSERT_TRUE(Fetch("padlock"));
    steering.WalkTo(KITCHEN_DOOR_WEST);
    ASSERT_TRUE(Fetch("firstaid"));
    ASSERT_TRUE(Fetch("water"));
    ASSERT_TRUE(DropAtHatch(false));
    ASSERT_TRUE(Fetch("handbook"));
    ASSERT_TRUE(Fetch("torch"));
    ASSERT_TRUE(DropAtHatch(false));
    EXPECT_GE(InShelter(), 9);
    EXPECT_GT(Scene::Find<Watch>()->TimeLeft(), 0);

    ASSERT_TRUE(WaitFor(Stage::OUTRO, 80));
    for (int second = 0; second < 60 && Scene::Name() == "tutorial"; ++second) Wait(1);
    EXPECT_EQ(Scene::Name(), "level_survival");
    EXPECT_TRUE(Session().GotToBunker());
    EXPECT_GE(Session().CollectedItems().size(), 10u);  // the suitcase comes with the end
}

}  // namespace

namespace {

TEST_F(TutorialRunTest, HoldingGrabThroughTwoChecksSkipsTheRestOfALine) {
    Wait(2);
    Tap(OVERLAY_OK);
    const GameFlow& flow = *Scene::Find<GameFlow>();
    for (int frame = 0; frame < 10 * 64 && flow.GmanText().empty(); ++frame) Frames();
    const std::string first = flow.GmanText();
    ASSERT_EQ(first, Localized("tut_intro_01"));

    Wait(2);  // a line of its length stays for eight seconds
    EXPECT_EQ(flow.GmanText(), first);
    Input::BindButton("Grab", Key::Space);  // as the game does
    Input::PostKey(Key::Space, true);
    Wait(1.1f);
    Input::PostKey(Key::Space, false);
    EXPECT_EQ(flow.GmanText(), Localized("tut_intro_02"));
}

}  // namespace
