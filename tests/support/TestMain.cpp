// Runs the tests of one program and fails each test that logs an error it did not expect.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Service.h"

namespace {

class CleanSlate : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { engine::DropServices(); }
};

void FailOnErrors(engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) ADD_FAILURE() << "Unexpected error in the log: " << text;
    if (level == engine::LogLevel::Warning) fmt::print(stderr, "[warning] {}\n", text);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new CleanSlate);
    engine::Log::Redirect(FailOnErrors);
    return RUN_ALL_TESTS();
}
