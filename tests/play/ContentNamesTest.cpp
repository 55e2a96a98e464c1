// The names by which scenes, templates and records reach pictures, models and clips, checked against the files. A
// wrong name loads without complaint and only shows as a blank sprite or a silent moment, so nothing else finds it.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/content/Content.h"

namespace {

namespace fs = std::filesystem;

fs::path ContentFolder() {
    return engine::Content::ProgramFolder() / "content";
}

std::string Read(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The stems of the files below a folder that end so.
std::set<std::string> Stems(const fs::path& folder, const std::string& extension, bool withFolders = false) {
    std::set<std::string> stems;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != extension) continue;
        const fs::path name = withFolders ? fs::relative(entry.path(), folder) : entry.path().filename();
        stems.insert(name.parent_path().empty() ? name.stem().string()
                                                : (name.parent_path() / name.stem()).generic_string());
    }
    return stems;
}

struct Use {
    std::string name;
    std::string file;
};

/// Every literal value of the pattern's first group in the YAML files below a folder; values built from a template's
/// parameters are left to the files that fill them.
std::vector<Use> Uses(const fs::path& folder, const std::regex& pattern) {
    std::vector<Use> uses;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".yaml") continue;
        const std::string text = Read(entry.path());
        for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
            uses.push_back({(*match)[1].str(), fs::relative(entry.path(), ContentFolder()).generic_string()});
        }
    }
    return uses;
}

std::vector<std::string> Missing(const std::vector<Use>& uses, const std::set<std::string>& known) {
    std::vector<std::string> missing;
    for (const Use& use : uses) {
        if (!known.contains(use.name)) missing.push_back(use.name + " in " + use.file);
    }
    return missing;
}

// A name ends where the value does: "${...}" and prefixes such as loading_${n} are not literal names.
const std::string kValue = R"re(\s*:\s*"?([A-Za-z0-9_]+)"?\s*[,}\]\n])re";

}  // namespace

TEST(ContentNames, EverySpriteThatContentNamesIsDrawn) {
    const std::regex sprite(
        R"(\b(?:sprite|spriteName|backgroundSprite|hoverSprite|pressedSprite|disabledSprite|focusSprite|icon|)"
        R"(checkIcon|_icon|_iconName|_survivalSprite|_scavengeSprite|_lockedSprite|_freeSlotIcon|_blockedSlotIcon))" +
        kValue);
    const auto pictures = Stems(ContentFolder() / "art", ".svg");
    std::vector<Use> uses;
    for (const char* folder : {"scenes", "templates", "resources"}) {
        for (Use& use : Uses(ContentFolder() / folder, sprite)) uses.push_back(std::move(use));
    }
    EXPECT_GT(uses.size(), 300u);
    EXPECT_THAT(Missing(uses, pictures), testing::IsEmpty());
}

TEST(ContentNames, EveryModelThatContentNamesIsMade) {
    const std::regex model(R"re(\bmodel\s*:\s*"?([A-Za-z0-9_/]+)"?\s*[,}\n])re");
    const auto uses = Uses(ContentFolder() / "templates", model);
    EXPECT_GT(uses.size(), 40u);
    EXPECT_THAT(Missing(uses, Stems(ContentFolder() / "models", ".yaml", true)), testing::IsEmpty());
}

TEST(ContentNames, EveryListedClipIsAFileAndEverySoundThatAnEventPlaysIsHeardBelowGround) {
    const auto clips = Stems(ContentFolder() / "sound", ".ogg");
    const auto listed = Uses(ContentFolder() / "resources/Audio", std::regex(R"(\b_clip)" + kValue));
    EXPECT_GT(listed.size(), 100u);
    EXPECT_THAT(Missing(listed, clips), testing::IsEmpty());

    // An event plays a clip or a group, and only from the shelter's own collection.
    std::set<std::string> shelter;
    const std::string collection = Read(ContentFolder() / "resources/Audio/Shelter.yaml");
    const std::regex entry(R"(\b(?:_clip|_group)\s*:\s*([A-Za-z0-9_]+))");
    for (std::sregex_iterator match(collection.begin(), collection.end(), entry), end; match != end; ++match) {
        shelter.insert((*match)[1].str());
    }
    const auto played = Uses(ContentFolder() / "resources/Events",
                             std::regex(R"(PLAY_(?:GROUP_)?SOUND_(?:START|END),\s*_target)" + kValue));
    EXPECT_GT(played.size(), 30u);
    EXPECT_THAT(Missing(played, shelter), testing::IsEmpty());
}
