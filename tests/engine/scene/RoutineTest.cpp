/*
 * Checks when routines run, in what order, and how they end. The fixture's routines write into one
 * string: Say adds a word before each wait and a full stop at its end, Do runs an action after a
 * frame, and Around puts brackets about an inner routine and an exclamation mark where its frame
 * is cleaned up. The string therefore shows both how far each routine came and when it was let go.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/reflection/Reflection.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WorldTest.h"

using namespace engine;

namespace {

struct Actor : Component {};

struct RoutineTest : WorldTest {
    // The arguments are taken by value because the coroutine outlives the call: a reference to a
    // caller's temporary would dangle after the first suspension.
    Routine Say(std::string word, engine::Wait wait, int times) {
        for (int i = 0; i < times; ++i) {
            said += word;
            co_await wait;
        }
        said += '.';
    }

    Routine Do(std::function<void()> action) {
        // Waiting first lets StartRoutine return before the action runs, so an action may use the
        // id that the caller has stored by then.
        co_await NextFrame();
        action();
        said += "did";
    }

    Routine Around(Routine inner) {
        // A shared_ptr calls its deleter even for a null pointer, so the mark is written on a
        // normal end, on an exception and when a suspended frame is destroyed.
        const std::shared_ptr<void> cleanUp(nullptr, [this](void*) { said += '!'; });
        said += '(';
        co_await std::move(inner);
        said += ')';
    }

    std::string said;
    Actor& actor = Object::Create("actor").Add<Actor>();
};

TEST_F(RoutineTest, RunsAtOnceAndThenInTheOrderOfSuspension) {
    actor.StartRoutine(Around(Say("a", NextFrame(), 2)));
    actor.StartRoutine(Say("b", Seconds(2 * FRAME_SECONDS), 1));
    actor.StartRoutine(Say("e", EndOfFrame(), 2));
    EXPECT_EQ(said, "(abe");
    Frames();
    EXPECT_EQ(said, "(abeae");
    said.clear();
    Frames();
    // The first stop is b's, which has been suspended since the start; a suspended again a frame
    // later, so its stop and the closing bracket follow. The routine that waits for the end of the
    // frame comes last.
    EXPECT_EQ(said, "..)!.");
}

TEST_F(RoutineTest, RoutinesStartedWhereOthersEndedKeepTheirOwnArgumentsAndOrder) {
    for (int round = 0; round < 4; ++round) {
        said.clear();
        const std::string word = std::to_string(round);
        const RoutineId stopped = actor.StartRoutine(Say("s", NextFrame(), 5));
        actor.StartRoutine(Say(word, NextFrame(), 2));
        actor.StartRoutine(Around(Say(word + word, NextFrame(), 1)));
        actor.StopRoutine(stopped);
        Frames(3);
        // Round 1 gives "s1(111.)!.": three starts, the second "1" of the plain Say, the bracketed
        // routine's end, and the plain one's stop a frame later.
        EXPECT_EQ(said, fmt::format("s{0}({0}{0}{0}.)!.", word));
    }
}

TEST(RoutineFrames, AKeptFrameServesTheNextRoutineOfAboutItsSizeAndNoLargerOne) {
    using Promise = Routine::promise_type;
    void* kept = Promise::operator new(200);
    Promise::operator delete(kept, 200);
    void* larger = Promise::operator new(600);
    EXPECT_NE(larger, kept);
    // The block freed at 200 bytes serves a request for 230, so sizes are rounded up; the request
    // for 600 has left it alone.
    void* similar = Promise::operator new(230);
    EXPECT_EQ(similar, kept);
    Promise::operator delete(similar, 230);
    Promise::operator delete(larger, 600);
}

TEST_F(RoutineTest, APauseHoldsOnlyWaitsOnGameTimeAndTheSwitchNone) {
    Clock::SetTimeScale(0);
    actor.SetSwitchedOn(false);
    actor.StartRoutine(Say("game", Seconds(0.1f), 2));
    actor.StartRoutine(Say("real", RealSeconds(0.1f), 2));
    Wait(1);
    EXPECT_EQ(said, "gamerealreal.");
}

TEST_F(RoutineTest, OneThatIsEndedFromInsideGoesNoFurtherThanItsNextSuspension) {
    RoutineId id{};
    const std::function<void()> endings[] = {[&] { actor.StopRoutine(id); }, [&] { actor.StopAllRoutines(); },
                                             [&] { actor.GetObject().SetActive(false); }};
    for (const auto& ending : endings) {
        said.clear();
        id = actor.StartRoutine(Around(Do(ending)));
        Frames(3);
        // The rest of Do still runs after the ending, but Around is not resumed: its closing
        // bracket is missing and just its clean-up shows.
        EXPECT_EQ(said, "(did!");
        EXPECT_FALSE(actor.IsRunning(id));
    }
    // The last ending left the object inactive, where no routine can start.
    EXPECT_EQ(actor.StartRoutine(Say("never", NextFrame(), 1)), RoutineId::None);
}

TEST_F(RoutineTest, EndsWithItsOwner) {
    actor.StartRoutine(Around(Say("a", NextFrame(), 9)));
    actor.StartRoutine(Do([&] { actor.Destroy(); }));
    Frames(5);
    EXPECT_EQ(said, "(aadid!");
}

TEST_F(RoutineTest, AFailureEndsTheRoutinesAroundItAndNoOther) {
    actor.StartRoutine(Around(Do([] { throw std::runtime_error("tripped"); })));
    actor.StartRoutine(Say("a", NextFrame(), 2));
    LogCapture log;
    Frames(3);
    EXPECT_THAT(log.errors, testing::ElementsAre("actor (Actor): tripped"));
    // The exception passes through Around, which skips its closing bracket but cleans up; the
    // other routine goes on to its full stop.
    EXPECT_EQ(said, "(a!a.");
}

}  // namespace
