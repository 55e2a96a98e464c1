/*
 * Drives a world by hand in steps of fixed length, so game time passes only as tests ask for
 * frames. Loading, waiting and finger input all come down to Frames().
 */
#include "tests/support/WorldTest.h"

#include <chrono>
#include <thread>

#include "engine/EngineTypes.h"
#include "engine/content/Content.h"
#include "engine/content/Node.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"

using namespace engine;

WorldTest::WorldTest() {
    RegisterEngineTypes();
    Content::AddFolder(Content::ProgramFolder() / "fixtures");
    Device::SetLocale("en");
}

void WorldTest::OpenWindow(int width, int height) {
    ProvideService(std::make_unique<Window>(WindowOptions{.width = width, .height = height, .offscreen = true}));
}

void WorldTest::WriteContent(std::string_view path, std::string_view text) {
    // The temporary folder joins the content here, not in the constructor, once it has a file to
    // offer.
    content.Write(path, text);
    Content::AddFolder(content.Path());
}

void WorldTest::Build(std::string_view yaml) {
    Scene::Add(Node::Parse(yaml, "test.yaml"));
}

void WorldTest::LoadScene(std::string_view name) {
    Scene::Load(name);
    Frames();
}

void WorldTest::Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(FRAME_SECONDS);
}

void WorldTest::Wait(float seconds) {
    // Rounds up to whole frames: 0.5 seconds are 32 frames, and 0.01 still takes one.
    Frames(CeilToInt(seconds / FRAME_SECONDS));
}

bool WorldTest::FramesUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Asks before the first frame, so work already done costs no frame. The limit is real time, as
    // other threads do not follow the world's clock.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        Frames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void WorldTest::Tap(Vec2 position) {
    Drag(position, position, 1);
}

void WorldTest::Drag(Vec2 from, Vec2 to, int frames) {
    Input::PostFingerDown(0, from);
    Frames();
    // Starts at 1 so that the last move lands exactly on the target: with 8 frames, the steps are
    // 1/8 to 8/8. Each finger event gets a frame of its own before the next is posted.
    for (int i = 1; i <= frames; ++i) {
        Input::PostFingerMove(0, Lerp(from, to, static_cast<float>(i) / frames));
        Frames();
    }
    Input::PostFingerUp(0);
    Frames(2);
}

Object& WorldTest::GetObject(std::string_view path) {
    Object* object = Scene::Find(path, Search::IncludeInactive);
    if (!object) throw std::runtime_error("There is no object " + std::string(path));
    return *object;
}
