/*
 * Checks how family members change from day to day and how the family answers questions about
 * them. Tests set a member's needs directly, let a night pass through Update(), and then read the
 * needs, the cause of death or the words of the report. Most nights concern one member alone; the
 * last survivor's test updates the whole family, since it depends on the others. Further tests
 * cover saving, drawn body layers and the rules for looking up and adding members.
 */
#include <gmock/gmock.h>

#include "data/Tags.h"
#include "engine/storage/Nrbf.h"
#include "tests/shelter/support/HomeTest.h"

using testing::ElementsAre;

namespace {

class FamilyTest : public HomeTest {
protected:
    FamilyTest() { EnterShelter(); }

    /// A night for one member, with the day count of the session.
    static void Night(Character& member) {
        // Update() needs the variable, but its value is dropped: these tests look only at the
        // member.
        bool returnIsDue = false;
        member.Update(Session().DaysSurvived(), Family(), returnIsDue);
    }

    // Collects words until the generator has nothing more to tell. Asking uses the changes up, so
    // a second report straight after gives no words.
    static Character::Words Report(Character& member) {
        Character::Words words;
        while (member.GenerateStatusConfiguration(words, false)) {
        }
        return words;
    }
};

TEST_F(FamilyTest, HungerFollowsTheDaysWithoutFood) {
    struct Case {
        int daysSinceFood, hunger, level, health;
        int hungerAfter, healthAfter;
        bool dead;
    };
    // Fed today, hunger goes from 50 to 60. After three days without food it drops from 40 to 28
    // and takes a little health along. At hunger 5 and health 3, the same three days are fatal.
    for (const Case& c :
         {Case{0, 50, 30, 80, 60, 80, false}, Case{3, 40, 30, 80, 28, 78, false}, Case{3, 5, 20, 3, 0, 0, true}}) {
        Character& member = Member("son");
        member.SetDaysSinceFood(c.daysSinceFood);
        member.SetHunger(c.hunger);
        member.SetHungerLevel(c.level);
        member.SetHealth(c.health);
        // A level of 0 keeps sickness out of the case, as health cannot fall below it.
        member.SetSickLevel(0);
        Night(member);
        EXPECT_EQ(member.Hunger(), c.hungerAfter) << c.daysSinceFood << " days at " << c.hunger;
        EXPECT_EQ(member.Dead(), c.dead);
        if (!c.dead) {
            // Only a lower bound: the night may cost less health than the case allows for.
            EXPECT_GE(member.Health(), c.healthAfter);
        }
        // Takes the member out, dead or alive, so that the next case does not carry on with his
        // state.
        Family().RemoveCharacter("son", false);
    }
}

TEST_F(FamilyTest, ThirstKillsOnTheFifthDayButNeverAMutant) {
    Character& member = Member("son");
    Character& mutant = Member("daughter");
    mutant.SetSpecial(true);
    // Both get the same five days, so being special is all that separates them.
    for (Character* c : {&member, &mutant}) c->SetDaysSinceWater(5);
    Night(member);
    Night(mutant);
    EXPECT_TRUE(member.Dead());
    EXPECT_EQ(member.DeathReason(), EDeathReason::THIRST);
    EXPECT_FALSE(mutant.Dead());
    EXPECT_FALSE(mutant.IsThirsty());
}

TEST_F(FamilyTest, WhoDiesOfHungerDiesOfNothingElse) {
    Character& member = Member("son");
    member.SetDaysSinceFood(3);
    member.SetHunger(5);
    member.SetHungerLevel(20);
    member.SetHealth(3);
    // Nine days without water would be fatal as well, as five already are. Hunger is settled
    // first, and a dead member gets no second cause.
    member.SetDaysSinceWater(9);
    Night(member);
    EXPECT_EQ(member.DeathReason(), EDeathReason::HUNGER);
    // One death raises one record only; counting both would make two deaths of one.
    EXPECT_EQ(Player().GetRecord<int>(Tags::RECORD_HUNGER_PERISHED), 1);
    EXPECT_EQ(Player().GetRecord<int>(Tags::RECORD_THIRST_PERISHED), 0);
}

TEST_F(FamilyTest, NobodyDiesOnceTheGoalIsAchieved) {
    Character& member = Member("son");
    Events().SetGoalAchieved(true);
    // The refusal shows in the return value, and the member is left alive.
    EXPECT_FALSE(member.SetDead(EDeathReason::KILLED));
    EXPECT_FALSE(member.Dead());
}

TEST_F(FamilyTest, TheReportTellsOfOneChangeAtATime) {
    Character& member = Member("son");
    member.SetSickLevel(60);
    member.SetHealth(59);
    member.SetEnergyLevel(60);
    member.SetEnergy(10);
    member.SetDaysSinceFood(3);
    member.SetHunger(70);
    member.SetHungerLevel(30);
    member.ResetChanges();
    Night(member);
    // The words come in a fixed order: hunger, then sickness, then tiredness.
    EXPECT_THAT(Report(member), ElementsAre("hungry", "sick", "tired"));
    EXPECT_THAT(Report(member), ElementsAre());
}

TEST_F(FamilyTest, ForcingAStateMovesTheNeedInstead) {
    Character& member = Member("son");
    member.SetSickLevel(30);
    // Forcing with the last argument off moves health just under the sick level, 30 - 1 = 29, and
    // leaves the state itself unset.
    member.SetSick(true, true, false);
    EXPECT_EQ(member.Health(), 29);
    EXPECT_FALSE(member.Sick());
    // With the last argument on, the need goes to its far end: 0 for sick, 100 for well.
    member.SetSick(true, true, true);
    EXPECT_EQ(member.Health(), 0);
    member.SetSick(true);
    member.SetSick(false, true, true);
    EXPECT_EQ(member.Health(), 100);

    Character& mutant = Member("daughter");
    mutant.SetSpecial(true);
    mutant.ResetChanges();
    mutant.SetSick(true);
    mutant.SetHurt(true);
    // A mutant takes no sickness but can still be hurt.
    EXPECT_FALSE(mutant.Sick());
    EXPECT_TRUE(mutant.Hurt());
    // Ending the special state does not clear the tag that came with it.
    mutant.SetSpecial(false);
    EXPECT_EQ(mutant.Tag(), "mutant");
}

TEST_F(FamilyTest, AMemberComesBackFromTheSaveAsItWent) {
    Character& member = Member("son");
    member.SetHealth(42);
    member.SetDaysSinceWater(2);
    member.SetCrazy(true);
    member.SetHurt(true);
    member.SetHat("cap");
    engine::NrbfWriter out;
    member.SaveGame(out);
    // Starts as an empty member outside any family, so whatever matches below came out of the
    // save.
    Character loaded;
    engine::NrbfReader file(out.Bytes());
    loaded.LoadGame(file);
    EXPECT_EQ(loaded.Name(), "son");
    EXPECT_EQ(loaded.Health(), 42);
    EXPECT_EQ(loaded.DaysSinceWater(), 2);
    EXPECT_TRUE(loaded.Crazy());
    EXPECT_TRUE(loaded.Hurt());
    EXPECT_EQ(loaded.Tag(), "");
    // Compared with the original because this test never sets these two and so knows no fixed
    // number for them.
    EXPECT_EQ(loaded.HungerLevel(), member.HungerLevel());
    EXPECT_EQ(loaded.FatigueBarrier(), member.FatigueBarrier());
}

TEST_F(FamilyTest, TheLastSurvivorLosesHisMind) {
    for (const char* name : {"dad", "mom", "son", "daughter"}) Member(name);
    for (const char* name : {"mom", "son", "daughter"})
        Family().GetCharacter(name, false)->SetDead(EDeathReason::KILLED);
    Character& dad = *Family().GetCharacter("dad", false);
    const int before = dad.Sanity();
    bool returnIsDue = false;
    Family().Update(Session().DaysSurvived(), returnIsDue);
    // Shows that sanity was above 0 before, so the 0 below is a real fall.
    EXPECT_LT(dad.Sanity(), before);
    EXPECT_EQ(dad.Sanity(), 0);
}

TEST_F(FamilyTest, ControlCharactersAreThoseNamedAndAtHome) {
    Character& dad = Member("dad");
    Character& mom = Member("mom");
    Character& son = Member("son");
    // Dad and mom hold places 0 and 1; place 2 is past the end and gives null.
    EXPECT_EQ(Family().GetControlChar(2), nullptr);
    EXPECT_FALSE(Family().IsControlChar(&son));
    EXPECT_FALSE(Family().IsControlChar(nullptr));
    dad.SetDead(EDeathReason::KILLED);
    // One of the two is still there, so the answer is no until mom leaves as well.
    EXPECT_FALSE(Family().AreControlCharsDeadOrGone(false));
    mom.SetGone(true);
    EXPECT_TRUE(Family().AreControlCharsDeadOrGone(false));
    // With true, mom's absence is not enough: she is gone but alive.
    EXPECT_FALSE(Family().AreControlCharsDeadOrGone(true));
    // Dad is dead and passed over; mom is returned although she is gone.
    EXPECT_EQ(Family().GetFirstControlChar(), &mom);
}

TEST_F(FamilyTest, ADrawForAnyoneSkipsTheAbsent) {
    for (const char* name : {"dad", "mom", "son", "daughter"}) Member(name);
    for (const char* name : {"mom", "son", "daughter"}) Family().GetCharacter(name, false)->SetGone(true);
    // With four members, a draw that ignored absence would hardly hit dad twenty times in a row.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Family().GetAnyCharacter(true)->Name(), "dad");
    Family().GetCharacter("dad", false)->SetDead(EDeathReason::KILLED);
    EXPECT_EQ(Family().GetAnyCharacter(true), nullptr);
}

TEST_F(FamilyTest, ALayerWeighsEachStateInWhichItAgreesWithTheMember) {
    struct Case {
        const char* layer;
        bool sick, hurt;
        int weight;
    };
    const Case cases[] = {
        {"layer_plain", false, false, 3},  // it lacks four states with the member, and the sickness that he has
        {"layer_sick", true, false, 5},
        {"layer_hurt", false, true, 0},  // it shows what he lacks, so it is left out and never weighed
    };
    Character& member = Member("dad");
    member.SetSick(true);
    std::vector<std::shared_ptr<CharBodyPartData>> layers;
    for (const Case& layer : cases) {
        // The list shares each part with the member, so its weight can still be read after it is
        // handed over.
        auto part = layers.emplace_back(std::make_shared<CharBodyPartData>());
        part->SetBodyPartName(layer.layer);
        part->SetBodyPartType(CharBodyPartData::EBodyPartType::LAYER);
        part->SetSick(layer.sick);
        part->SetHurt(layer.hurt);
        member.AddBodyPart(part);
    }
    // The weights are worked out here, so all layers have to be added first. The sick layer agrees
    // with him in sickness too and gets 5 against the plain one's 3.
    member.Show();
    for (std::size_t i = 0; i < layers.size(); ++i) EXPECT_EQ(layers[i]->Weight(), cases[i].weight) << cases[i].layer;
}

TEST_F(FamilyTest, ASecondMemberOfOneNameIsRefused) {
    // Either the dog is added now or it was there already; both ways one exists before the refusal
    // is tried.
    EXPECT_TRUE(Family().AddCharacter("dog", false, true) || Family().GetCharacter("dog", true));
    EXPECT_FALSE(Family().AddCharacter("dog", false, true));
    // The last argument asks for the check on names; without it a second dog is let in.
    EXPECT_TRUE(Family().AddCharacter("dog", false, false));
}

}  // namespace
