// One fuzzer for one reader: FUZZ_TARGET names it. The game boots once, before the first input.
#include <cstdint>
#include <cstdlib>

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "tools/fuzz/Targets.h"

namespace {

FuzzGame* game = nullptr;
const FuzzTarget* target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    target = FindFuzzTarget(FUZZ_TARGET);
    if (!target) {
        fmt::print(stderr, "No such reader: {}\n", FUZZ_TARGET);
        std::abort();
    }
    game = new FuzzGame;
    // What a damaged input makes the game say is expected, and writing it out would slow the search down.
    engine::Log::Redirect([](engine::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (game->*target->run)({reinterpret_cast<const char*>(data), size});
    return 0;
}
