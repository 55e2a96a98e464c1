// Whole games of the journal read in Japanese at 4:3, 16:9 and 21:9: every line of every page ends where its text
// allows a break, so that no word is cut in two on the page.
#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string_view>
#include <tuple>

#include "engine/scene/Scene.h"
#include "engine/text/Unicode.h"
#include "kit/text/zdRichTextLabel.h"
#include "shelter/control/SurvivalControl.h"
#include "shelter/journal/SurvivalGUI.h"
#include "tests/play/players/JournalPlayers.h"
#include "tests/play/sweep/JapaneseLines.h"

namespace {

struct PagesRead {
    std::set<std::string> faults;
    int pages = 0;  // labels of Japanese read against their texts
};

/// Reads each journal label on the screen against the text that the journal gave it, marks and all.
void ReadThePagesShown(PagesRead& read, std::string_view game, int day) {
    const SurvivalControl* shelter = engine::Scene::Find<SurvivalControl>();
    if (!shelter) return;
    const SurvivalGUI* journal = &shelter->TheSurvivalGUI();
    const std::string* texts[] = {&journal->CurrentStatusText(), &journal->CurrentEventText(),
                                  &journal->CurrentExpeditionText()};
    for (zdRichTextLabel* label : engine::Scene::FindAll<zdRichTextLabel>()) {
        if (!label->GetShownArea()) continue;
        label->LayOut();
        std::vector<std::string> lines;
        for (const zdRichTextLabel::Line& line : label->Lines()) lines.push_back(line.words);
        for (const std::string* text : texts) {
            if (text->find('`') == std::string::npos) continue;
            const auto faults = LinesEndingWithoutAMark(*text, lines);
            if (!faults) continue;
            ++read.pages;
            for (const std::string& fault : *faults)
                read.faults.insert(fmt::format("game {}, day {}: {}", game, day, fault));
            break;
        }
    }
}

TEST(JapaneseJournal, EveryLineOfEveryPageEndsWhereItsTextMayBreakInEveryShape) {
    std::vector<JournalGame> games;
    for (const std::uint32_t seed : {1U, 2U, 3U}) {
        for (const PlayerStyle style : {PlayerStyle::CAREFUL, PlayerStyle::RANDOM}) {
            games.push_back({.seed = seed, .style = style});
        }
    }
    // The endings and events that chance seldom brings, and the survival challenges, each on its first seed.
    std::vector<DirectedGame> directed = DirectedGames();
    std::ranges::move(ChallengeGames(), std::back_inserter(directed));
    for (DirectedGame& each : directed) {
        each.game.seed = each.seeds.front();
        games.push_back(each.game);
    }

    // The games take turns at 4:3, 16:9 and 21:9.
    constexpr std::pair<int, int> SHAPES[] = {{1440, 1080}, {1920, 1080}, {2520, 1080}};
    PagesRead read;
    int days = 0;
    for (std::size_t i = 0; i < games.size(); ++i) {
        JournalGame& game = games[i];
        std::tie(game.width, game.height) = SHAPES[i % std::size(SHAPES)];
        game.locale = "ja_JP";
        const std::string name =
            fmt::format("{} ({}, seed {}, {}x{})", i, StyleName(game.style), game.seed, game.width, game.height);
        game.read = [&read, &name](int day, const std::string&) { ReadThePagesShown(read, name, day); };
        days += PlayJournalGame(game).days;
    }
    EXPECT_THAT(read.faults, testing::IsEmpty());
    EXPECT_GT(read.pages, 2 * days) << "the pages were read against their texts";
}

}  // namespace
