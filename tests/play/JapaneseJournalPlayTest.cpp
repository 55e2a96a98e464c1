// Whole games of the journal read in Japanese at 4:3, 16:9 and 21:9: every line of every page ends where its text
// allows a break, so that no word is cut in two on the page.
#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <set>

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
void ReadThePagesShown(PagesRead& read) {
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
            read.faults.insert(faults->begin(), faults->end());
            break;
        }
    }
}

TEST(JapaneseJournal, EveryLineOfEveryPageEndsWhereItsTextMayBreakInEveryShape) {
    for (const auto& [width, height] : {std::pair{1440, 1080}, std::pair{1920, 1080}, std::pair{2520, 1080}}) {
        PagesRead read;
        std::vector<JournalGame> games;
        for (const std::uint32_t seed : {1U, 2U, 3U, 4U, 5U, 6U}) {
            for (const PlayerStyle style : {PlayerStyle::CAREFUL, PlayerStyle::RANDOM}) {
                games.push_back({.seed = seed, .style = style, .locale = "ja_JP", .width = width, .height = height});
            }
        }
        // The endings and events that chance seldom brings, and the survival challenges, each on its first seed.
        std::vector<DirectedGame> directed = DirectedGames();
        std::ranges::move(ChallengeGames(), std::back_inserter(directed));
        for (DirectedGame& each : directed) {
            each.game.seed = each.seeds.front();
            each.game.locale = "ja_JP";
            each.game.width = width;
            each.game.height = height;
            games.push_back(each.game);
        }
        int days = 0;
        for (JournalGame& game : games) {
            game.read = [&read](int, const std::string&) { ReadThePagesShown(read); };
            days += PlayJournalGame(game).days;
        }
        const std::string shape = fmt::format("{}x{}", width, height);
        EXPECT_THAT(read.faults, testing::IsEmpty()) << shape;
        EXPECT_GT(read.pages, 2 * days) << shape << ": the pages were read against their texts";
    }
}

}  // namespace
