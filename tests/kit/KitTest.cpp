/*
 * Builds a screen of controls and plays the part of its user. Places in design pixels go through
 * ToScreen, which input, hit tests and pixel reads share, and which needs an object named "Screen"
 * with a manager on it. The input helpers post an event and then run a frame, so the controls have
 * had a chance to answer by the time a test looks at them.
 */
#include "tests/kit/KitTest.h"

#include <fmt/core.h>

#include "engine/content/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "kit/KitTypes.h"
#include "tests/kit/EventLog.h"
#include "tests/kit/Swatch.h"

using namespace engine;
using testing::Field;
using testing::FloatNear;

namespace {

constexpr float BEYOND_DOUBLE_CLICK = 0.6f;  // seconds
constexpr float TOLERANCE = 0.01f;           // pixels

}  // namespace

// Scene text refers to these types by name. Registering them here, in the base, has them ready
// before the constructor of a derived fixture builds or loads a scene.
KitTest::KitTest() {
    RegisterKitTypes();
    Register<Swatch, EventLog>();
}

void KitTest::BuildScreen(std::string_view controls, std::string_view managerFields) {
    // Doubled braces are fmt's escape for single ones. The fields land between the manager's own
    // pair, so an empty string leaves "zdGUIManager: {}".
    Node scene = Node::Parse(fmt::format("- {{name: Screen, template: Kit/Screen, with: {{clear: Color}}, "
                                         "components: {{zdGUIManager: {{{}}}}}, children: []}}",
                                         managerFields),
                             "screen.yaml");
    // The controls are parsed apart and put in as nodes, because YAML allows no block style inside
    // the flow brackets of the text above. The empty "children" list is written there so that Find
    // has an entry to fill.
    scene.items[0].Find("children")->items = Node::Parse(controls, "controls.yaml").items;
    Scene::Add(scene);
    Frames(2);
}

std::string KitTest::ScrollbarEntry(Vec2 place) {
    return fmt::format(R"(
- name: Bar
  rect: [{}, {}, 30, 100]
  components: {{zdScrollbar: {{orientation: Vertical, track: ./Track, thumb: ./Track/Thumb}}}}
  children:
    - name: Track
      rect: [0, 0, 30, 100]
      components: {{zdSprite: {{spriteName: scrollbar_track}}}}
      children: [{{name: Thumb, rect: [0, 0, 30, 20], components: {{zdSprite: {{spriteName: scrollbar_thumb}}}}}}]
)",
                       place.x, place.y);
}

Rect KitTest::RectOf(std::string_view path) {
    const zdControl& control = Control(path);
    return {control.RelativePosition().x, control.RelativePosition().y, control.Width(), control.Height()};
}

// Design places count downwards and world places upwards, hence the minus. From the upper left
// corner of the screen, (100, 50) becomes an offset of (100, -50) design pixels, which is then
// scaled to world units.
Vec2 KitTest::ToScreen(Vec2 place) {
    const zdGUIManager& manager = Manager();
    const Vec3 offset = Vec3(place.x, -place.y, 0) * manager.PixelsToUnits();
    return manager.RenderCamera()->WorldToScreen(manager.GetCorners()[0] + offset);
}

Vec2 KitTest::CenterOf(std::string_view path) {
    return Vec2(Control(path).GetAbsolutePosition()) + Control(path).Size() / 2.0f;
}

std::string KitTest::HitAt(Vec2 place) {
    const zdControl* hit = zdGUIManager::HitTestAll(ToScreen(place));
    return hit ? hit->GetObject().Name() : "";
}

Color32 KitTest::PixelAt(Vec2 place) {
    // The conversion to integers drops the fraction, so 10.9 reads pixel 10.
    const glm::ivec2 pixel(ToScreen(place));
    return Service<Renderer>().Capture().value().At(pixel.x, pixel.y);
}

void KitTest::MoveMouse(Vec2 place) {
    Input::PostMouseMove(ToScreen(place));
    Frames();
}

// The event carries no place: the button goes down wherever MoveMouse last left the pointer.
void KitTest::PressMouse(MouseButton button) {
    Input::PostMouseButton(button, true);
    Frames();
}

void KitTest::ReleaseMouse(MouseButton button) {
    Input::PostMouseButton(button, false);
    Frames();
}

void KitTest::FingerDown(Vec2 place, int finger) {
    Input::PostFingerDown(finger, ToScreen(place));
    Frames();
}

void KitTest::MoveFinger(Vec2 place, int finger) {
    Input::PostFingerMove(finger, ToScreen(place));
    Frames();
}

void KitTest::FingerUp(int finger) {
    Input::PostFingerUp(finger);
    Frames();
}

void KitTest::ClickAt(Vec2 place) {
    MoveMouse(place);
    PressMouse();
    ReleaseMouse();
    // By the time this returns, 0.6 seconds have passed since the release. A test that must see
    // what happens right after a click has to move, press and release by itself.
    Wait(BEYOND_DOUBLE_CLICK);
}

void KitTest::TapAt(Vec2 place) {
    FingerDown(place);
    FingerUp();
    Wait(BEYOND_DOUBLE_CLICK);
}

testing::Matcher<Vec2> IsAbout(Vec2 expected) {
    // Each coordinate is compared by itself, so a point that is 0.009 off in both still matches.
    return testing::AllOf(Field("x", &Vec2::x, FloatNear(expected.x, TOLERANCE)),
                          Field("y", &Vec2::y, FloatNear(expected.y, TOLERANCE)));
}

testing::Matcher<Rect> IsAbout(Rect expected) {
    return testing::AllOf(testing::Property("Min", &Rect::Min, IsAbout(expected.Min())),
                          testing::Property("Size", &Rect::Size, IsAbout(expected.Size())));
}
