/*
 * Checks, case by case, whether TunablesForLargePages asks for a new start with changed glibc
 * tunables, given the present tunables and the system's setting for large pages.
 */
#include "engine/platform/LargePages.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The brackets mark the mode in force.
constexpr std::string_view ON_REQUEST = "always [madvise] never\n";

TEST(LargePages, TheProgramStartsAgainOnlyWhereAskingChangesSomething) {
    struct Case {
        const char* current;
        std::string_view setting;
        // The complete new value, with existing tunables kept in front and joined by a colon, or
        // none where no new start is wanted.
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {nullptr, ON_REQUEST, "glibc.malloc.hugetlb=1"},
        {"", ON_REQUEST, "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.arena_max=2", ON_REQUEST, "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"},
        // Started again already, or told otherwise by whoever started it.
        {"glibc.malloc.hugetlb=1", ON_REQUEST, std::nullopt},
        {"glibc.malloc.arena_max=2:glibc.malloc.hugetlb=0", ON_REQUEST, std::nullopt},
        {nullptr, "[always] madvise never\n", std::nullopt},
        {nullptr, "always madvise [never]\n", std::nullopt},
        {nullptr, "", std::nullopt},  // a system without large pages
    };
    for (const Case& each : cases) {
        // A null pointer must not be streamed as text, so the message names it instead.
        EXPECT_EQ(TunablesForLargePages(each.current, each.setting), each.expected)
            << (each.current ? each.current : "(none)") << " under " << each.setting;
    }
}

}  // namespace
