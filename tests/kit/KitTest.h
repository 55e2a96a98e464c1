// A test with a screen of controls and a player who can point at them. Places are in the design pixels of that screen,
// from its upper left, whatever the size of the window.
#pragma once

#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "kit/core/zdGUIManager.h"
#include "tests/support/WorldTest.h"

class KitTest : public WorldTest {
protected:
    KitTest();

    /// Builds a 1920 x 1080 screen named "Screen" around a list of object entries, and runs it until it can be hit.
    /// `managerFields` ("mergeMaterials: true") are merged into the manager's.
    void BuildScreen(std::string_view controls, std::string_view managerFields = "");
    /// The entry of a vertical scrollbar named "Bar", 30 x 100 at `place`, with its track and a thumb 20 high.
    static std::string ScrollbarEntry(engine::Vec2 place);

    static zdGUIManager& Manager() { return Get<zdGUIManager>("Screen"); }
    static zdControl& Control(std::string_view path) { return Get<zdControl>(path); }
    /// In its parent.
    static engine::Rect RectOf(std::string_view path);

    /// The screen pixel under a place.
    static engine::Vec2 ToScreen(engine::Vec2 place);
    static engine::Vec2 CenterOf(std::string_view path);
    /// The name of the control that a pointer would hit; empty for none.
    static std::string HitAt(engine::Vec2 place);
    /// Needs OpenWindow.
    static engine::Color32 PixelAt(engine::Vec2 place);

    // Each of these takes a frame.
    void MoveMouse(engine::Vec2 place);
    void PressMouse(engine::MouseButton button = engine::MouseButton::Left);
    void ReleaseMouse(engine::MouseButton button = engine::MouseButton::Left);
    void FingerDown(engine::Vec2 place, int finger = 0);
    void MoveFinger(engine::Vec2 place, int finger = 0);
    void FingerUp(int finger = 0);

    /// These then wait long enough for the next one not to count as a double click.
    void ClickAt(engine::Vec2 place);
    void TapAt(engine::Vec2 place);
};

/// Matches a vector or a rectangle to within a hundredth of a pixel.
testing::Matcher<engine::Vec2> IsAbout(engine::Vec2 expected);
testing::Matcher<engine::Rect> IsAbout(engine::Rect expected);
