/*
 * Plays the game from outside: it posts input, steps the game by frames of a fixed length and
 * reads back what the scene shows. Time passes only in Frames, which waits, taps, drags and loads
 * go through, and which gathers the samples that TakeStats sums up and clears. The driver and the
 * engine count y from opposite edges, so positions are flipped on their way in and areas on their
 * way out. Named targets are looked up afresh when they are needed, first on whatever covers the
 * screen.
 */
#include "tools/drive/Driver.h"

#include <algorithm>
#include <chrono>
#include <numeric>
#include <utility>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Inspection.h"
#include "engine/scene/Scene.h"
#include "engine/services/ServiceScreen.h"
#include "screens/report/SaveFailureNotice.h"
#include "tools/allocations/Allocations.h"

using namespace engine;

namespace {

// A locale that the caller has chosen stays as it is.
GameOptions InEnglishByDefault(GameOptions options) {
    if (!options.locale) options.locale = "en";
    return options;
}

// Flipping twice gives the position back: on a screen 720 high, 100 becomes 620 and 620 becomes
// 100.
Vec2 Flipped(Vec2 position) {
    return {position.x, Screen::Size().y - position.y};
}

// The far edge becomes the near one, so it is the one subtracted: on a screen 720 high, y 100 with
// height 50 becomes 720 - 150 = 570.
Rect Flipped(const Rect& rect) {
    return {rect.x, Screen::Size().y - rect.Max().y, rect.width, rect.height};
}

// Matches whole parts of a path: `Play` fits `Menu/Play`, but `play` does not fit `Menu/Replay`,
// where an `e` stands before it. Equal lengths are settled first, as there is no character before
// the name then.
bool PathEndsWith(const std::string& path, std::string_view name) {
    return path.ends_with(name) && (path.size() == name.size() || path[path.size() - name.size() - 1] == '/');
}

// Takes an actual sample and rounds its position down: of 200 samples, 0.99 picks index 197. The
// samples are reordered in place, so they no longer follow the order of the frames. Without
// samples the answer is 0.
double Percentile(std::vector<float>& samples, double fraction) {
    if (samples.empty()) return 0;
    const auto nth = samples.begin() + static_cast<long>(fraction * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), nth, samples.end());
    return *nth;
}

}  // namespace

WindowOptions Driver::Offscreen(int width, int height) {
    return {.title = Game::TITLE, .width = width, .height = height, .offscreen = true};
}

Driver::Driver(GameOptions options)
    : _game(InEnglishByDefault(std::move(options))),
      _errorsBefore(Log::Count(LogLevel::Error)),
      _warningsBefore(Log::Count(LogLevel::Warning)) {
    // Set before the first frame, so that all samples are measured alike.
    Service<Renderer>().SetWaitsForCard(true);
    Frames();
}

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // The count belongs to this thread, so what the game allocates on other threads is not
        // seen here.
        const std::int64_t allocationsBefore = AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        _game.Step(FRAME_SECONDS);
        const std::chrono::duration<float, std::milli> whole = std::chrono::steady_clock::now() - start;
        // Read before the samples are stored, so that the growth of the driver's own vectors is
        // not blamed on the game.
        const std::int64_t allocations = AllocationCount() - allocationsBefore;
        _allocations += allocations;
        _framesAllocating += allocations > 0;

        _wholeMs.push_back(whole.count());
        _drawMs.push_back(static_cast<float>(Service<Renderer>().Stats().glSeconds * 1000));
        // What is left of the frame without its drawing: 16 ms with 4 ms of drawing count as 12.
        // The drawing time has to be stored first, as it is read back here.
        _cpuMs.push_back(whole.count() - _drawMs.back());
    }
}

void Driver::Wait(double seconds) {
    // This is the game's time, not the clock's. A part of a frame is rounded up to a whole one.
    Frames(CeilToInt(static_cast<float>(seconds / FRAME_SECONDS)));
}

bool Driver::WaitFor(const std::function<bool()>& condition, double seconds) {
    // The condition is looked at before the time, so 0 seconds means one look without a frame, and
    // the last frame is still followed by a look.
    for (double waited = 0; !condition(); waited += FRAME_SECONDS) {
        if (waited >= seconds) return false;
        Frames();
    }
    return true;
}

void Driver::Load(std::string_view scene) {
    Scene::Load(scene);
    Frames();
    // With no time to wait, this throws unless the scene is already there after the frames above.
    Until(scene, 0);
}

