/*
 * Plays a fixture scene through text commands, to check that the same seed, clock and input give
 * the same frames, and that a failed command does not keep the driver from answering the next. The
 * scene's component moves by a random draw, the calendar's second and the pointer's height, so its
 * position tells two runs apart. Both tests take their options from one function, which registers
 * the component before the driver starts with the scene that holds it.
 */
#include "tools/drive/Driver.h"

#include <gmock/gmock.h>

#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Scene.h"
#include "tools/drive/Commands.h"

using namespace engine;

namespace {

/// Goes where chance, the calendar and the player's finger take it.
struct Wanderer : Component {
    static void Describe(TypeBuilder<Wanderer>& type) {
        type.Field("strides", &Wanderer::strides).Method("Stride", [](Wanderer& self, int i) {
            // at() throws beyond the end, so a bad index such as 9 becomes a failed answer and not
            // a stray read.
            return self.strides.at(i);
        });
    }

    void OnFrame() override {
        const Vec3 step(Random::Float(0, strides[0]), Clock::LocalNow().second, Input::PointerPosition().y);
        GetTransform().SetPosition(GetTransform().Position() + step);
    }

    std::vector<float> strides;
};

GameOptions Yard(std::uint32_t seed = 0) {
    Register<Wanderer>();
    return {.contentFolder = Content::ProgramFolder() / "fixtures",
            .seed = seed,
            .calendar = Clock::ParseLocal("2024-03-05T10:20:30"),
            .firstScene = "wanderer"};
}

TEST(Driver, TheSameSeedClockAndInputGiveTheSameFrames) {
    const auto play = [](std::uint32_t seed) {
        Driver driver(Yard(seed));
        std::string path;
        for (const char* command : {"wait 1", "tap 10 20", "frames 3"}) {
            RunCommand(driver, command);
            path += RunCommand(driver, "get Hen:Transform.Position");
        }
        return path;
    };
    EXPECT_EQ(play(1), play(1));
    // Without a second seed, a path that never drew a random number would pass too.
    EXPECT_NE(play(1), play(2));
}

TEST(Driver, AnswersEachCommandAndGoesOnAfterABadOne) {
    // Played in this order on one driver: strides[1] is 2.5 until the set makes it 4, which Stride
    // [1] then answers.
    const std::pair<const char*, const char*> dialogue[] = {
        {"dance", R"({"ok":false,"error":"There is no command \"dance\""})"},
        {"frames many", R"("ok":false)"},
        {"tap", R"("ok":false)"},
        {"tap Gate", R"("ok":false)"},
        {"until main_menu 0.1", R"("ok":false)"},
        {"get Wanderer.strides[2]", R"("ok":false)"},
        {"set Wanderer.strides {", R"("ok":false)"},
        {"call Wanderer.Stride [9]", R"("ok":false)"},
        {"scene", R"({"ok":true,"value":"wanderer"})"},
        {"get Wanderer.strides[1]", R"("value":2.5})"},
        {"set Yard/Hen:Wanderer.strides [3, 4]", R"("ok":true)"},
        {"call Wanderer.Stride [1]", R"("value":4.0})"},
        {"tree", R"({"active":true,"components":["Transform","Wanderer"],"path":"Yard/Hen"})"},
        {"stats", R"("errors":0)"},
        {"frames 5", R"("ok":true)"},
        {"stats", R"({"allocations":0,)"},
    };
    Driver driver(Yard());
    for (const auto& [command, answer] : dialogue) {
        EXPECT_THAT(RunCommand(driver, command), testing::HasSubstr(answer)) << command;
    }
}

}  // namespace
