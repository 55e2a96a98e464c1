// The prizes of the challenges: each names a hat that exists, drawn for every head that may wear it; and every
// achievement of the menu is granted by something.
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "app/Game.h"
#include "data/profile/GameUnlock.h"
#include "data/setups/GameSetup.h"
#include "data/text/TextCollection.h"
#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "shelter/events/SurvivalEvent.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WorldTest.h"

namespace {

namespace fs = std::filesystem;

// Works on the game's real content, and for achievements on its source text as well, so a new
// prize or achievement can fail these tests though nothing here was touched.
class RewardContentTest : public WorldTest {
protected:
    // The assets name their types, as in `type: GameSetup`, so the types are registered before a
    // test loads one.
    RewardContentTest() { Game::RegisterTypes(); }
};

/// The files below a folder that end so, one after another.
std::string ReadAll(const fs::path& folder, std::initializer_list<std::string_view> extensions) {
    std::string all;
    // A folder that does not exist throws here, so a wrong path fails the test instead of reading
    // as empty text. The order of the files is unspecified, which does no harm as the callers just
    // search the joined text.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // `extension()` keeps its dot and the comparison heeds case, so callers pass ".cpp" and
        // not "cpp".
        if (std::ranges::find(extensions, entry.path().extension().string()) == extensions.end()) continue;
        std::ifstream file(entry.path());
        std::stringstream buffer;
        buffer << file.rdbuf();
        all += buffer.str();
    }
    return all;
}

