// Whole shelter games, played by the careful and the random player through the journal's controls. The survey of
// a thousand and more is `brinkhold-players survey` (docs/testing.md); these are its handful.
#include <gmock/gmock.h>

#include "tests/play/players/JournalPlayers.h"

namespace {

// The checks are EXPECT, so a failing game reports each of its faults under its name, and the
// caller's loop goes on to the next game.
void ExpectConcluded(const JournalGameResult& result, std::string_view game) {
    EXPECT_TRUE(result.concluded) << game << " went on to a conclusion that agrees with its journal";
    EXPECT_FALSE(result.ending.empty()) << game;
    EXPECT_EQ(result.errors, 0) << game;
}

TEST(JournalPlayers, ACarefulPlayerOutlivesARandomOneOnTheSameSeedsAndEveryGameReachesItsConclusion) {
    constexpr std::uint32_t SEEDS[] = {1, 2, 3, 4};
    int carefulDays = 0, randomDays = 0;
    for (const std::uint32_t seed : SEEDS) {
        for (const PlayerStyle style : {PlayerStyle::CAREFUL, PlayerStyle::RANDOM}) {
            int pages = 0;
            JournalGame game{.seed = seed, .style = style};
            // The comparison adds 1 for a page that opens a day and 0 for any other. The lambda
            // holds pages by reference, so it must be used while this turn of the loop lasts.
            game.read = [&pages](int, const std::string& page) { pages += page.starts_with("---- day"); };
            const JournalGameResult result = PlayJournalGame(game);
            const std::string name = fmt::format("seed {}, {}", seed, StyleName(style));
            ExpectConcluded(result, name);
            EXPECT_GE(pages, result.days) << name << ": every day has a page to read";
            (style == PlayerStyle::CAREFUL ? carefulDays : randomDays) += result.days;
        }
    }
    // Days are summed over the four seeds for each style, so one seed on which chance outlives
    // care does not fail the test.
    EXPECT_GT(carefulDays, randomDays);
}

TEST(JournalPlayers, DirectedGamesReachTheEndingsAndEventsThatChanceSeldomBringsByTheirChoices) {
    for (const DirectedGame& directed : DirectedGames()) {
        const JournalGameResult result = PlayJournalGame(directed.game);
        ExpectConcluded(result, directed.aim);
        // A game can conclude in good order and still miss its aim, so this is asked apart from
        // the conclusion.
        EXPECT_TRUE(Reaches(result, directed.aim))
            << directed.aim << " is missed, and the game ends by " << result.ending;
    }
}

}  // namespace
