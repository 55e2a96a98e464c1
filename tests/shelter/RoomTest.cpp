/*
 * Touches objects in the shelter's room through `SurvivalInteractor::Interact` and reads the
 * outcome from the tooltips or the sound service. The fixture writes the text and sound
 * collections first, then enters a shelter whose Zone, Lamp, Tap and Talk refer to them. Answers
 * to interactions appear in Tip2, a member's name in Tip1. The last test needs no scene and checks
 * the parameter rule directly.
 */
#include <gmock/gmock.h>

#include "data/text/TextCollection.h"
#include "engine/platform/Screen.h"
#include "kit/controls/zdLabel.h"
#include "kit/core/zdGUIManager.h"
#include "shelter/room/SurvivalInteraction.h"
#include "shelter/room/SurvivalInteractor.h"
#include "tests/shelter/support/HomeTest.h"

namespace {

class RoomTest : public HomeTest {
protected:
    RoomTest() {
        WriteContent("resources/Test/Remarks.yaml", "type: TextCollection\n_texts: [{_text: srv_a}, {_text: srv_b}]\n");
        WriteContent("resources/Test/Lonely.yaml", "type: TextCollection\n_texts: [{_text: srv_a}]\n");
        // Lamp1 has no group and Lamp2 belongs to Lamps, so the name Lamp1 matches a clip but no
        // group.
        WriteContent("resources/Test/Lamps.yaml",
                     "type: AudioCollection\n_sfxEntries: [{_clip: Lamp1}, {_clip: Lamp2, _group: Lamps}]\n");
        // A member's place in the room, 300 pixels from the top of the screen.
        EnterShelter(R"(
        - name: Zone
          rect: [100, 300, 200, 400]
          components:
            zdPanel: {}
            SurvivalInteractor: {_alwaysAvailable: true, _characterInteration: true, _customText: srv_a}
- name: Audio
  components: {AudioCollectionLoader: {_audioCollection: Test/Lamps}}
- name: Lamp
  components:
    SurvivalInteractor:
      _alwaysAvailable: true
      _interactions:
        - {_interactionType: PLAY_SOUND_GROUP, _parameters: [Lamps]}
        - {_interactionType: PLAY_SOUND_GROUP, _parameters: [Lamp1]}
- name: Tap
  components:
    SurvivalInteractor:
      _alwaysAvailable: true
      _interactions:
        - {_interactionType: REPORT_FOOD, _parameters: [srv_a, srv_b], _dayRunLimit: 2}
- name: Talk
  components:
    SurvivalInteractor:
      _alwaysAvailable: true
      _interactions:
        - {_interactionType: GET_RANDOM_TEXT, _textData: Test/Remarks}
        - {_interactionType: GET_RANDOM_TEXT, _textData: Test/Lonely}
)");
    }
};

TEST_F(RoomTest, ATapReportsTheStockLeftAfterTheDaysPlanAndHonoursTheDayLimit) {
    Rations().SetFood(5);
    // 5 in stock less 1.5 planned leaves the 3.5 reported; nothing has been eaten yet.
    ASSERT_TRUE(Rations().PlanConsumption(1.5f, 0.0f));
    auto& tap = Get<SurvivalInteractor>("Tap");
    std::vector<std::string> reports;
    for (int i = 0; i < 3; ++i) {
        // The third touch still returns true though the limit of 2 is spent. What shows the limit
        // is the hidden label, noted as an empty report.
        ASSERT_TRUE(tap.Interact(true, {0, 0}));
        const zdLabel& description = Get<zdLabel>("Tip2");
        reports.push_back(description.GetIsVisibleRaw() ? description.Text() : "");
    }
    EXPECT_THAT(reports[0], testing::HasSubstr("three: 3.5"));
    EXPECT_THAT(reports[1], testing::HasSubstr("three: 3.5"));
    EXPECT_EQ(reports[2], "");
    // The limit counts runs within one day, so moving the day on by one lets the tap report again.
    Session().SetDaysSurvived(Session().DaysSurvived() + 1);
    ASSERT_TRUE(tap.Interact(true, {0, 0}));
    EXPECT_THAT(Get<zdLabel>("Tip2").Text(), testing::HasSubstr("3.5"));
}

TEST_F(RoomTest, ARemarkIsNeverTheLastOneAgainUnlessThereIsNoOther) {
    auto& talk = Get<SurvivalInteractor>("Talk");
    std::string last;
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(talk.Interact(true, {0, 0}));
        // Two remarks to choose from take turns; a lone one repeats itself.
        const std::string said = Get<zdLabel>("Tip2").Text();
        // One touch runs both interactions and their texts are joined without a space: "one" or
        // "three" from Remarks, then the "one" of Lonely. As the second half stays the same, a
        // difference from `last` must come from Remarks.
        EXPECT_THAT(said, testing::AnyOf("oneone", "threeone"));
        EXPECT_NE(said, last);
        last = said;
    }
}

TEST_F(RoomTest, ASoundGroupPlaysOneOfItsOwnAndAGroupThatIsMissingPlaysNothing) {
    ASSERT_TRUE(Get<SurvivalInteractor>("Lamp").Interact(true, {0, 0}));
    EXPECT_TRUE(Sound().IsAudioClipPlaying("Lamp2"));
    // A sound that happens to share the missing group's name is not the group.
    EXPECT_FALSE(Sound().IsAudioClipPlaying("Lamp1"));
}

TEST_F(RoomTest, AMembersNameStandsJustAboveWhereTheFingerTouches) {
    Frames();
    const zdControl& zone = *GetObject("Zone").Find<zdControl>();
    const engine::Rect place = zone.GetScreenRect();  // from the top of the screen
    // Touches are measured from the foot of the screen and the rectangle from its top. On a screen
    // 1080 high, 380 from the top becomes 700 from the foot.
    const auto fromFoot = [](float fromTop) { return static_cast<float>(engine::Screen::Height()) - fromTop; };
    // A tap on the face and one at the feet: the tag's foot is 25 units above the touch.
    for (const float down : {0.2f, 0.9f}) {
        const engine::Vec2 touch{place.x + place.width / 2, fromFoot(place.y + down * place.height)};
        ASSERT_TRUE(Get<SurvivalInteractor>("Zone").Interact(true, touch));
        const zdLabel& tag = Get<zdLabel>("Tip1");
        EXPECT_EQ(tag.Text(), "one");
        const float touched = zone.GetManager()->ScreenToGui(touch).y;
        // GUI heights grow downwards, so position plus size is the tag's foot, and 25 less than
        // the touch lies above it. One unit is allowed for rounding.
        EXPECT_NEAR(tag.RelativePosition().y + tag.Size().y, touched - 25, 1) << down;
    }
}

// The two numbers are the least and the greatest count, both included, as two parameters pass for
// 2 to 2. The flag excuses an empty list from the minimum; it does not excuse two parameters where
// three are needed.
TEST(SurvivalInteraction, ParametersAreValidWithinTheirCountOrWhenNoneMayBeGiven) {
    const std::vector<std::string> none;
    const std::vector<std::string> two{"a", "b"};
    EXPECT_TRUE(SurvivalInteraction::ValidateParameters(none, true, 1, 3));
    EXPECT_FALSE(SurvivalInteraction::ValidateParameters(none, false, 1, 3));
    EXPECT_TRUE(SurvivalInteraction::ValidateParameters(two, true, 1, 3));
    EXPECT_TRUE(SurvivalInteraction::ValidateParameters(two, false, 2, 2));
    EXPECT_FALSE(SurvivalInteraction::ValidateParameters(two, true, 3, 9));
}

}  // namespace
