// A test with a world of its own. tests/fixtures and a temporary folder are laid over the game's content.
#pragma once

#include <functional>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "tests/support/TempFolder.h"

class WorldTest : public testing::Test {
protected:
    static constexpr double FRAME_SECONDS = 1.0 / 64;

    WorldTest();

    /// Gives the world a GL context. Call it before anything is loaded or built.
    void OpenWindow(int width = 1280, int height = 720);

    /// Adds a content file for this test alone.
    void WriteContent(std::string_view path, std::string_view text);
    /// Adds the objects of a scene's text to the world, up to their first activation.
    void Build(std::string_view yaml);
    void LoadScene(std::string_view name);

    void Frames(int count = 1);
    void Wait(float seconds);
    /// For work that the game hands to another thread: frames a millisecond apart, until `done` or for ten seconds.
    bool FramesUntil(const std::function<bool()>& done);

    /// A finger's touch and release, in screen pixels from the lower left.
    void Tap(engine::Vec2 position);
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 8);

    /// Active or not; throws when there is none.
    static engine::Object& GetObject(std::string_view path);

    template <class T>
    static T& Get(std::string_view path) {
        T* component = GetObject(path).Find<T>();
        if (!component) throw std::runtime_error(std::string(path) + " has no such component");
        return *component;
    }

    TempFolder content;
    engine::World world;
};