void Driver::Until(std::string_view scene, double seconds) {
    if (WaitFor([scene] { return Scene::Name() == scene; }, seconds)) return;
    throw std::runtime_error(fmt::format("The scene is \"{}\", not \"{}\"", Scene::Name(), scene));
}

std::vector<Driver::Text> Driver::Texts() const {
    std::vector<Text> texts;
    for (ITextSource* source : Scene::FindAll<ITextSource>()) {
        const Component& component = dynamic_cast<const Component&>(*source);
        // Only live components are asked, and sources that show nothing are left out.
        const std::optional<ShownText> shown = component.IsLive() ? source->GetShownText() : std::nullopt;
        if (!shown) continue;
        texts.push_back({component.GetObject().Path(), shown->text, Flipped(shown->area), shown->overflows,
                         shown->cutOff, shown->lines});
    }
    return texts;
}

bool Driver::Shows(std::string_view part) const {
    return std::ranges::any_of(Texts(), [part](const Text& each) { return each.text.find(part) != std::string::npos; });
}

/// While the games service's list or the notice that the game cannot be saved covers the screen, its buttons are all
/// that a tap can reach.
std::optional<std::vector<Driver::Target>> Driver::CoveringTargets() {
    // The notice goes before the service's screen. An empty list means that something covers the
    // game but offers no button, while no list at all means that the game itself can be tapped.
    if (const auto* notice = Scene::Find<SaveFailureNotice>(); notice && notice->IsShown()) {
        std::vector<Target> targets;
        if (const std::optional<Rect> area = notice->ButtonArea())
            targets.push_back({"SaveNotice/PlayOn", Flipped(*area)});
        return targets;
    }
    const ServiceScreen& screen = Service<ServiceScreen>();
    if (!screen.IsShown()) return std::nullopt;
    std::vector<Target> targets;
    for (const ServiceScreen::Button& button : screen.Buttons()) {
        targets.push_back({fmt::format("ServiceScreen/{}", button.name), Flipped(button.area)});
    }
    return targets;
}

std::vector<Driver::Target> Driver::Targets() const {
    // Even an empty covering list is the answer here, since the scene below cannot be reached.
    if (std::optional<std::vector<Target>> covering = CoveringTargets()) return *covering;
    std::vector<Target> targets;
    for (ITapTarget* target : Scene::FindAll<ITapTarget>()) {
        const Component& component = dynamic_cast<const Component&>(*target);
        const std::optional<Rect> area = component.IsLive() ? target->GetTapArea() : std::nullopt;
        if (area) targets.push_back({component.GetObject().Path(), Flipped(*area)});
    }
    return targets;
}

std::optional<Driver::Target> Driver::FindTarget(std::string_view name) const {
    if (std::optional<std::vector<Target>> covering = CoveringTargets()) {
        const auto found =
            std::ranges::find_if(*covering, [name](const Target& each) { return PathEndsWith(each.path, name); });
        // A name missing from the covering screen is not looked for in the scene beneath it.
        return found == covering->end() ? std::nullopt : std::optional(*found);
    }
    // Asking for a tap area costs a hit test, so only objects of the right name are asked.
    const std::string_view lastPart = name.substr(name.rfind('/') + 1);
    for (const Object* object : Scene::AllObjects()) {
        // The last part is compared first, and the full path only for objects that pass. If
        // several match, the first with a tap area wins.
        if (object->Name() != lastPart || !PathEndsWith(object->Path(), name)) continue;
        for (ITapTarget* target : object->FindAll<ITapTarget>()) {
            if (!dynamic_cast<const Component&>(*target).IsLive()) continue;
            if (const std::optional<Rect> area = target->GetTapArea()) return Target{object->Path(), Flipped(*area)};
        }
    }
    return std::nullopt;
}

void Driver::Tap(Vec2 position) {
    // A tap is a drag that stays in place, so the finger is down for some frames before it lifts.
    Drag(position, position, 1);
}

void Driver::Tap(std::string_view name) {
    const std::optional<Target> target = FindTarget(name);
    if (!target) throw std::runtime_error(fmt::format("No tap would reach \"{}\" now", name));
    Tap(target->rect.Center());
}