/// The achievements that the code grants, through the tags of its constants or by their names, and those that the
/// templates of the content unlock.
std::set<std::string> NamedByCodeAndTemplates(const fs::path& code, const fs::path& templates) {
    // The `re` delimiter is needed because the pattern itself contains a bracket followed by a
    // quote, which would end a plain raw string. The first group is the constant's name, the
    // second the achievement's id.
    static const std::regex tag(R"re((ACH_\w+)\[\]\s*=\s*"([^"]+)")re");
    static const std::regex use(R"(Tags::(ACH_\w+))");
    static const std::regex literal(R"re(Achievement\w*\(\s*"(ACH_\w+)")re");
    static const std::regex unlocks(R"(_achievementToUnlock:\s*"?(ACH_\w+))");
    const std::string text = ReadAll(code, {".cpp", ".h"});
    std::map<std::string, std::string> tags;
    // All definitions are gathered before the uses are looked at, since a use may be read earlier
    // than the header that defines its tag. The iterators point into `text` and `tag`, so both
    // must outlive the loop.
    for (std::sregex_iterator it(text.begin(), text.end(), tag), end; it != end; ++it) tags[(*it)[1]] = (*it)[2];
    std::set<std::string> named;
    for (std::sregex_iterator it(text.begin(), text.end(), use), end; it != end; ++it) {
        // The set takes the constant's value, not its name, because the menu lists values. A use
        // whose definition was not found is passed over, and a definition without a use grants
        // nothing.
        if (tags.contains((*it)[1])) named.insert(tags[(*it)[1]]);
    }
    // Catches ids written straight into a call: `ProgressAchievement("ACH_NAMED"` yields
    // ACH_NAMED.
    for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) named.insert((*it)[1]);
    const std::string content = ReadAll(templates, {".yaml"});
    for (std::sregex_iterator it(content.begin(), content.end(), unlocks), end; it != end; ++it) {
        named.insert((*it)[1]);
    }
    return named;
}

/// The achievements that nothing grants: neither the code, nor a template, nor an event's effect, nor the win of a
/// setup.
std::vector<std::string> Ungranted(const TextCollection& menu, const fs::path& code, const fs::path& templates,
                                   const std::string& events, std::initializer_list<std::string_view> setupFolders) {
    std::set<std::string> granted = NamedByCodeAndTemplates(code, templates);
    using A = EEventEffectAction;
    for (const auto& record : engine::Assets::LoadAll<SurvivalEvent>(events)) {
        // The list holds addresses because an initializer list of the effect lists themselves
        // would copy them.
        for (const auto* list : {&record->PreEffects(), &record->SuccessEffects(), &record->FailEffects(),
                                 &record->PostEffects(), &record->DelayedEffects()}) {
            for (const EventEffect& effect : *list) {
                // A target is read as an achievement's id under these two actions; the targets of
                // other effects are ignored.
                if (effect.Action() == A::UNLOCK_ACHIEVEMENT || effect.Action() == A::PROGRESS_ACHIEVEMENT) {
                    granted.insert(effect.Target());
                }
            }
        }
    }
    for (const std::string_view folder : setupFolders) {
        for (const auto& setup : engine::Assets::LoadAll<GameSetup>(folder)) {
            if (setup->DoesUnlockAchievement()) granted.insert(setup->AchievementId());
        }
    }
    std::vector<std::string> ungranted;
    // Walks the menu in its own order, so the result keeps that order and a caller may compare it
    // as a sequence.
    for (const TextEntry& entry : menu.Entries()) {
        if (!granted.contains(entry.Text())) ungranted.push_back(entry.Text());
    }
    return ungranted;
}

TEST_F(RewardContentTest, EveryPrizeIsAHatThatEveryWearerHasAPictureOf) {
    std::map<std::string, std::shared_ptr<GameUnlock>> unlocks;
    for (auto& unlock : engine::Assets::LoadAll<GameUnlock>("DLC/Unlocks")) unlocks[unlock->Id()] = unlock;
    // Without unlocks the last loop would run zero times and check nothing.
    ASSERT_FALSE(unlocks.empty());

    const std::filesystem::path art = engine::Content::ProgramFolder() / "content/art/hats";
    std::set<std::string> prized;
    for (const char* kind : {"DLC/Setups/Challenge/Scavenge", "DLC/Setups/Challenge/Survival"}) {
        for (const auto& setup : engine::Assets::LoadAll<GameSetup>(kind)) {
            ASSERT_TRUE(setup->DoesUnlockRewards()) << setup->SetupName() << " wins nothing";
            // This checks one direction, that each prize exists; the loop below checks the other,
            // that each unlock is the prize of some challenge.
            ASSERT_TRUE(unlocks.contains(setup->RewardId())) << setup->SetupName() << " wins " << setup->RewardId();
            prized.insert(setup->RewardId());
        }
    }
    for (const auto& [id, unlock] : unlocks) {
        EXPECT_TRUE(prized.contains(id)) << id << " is won by no challenge";
        if (unlock->Type() != EGameUnlockType::HAT) continue;
        // Several prizes may be one hat for different wearers: the parameter "hat" names its pictures.
        const std::string picture = unlock->GetParameter("hat").value_or(id);
        // A missing parameter is an empty optional, which equals no string, so an unlock without
        // an atlas fails as well.
        EXPECT_EQ(unlock->GetParameter("atlas"), "HatAtlas") << id << " is not drawn from the shelter's atlas of hats";
        // With no targets the loop over wearers would pass without looking at a single picture.
        EXPECT_FALSE(unlock->Targets().empty()) << id;
        for (const std::string& wearer : unlock->Targets()) {
            // The picture "crown" on the wearer "dad", for instance, needs crown_dad_head.svg.
            EXPECT_TRUE(std::filesystem::exists(art / (picture + "_" + wearer + "_head.svg")))
                << id << " on " << wearer;
        }
    }
}

TEST_F(RewardContentTest, EveryAchievementIsGrantedByTheCodeATemplateAnEventOrASetup) {
    // `canonical` resolves a link at `content`, so `src` is sought beside the folder where the
    // content really lies. It throws if that folder is missing.
    const fs::path code = fs::canonical(engine::Content::ProgramFolder() / "content").parent_path() / "src";
    const auto menu = engine::Assets::Load<TextCollection>("Texts/Achievements");
    ASSERT_TRUE(menu);
    // The count is fixed on purpose of the check below: an empty or shortened menu would leave
    // little to report as ungranted. It has to change together with the menu.
    EXPECT_EQ(menu->Entries().size(), 56U);
    EXPECT_THAT(Ungranted(*menu, code, engine::Content::ProgramFolder() / "content/templates", "Events",
                          {"Setups", "DLC/Setups"}),
                testing::IsEmpty());

    // Each way of granting one, and one that none grants.
    const TempFolder folder;
    // ACH_CODE is used through its tag in the next file. ACH_LISTED is defined and never used, so
    // it must be the one reported.
    folder.Write("src/Tags.h",
                 "inline constexpr char ACH_CODE[] = \"ACH_CODE\";\n"
                 "inline constexpr char ACH_LISTED[] = \"ACH_LISTED\";\n");
    folder.Write("src/Records.cpp",
                 "void Win() { player.UnlockAchievement(Tags::ACH_CODE); }\n"
                 "void Bump() { player.ProgressAchievement(\"ACH_NAMED\", \"Bumps\", 1, 9); }\n");
    folder.Write("templates/Vase.yaml", "components: {Breaks: {_achievementToUnlock: ACH_BROKEN}}\n");
    WriteContent("resources/Test/Achievements.yaml",
                 "type: TextCollection\n_texts: [{_text: ACH_CODE}, {_text: ACH_NAMED}, {_text: ACH_BROKEN},"
                 " {_text: ACH_EVENT}, {_text: ACH_SETUP}, {_text: ACH_LISTED}]\n");
    // Kept under Test, so that loading "Test/Events" and "Test/Setups" brings in these small
    // assets and not the game's own.
    WriteContent("resources/Test/Events/Party.yaml",
                 "type: SurvivalEvent\n_successEffects: [{_action: UNLOCK_ACHIEVEMENT, _target: ACH_EVENT}]\n");
    WriteContent("resources/Test/Setups/Won.yaml", "type: GameSetup\n_achievementId: ACH_SETUP\n");
    EXPECT_THAT(Ungranted(*engine::Assets::Load<TextCollection>("Test/Achievements"), folder.Path() / "src",
                          folder.Path() / "templates", "Test/Events", {"Test/Setups"}),
                testing::ElementsAre("ACH_LISTED"));
}

}  // namespace
