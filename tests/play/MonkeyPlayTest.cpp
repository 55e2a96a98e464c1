// The monkey let loose in every scene, from the menu to the conclusion. Afterwards the game has logged no error and
// the menu can still be reached by input alone. BRINKHOLD_MONKEY_INPUTS sets how many inputs in all, and
// BRINKHOLD_MONKEY_SEED the first seed; a failure names the seed that replays it.
#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "screens/loading/Loading.h"
#include "tests/play/Monkey.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"

using namespace engine;

namespace {

constexpr int SHORT_INPUTS = 1600;

int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

void Run(Driver& game, std::string_view command) {
    const std::string answer = RunCommand(game, command);
    if (answer.find(R"("ok":true)") == std::string::npos) {
        throw std::runtime_error(fmt::format("{} answers {}", command, answer));
    }
}

void WithSetup(Driver& game, std::string_view setup) {
    Run(game, "until main_menu 60");
    Run(game, fmt::format(R"(set GameSessionData.Setup "Setups/{}")", setup));
}

/// What a run hands over to the shelter.
void ComeDown(Driver& game) {
    WithSetup(game, "Full/Full");
    Run(game, "set GameSessionData.Alive true");
    Run(game, "set GameSessionData.GotToBunker true");
    Run(game, R"(set GameSessionData.CollectedItems ["mom","daughter","son","food","water","axe","radio"])");
}

struct Start {
    const char* name;
    std::function<void(Driver&)> enter;
};

const Start STARTS[] = {
    {"menu", [](Driver& game) { Run(game, "until main_menu 60"); }},
    {"loading",
     [](Driver& game) {
         WithSetup(game, "Full/Full");
         Loading::GoTo("house_1");
         game.Frames();
     }},
    {"house_1", [](Driver& game) { WithSetup(game, "Full/Full"), Run(game, "load house_1"); }},
    {"house_2", [](Driver& game) { WithSetup(game, "Scavenge/Scavenge"), Run(game, "load house_2"); }},
    {"house_3", [](Driver& game) { WithSetup(game, "Full/Full"), Run(game, "load house_3"); }},
    {"tutorial", [](Driver& game) { WithSetup(game, "Tutorial/Tutorial"), Run(game, "load tutorial"); }},
    {"shelter", [](Driver& game) { ComeDown(game), Run(game, "load level_survival"); }},
    {"conclusion", [](Driver& game) { ComeDown(game), Run(game, "load conclusion"); }},
};

/// Buttons that lead out of a panel, a pause or a question, in the order in which they are tried.
constexpr const char* WAYS_OUT[] = {"Close", "Leave", "ButtonYes", "Pause", "Back", "Ok", "Cancel", "ButtonNo"};

class MonkeyPlayTest : public testing::Test {
protected:
    void Launch() {
        game.reset();
        game = std::make_unique<Driver>(GameOptions{.dataFolder = data.Path(),
                                                    .seed = 3,
                                                    .calendar = Clock::ParseLocal("2026-06-01T10:20:30"),
                                                    .locale = "en"});
    }

    /// By taps and keys alone, to the menu's first panel. False when that cannot be done.
    bool BackToMenu() {
        for (int step = 0; step < 80; ++step) {
            if (World::IsQuitRequested()) return true;
            if (Scene::Name() == "main_menu" && game->FindTarget("NewGame")) return true;
            const auto way =
                std::ranges::find_if(WAYS_OUT, [this](const char* name) { return game->FindTarget(name).has_value(); });
            if (Scene::Name() == "conclusion") {
                game->Tap(Vec2{640, 360});
            } else if (way != std::end(WAYS_OUT)) {
                game->Tap(*way);
            } else {
                game->PressKey(Key::Escape);
            }
            game->Wait(0.5);
        }
        return false;
    }

    static std::string Screen(const Driver& game) {
        std::string screen = Scene::Name();
        if (const Ref<Loading> loader = Loading::Loader()) screen += " on the way to " + loader->NextLevelName();
        screen += fmt::format(" at the time scale {}, with the targets", Clock::TimeScale());
        for (const Driver::Target& target : game.Targets()) screen += ' ' + target.path;
        screen += " and the texts";
        for (const Driver::Text& text : game.Texts()) screen += fmt::format(" \"{}\"", text.text);
        return screen;
    }

    TempFolder data;
    std::unique_ptr<Driver> game;
};

}  // namespace

TEST_F(MonkeyPlayTest, NoInputAnywhereBreaksTheGameOrLocksThePlayerIn) {
    const int inputs = Setting("BRINKHOLD_MONKEY_INPUTS", SHORT_INPUTS);
    const auto firstSeed = static_cast<std::uint32_t>(Setting("BRINKHOLD_MONKEY_SEED", 1));
    const int starts = static_cast<int>(std::size(STARTS));
    const int rounds = std::max(1, inputs / (starts * 200));
    // The inputs shared out over every start of every round so that they add up to all of them.
    const auto share = [&](int start) {
        const std::int64_t all = inputs;
        const std::int64_t count = std::int64_t{rounds} * starts;
        return static_cast<int>(all * (start + 1) / count - all * start / count);
    };

    Launch();
    std::uint32_t seed = firstSeed;
    std::int64_t played = 0;
    for (int round = 0; round < rounds; ++round) {
        for (int which = 0; which < starts; ++which) {
            const Start& start = STARTS[which];
            const int each = share(round * starts + which);
            SCOPED_TRACE(fmt::format("in {} with seed {}", start.name, seed));
            fmt::print("The monkey starts in {} with seed {}\n", start.name, seed);
            std::fflush(stdout);
            if (World::IsQuitRequested()) Launch();
            start.enter(*game);
            game->TakeStats();

            // A monkey that quits the game goes on in a new one, with a seed of its own.
            auto monkey = std::make_unique<Monkey>(*game, seed);
            for (int done = 0, quits = 0; done < each;) {
                done += monkey->Play(each - done);
                if (!World::IsQuitRequested() || done == each) continue;
                ASSERT_EQ(game->TakeStats().errors, 0) << "The last inputs:\n" << monkey->Trail();
                Launch();
                start.enter(*game);
                monkey = std::make_unique<Monkey>(*game, seed * 1000 + ++quits);
            }
            ++seed;
            played += each;
            monkey->LetGo();
            ASSERT_EQ(game->TakeStats().errors, 0) << "The last inputs:\n" << monkey->Trail();
            ASSERT_TRUE(BackToMenu()) << "Stuck in " << Screen(*game) << "\nThe last inputs:\n" << monkey->Trail();
        }
    }
    fmt::print("The monkey made {} inputs in all\n", played);
}