// Looks every 4 frames and taps once the target has moved less than 2 pixels between two looks, so
// that one still sliding in is not missed. When the time runs out it taps anyway, which throws if
// there is no target by then.
void Driver::TapWhenReady(std::string_view name, double seconds) {
    constexpr int FRAMES_BETWEEN_LOOKS = 4;
    constexpr float RESTING_PIXELS = 2;
    std::optional<Target> before;
    for (double waited = 0; waited < seconds; waited += FRAMES_BETWEEN_LOOKS * FRAME_SECONDS) {
        const std::optional<Target> now = FindTarget(name);
        if (now && before && glm::distance(now->rect.Center(), before->rect.Center()) < RESTING_PIXELS) break;
        // A target that has vanished is forgotten too, so it must be seen twice in a row again.
        before = now;
        Frames(FRAMES_BETWEEN_LOOKS);
    }
    Tap(name);
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
    Down(0, from);
    Frames();
    for (int i = 1; i <= frames; ++i) {
        // The cast keeps the division from dropping its fraction. With 4 frames the finger goes to
        // 0.25, 0.5, 0.75 and 1 of the way, so it ends exactly at `to`. With 0 frames it would
        // lift where it went down.
        Move(0, Lerp(from, to, static_cast<float>(i) / frames));
        Frames();
    }
    Up(0);
    Frames(2);
}

void Driver::PressKey(Key key) {
    for (const bool down : {true, false}) {
        Input::PostKey(key, down);
        // Frames run after the press as well as after the release, so the two do not reach the
        // game in the same step.
        Frames(2);
    }
}

// Like the other methods that post a single event, this runs no frame. The caller does that when
// the game is to react.
void Driver::Down(int finger, Vec2 position) {
    Input::PostFingerDown(finger, Flipped(position));
}

void Driver::Move(int finger, Vec2 position) {
    Input::PostFingerMove(finger, Flipped(position));
}

void Driver::Up(int finger) {
    Input::PostFingerUp(finger);
}

void Driver::Point(Vec2 position) {
    Input::PostMouseMove(Flipped(position));
}

void Driver::Button(bool down) {
    Input::PostMouseButton(MouseButton::Left, down);
}

void Driver::Click(Vec2 position) {
    Point(position);
    // Lets the game see the pointer at its new place before the button goes down.
    Frames();
    Button(true);
    Frames();
    Button(false);
    Frames(2);
}

void Driver::Click(std::string_view name) {
    const std::optional<Target> target = FindTarget(name);
    if (!target) throw std::runtime_error(fmt::format("No click would reach \"{}\" now", name));
    Click(target->rect.Center());
}

void Driver::Shot(const std::filesystem::path& file) {
    // There is nothing to capture when the game runs without a picture, and that is reported apart
    // from a file that cannot be written.
    const std::optional<Bitmap> picture = Service<Renderer>().Capture();
    if (!picture) throw std::runtime_error("This game runs without a picture");
    if (!picture->WritePng(file)) throw std::runtime_error(fmt::format("{} cannot be written", file.string()));
}

Driver::Stats Driver::TakeStats() {
    // Each count is needed twice, for the difference and as the next starting point, so it is read
    // once. With 7 errors now and 5 before, the answer is 2 and the next one counts from 7.
    const int errors = Log::Count(LogLevel::Error);
    const int warnings = Log::Count(LogLevel::Warning);
    const Stats stats{.frames = static_cast<int>(_cpuMs.size()),
                      .cpuMedianMs = Percentile(_cpuMs, 0.5),
                      .cpu99thMs = Percentile(_cpuMs, 0.99),
                      .drawMedianMs = Percentile(_drawMs, 0.5),
                      .wholeMedianMs = Percentile(_wholeMs, 0.5),
                      .whole99thMs = Percentile(_wholeMs, 0.99),
                      .wholeTotalMs = std::accumulate(_wholeMs.begin(), _wholeMs.end(), 0.0),
                      .drawCalls = Service<Renderer>().Stats().drawCalls,
                      .pictures = static_cast<int>(Service<Renderer>().PicturesDrawn() -
                                                   std::exchange(_picturesBefore, Service<Renderer>().PicturesDrawn())),
                      .allocations = std::exchange(_allocations, 0),
                      .framesAllocating = std::exchange(_framesAllocating, 0),
                      .errors = errors - std::exchange(_errorsBefore, errors),
                      .warnings = warnings - std::exchange(_warningsBefore, warnings)};
    // The samples go only now, after the percentiles and the sum have used them. The next
    // statistics start with the next frame.
    _cpuMs.clear();
    _drawMs.clear();
    _wholeMs.clear();
    return stats;
}
