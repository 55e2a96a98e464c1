// Every reader of outside input fed the fuzzers' corpus: the seeds, and the inputs that once broke the game, which stay
// here so that they cannot break it again. A reader that fails crashes the test or throws.
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/content/Content.h"
#include "engine/storage/Files.h"
#include "tools/fuzz/Targets.h"

namespace {

std::vector<std::filesystem::path> Inputs(std::string_view target) {
    std::vector<std::filesystem::path> inputs;
    for (const auto& entry :
         std::filesystem::directory_iterator(engine::Content::ProgramFolder() / "fuzz-corpus" / target)) {
        inputs.push_back(entry.path());
    }
    std::ranges::sort(inputs);
    return inputs;
}

}  // namespace

TEST(FuzzCorpusTest, EveryReaderTakesEveryInputOfItsCorpus) {
    FuzzGame game;
    for (const FuzzTarget& target : FuzzTargets()) {
        const std::vector<std::filesystem::path> inputs = Inputs(target.name);
        EXPECT_FALSE(inputs.empty()) << target.name << " has no corpus";
        for (const std::filesystem::path& input : inputs) {
            SCOPED_TRACE(input.string());
            EXPECT_NO_THROW((game.*target.run)(engine::ReadFile(input, engine::MEBIBYTE).value()));
        }
    }
}
