// The names by which scenes, templates and records reach pictures, models, clips, templates, houses, members and
// texts, checked against the files. A wrong name loads without complaint and only shows as a blank sprite, a silent
// moment or a key in place of a text, so nothing else finds it.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/content/Content.h"
#include "tests/support/TempFolder.h"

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

namespace {

/// What the setups below a content folder name that is not there: templates, houses, members and texts.
std::vector<std::string> SetupFaults(const fs::path& content) {
    const auto templates = Stems(content / "templates", ".yaml", true);
    const auto scenes = Stems(content / "scenes", ".yaml");
    std::set<std::string> keys;
    for (const auto& entry : fs::directory_iterator(content / "text")) {
        std::istringstream lines(Read(entry.path()));
        for (std::string line; std::getline(lines, line);) keys.insert(line.substr(0, line.find(',')));
    }
    static const std::regex reference(R"(template:([A-Za-z0-9_/]+))");
    static const std::regex member(R"(\{_name:\s*"?([A-Za-z0-9_]+))");
    // A member is `{_name: dad}`; the name of a setup or a prize is a key.
    static const std::regex key(R"re([\n,]\s*(?:_setupName|_setupDescription|_name|_descr):\s*"?([A-Za-z0-9_]+))re");
    static const std::regex extra(R"(_setupExtraInfo:\s*\[([^\]]*)\])");
    static const std::regex stem(R"(_forcedLevelStem:\s*"?([A-Za-z0-9_]+))");
    static const std::regex least(R"(_forcedLevelMin:\s*(\d+))");
    static const std::regex most(R"(_forcedLevelMax:\s*(\d+))");
    const std::set<std::string> members = {"dad", "mom", "daughter", "son"};
    std::vector<std::string> faults;
    for (const char* folder : {"resources/Setups", "resources/DLC"}) {
        if (!fs::exists(content / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(content / folder)) {
            if (entry.path().extension() != ".yaml") continue;
            const std::string text = Read(entry.path());
            const std::string file = entry.path().filename().string();
            const auto each = [&text](const std::regex& pattern, auto&& visit) {
                for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) visit((*it)[1]);
            };
            each(reference, [&](const std::string& name) {
                if (!templates.contains(name)) faults.push_back(file + " places " + name);
            });
            each(member, [&](const std::string& name) {
                if (!members.contains(name)) faults.push_back(file + " brings " + name);
            });
            each(key, [&](const std::string& name) {
                if (!keys.contains(name)) faults.push_back(file + " says " + name);
            });
            each(extra, [&](const std::string& list) {
                std::istringstream names(list);
                for (std::string name; std::getline(names, name, ',');) {
                    std::erase_if(name, [](char c) { return c == ' ' || c == '"'; });
                    if (!name.empty() && !keys.contains(name)) faults.push_back(file + " says " + name);
                }
            });
            std::smatch found;
            if (!std::regex_search(text, found, stem)) continue;
            const std::string house = found[1];
            int from = 1, to = 1;
            if (std::regex_search(text, found, least)) from = std::stoi(found[1]);
            if (std::regex_search(text, found, most)) to = std::stoi(found[1]);
            // A range draws one of the numbered houses; otherwise the stem is the scene itself.
            if (from >= to) {
                if (!scenes.contains(house)) faults.push_back(file + " plays in " + house);
            } else {
                for (int n = from; n <= to; ++n) {
                    if (!scenes.contains(house + std::to_string(n))) {
                        faults.push_back(file + " plays in " + house + std::to_string(n));
                    }
                }
            }
        }
    }
    return faults;
}

}  // namespace

TEST(ContentNames, EveryTemplateHouseMemberAndTextThatASetupNamesIsThere) {
    EXPECT_THAT(SetupFaults(ContentFolder()), testing::IsEmpty());

    const TempFolder broken;
    broken.Write("templates/Run/Items/Food.yaml", "name: food\n");
    broken.Write("scenes/house_1.yaml", "[]\n");
    broken.Write("text/a.csv", "KEY,EN,JA\ncha_name,Picnic,ピクニック\n");
    broken.Write("resources/DLC/Setups/Picnic.yaml", R"(type: GameSetup
_setupName: cha_name
_setupDescription: cha_descr
_forcedLevelStem: house_
_forcedLevelMin: 1
_forcedLevelMax: 2
levelItems: [template:Run/Items/Food:Item, template:Run/Items/Fod:Item]
)");
    broken.Write("resources/Setups/Alone.yaml", R"(type: GameSetup
_forcedLevelStem: level_survival
_difficulties: {_normal: {_exactCharactersCollected: [{_name: dad}, {_name: grandad}]}}
)");
    EXPECT_THAT(SetupFaults(broken.Path()),
                testing::UnorderedElementsAre("Picnic.yaml places Run/Items/Fod", "Picnic.yaml says cha_descr",
                                              "Picnic.yaml plays in house_2", "Alone.yaml brings grandad",
                                              "Alone.yaml plays in level_survival"));
}
