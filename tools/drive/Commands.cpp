/*
 * Carries out one line of text as a command on the driver and answers in JSON. The first word
 * picks an entry from one of two tables: questions return a value, actions return nothing and are
 * answered with null. The handlers then take their arguments from the remaining words. Whatever
 * goes wrong on the way is thrown as an exception and becomes an error answer in RunCommand. Words
 * are views into the caller's line, which must stay alive until the command is done.
 */
#include "tools/drive/Commands.h"

#include <map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Probe.h"

using namespace engine;
using nlohmann::json;

namespace {

/// What is left of a command's line.
class Words {
public:
    // The rest never begins with a blank, here or after a word is taken. Peek and AtEnd rely on
    // that.
    explicit Words(std::string_view line) : _rest(line) { SkipBlanks(); }

    bool AtEnd() const { return _rest.empty(); }
    std::string_view Peek() const { return _rest.substr(0, _rest.find(' ')); }

    std::string_view Word() {
        const std::string_view word = Peek();
        if (word.empty()) throw std::runtime_error("An argument is missing");
        _rest.remove_prefix(word.size());
        SkipBlanks();
        return word;
    }

    // Hands over all that is left, blanks included, so names and JSON may contain spaces. Unlike
    // Word, it does not object when nothing is left.
    std::string_view Rest() { return std::exchange(_rest, {}); }
    int Int() { return Value(std::string(Word())).ToInt(); }
    float Number() { return Value(std::string(Word())).ToFloat(); }
    // Braces evaluate from left to right, so x is read before y. In ordinary call parentheses the
    // order would be open.
    Vec2 Position() { return Vec2{Number(), Number()}; }

    bool Either(std::string_view yes, std::string_view no) {
        const std::string_view word = Word();
        if (word != yes && word != no) throw std::runtime_error(fmt::format("Expected {} or {}", yes, no));
        return word == yes;
    }

private:
    // When only blanks are left, the search gives the largest possible number, and the minimum
    // brings it down to the length of the rest.
    void SkipBlanks() { _rest.remove_prefix(std::min(_rest.find_first_not_of(' '), _rest.size())); }

    std::string_view _rest;
};

// Four bare numbers in braces make a JSON array: x, y, width, height.
json ToJson(const Rect& rect) {
    return {RoundToInt(rect.x), RoundToInt(rect.y), RoundToInt(rect.width), RoundToInt(rect.height)};
}

json Tree(Driver&, Words&) {
    json tree = json::array();
    // Inactive objects are listed too, hence the `active` field beside each path.
    for (const Object* object : Scene::AllObjects(Search::IncludeInactive)) {
        json components = json::array();
        for (const auto& component : object->Components()) components.push_back(component->GetType().name);
        tree.push_back({{"path", object->Path()}, {"active", object->IsActiveInScene()}, {"components", components}});
    }
    return tree;
}

json Texts(Driver& driver, Words&) {
    json texts = json::array();
    for (const Driver::Text& text : driver.Texts()) {
        texts.push_back({{"path", text.path}, {"text", text.text}, {"rect", ToJson(text.rect)}});
        // The key is there only when the text overflows, so its absence means no.
        if (text.overflows) texts.back()["overflows"] = true;
    }
    return texts;
}

json Targets(Driver& driver, Words&) {
    json targets = json::array();
    for (const Driver::Target& target : driver.Targets()) {
        targets.push_back({{"path", target.path}, {"rect", ToJson(target.rect)}});
    }
    return targets;
}

json Stats(Driver& driver, Words&) {
    // Taking the statistics also resets them: each answer covers the frames since the one before.
    const Driver::Stats stats = driver.TakeStats();
    return {{"frames", stats.frames},
            {"cpu_ms_p50", stats.cpuMedianMs},
            {"cpu_ms_p99", stats.cpu99thMs},
            {"draw_ms_p50", stats.drawMedianMs},
            {"ms_p50", stats.wholeMedianMs},
            {"ms_p99", stats.whole99thMs},
            {"ms_total", stats.wholeTotalMs},
            {"draw_calls", stats.drawCalls},
            {"pictures", stats.pictures},
            {"allocations", stats.allocations},
            {"frames_allocating", stats.framesAllocating},
            {"errors", stats.errors},
            {"warnings", stats.warnings}};
}

json Call(Driver&, Words& words) {
    const std::string_view reference = words.Word();
    // A call without arguments passes an empty array.
    return Probe::Call(reference, words.AtEnd() ? json::array() : json::parse(words.Rest()));
}

void Set(Driver&, Words& words) {
    const std::string_view reference = words.Word();
    // A value is required here: with nothing left on the line the parser throws, and the command
    // answers with an error.
    Probe::Set(reference, json::parse(words.Rest()));
}

void Until(Driver& driver, Words& words) {
    // The scene is taken in a statement of its own, because the order in which a call's arguments
    // are evaluated is not fixed.
    const std::string_view scene = words.Word();
    driver.Until(scene, words.Number());
}

// A first word that reads as a number means a position, as in `tap 120 40`. Otherwise the whole
// rest is the name of a target, blanks included.
void Tap(Driver& driver, Words& words) {
    if (ParseFloat(words.Peek())) return driver.Tap(words.Position());
    driver.Tap(words.Rest());
}

void Click(Driver& driver, Words& words) {
    if (ParseFloat(words.Peek())) return driver.Click(words.Position());
    driver.Click(words.Rest());
}

// With the driver's method as a template argument, each instance is a plain function that fits
// into the table of actions.
template <void (Driver::*Action)(int, Vec2)>
void Finger(Driver& driver, Words& words) {
    // Read before the call, so that the finger's number is surely taken ahead of the position.
    const int finger = words.Int();
    (driver.*Action)(finger, words.Position());
}

void PostKey(Driver&, Words& words) {
    const std::string_view name = words.Word();
    const std::optional<Key> key = ParseEnum<Key>(name);
    // An unknown key fails before any input is posted.
    if (!key) throw std::runtime_error(fmt::format("There is no key \"{}\"", name));
    Input::PostKey(*key, words.Either("down", "up"));
}

const std::map<std::string_view, json (*)(Driver&, Words&)> QUESTIONS{
    {"scene", [](Driver&, Words&) { return json(Scene::Name()); }},
    {"tree", Tree},
    {"get", [](Driver&, Words& words) { return Probe::Get(words.Rest()); }},
    {"call", Call},
    {"texts", Texts},
    {"targets", Targets},
    {"stats", Stats},
};

// Down, move, up, point, press, release, key, type and focus post input without running a frame,
// so a script adds `frames` after them. Tap and click run frames of their own.
const std::map<std::string_view, void (*)(Driver&, Words&)> ACTIONS{
    {"frames", [](Driver& driver, Words& words) { driver.Frames(words.Int()); }},
    {"wait", [](Driver& driver, Words& words) { driver.Wait(words.Number()); }},
    {"load", [](Driver& driver, Words& words) { driver.Load(words.Word()); }},
    {"until", Until},
    {"set", Set},
    {"tap", Tap},
    {"down", Finger<&Driver::Down>},
    {"move", Finger<&Driver::Move>},
    {"up", [](Driver& driver, Words& words) { driver.Up(words.Int()); }},
    {"point", [](Driver& driver, Words& words) { driver.Point(words.Position()); }},
    {"press", [](Driver& driver, Words&) { driver.Button(true); }},
    {"release", [](Driver& driver, Words&) { driver.Button(false); }},
    {"click", Click},
    {"key", PostKey},
    {"type", [](Driver&, Words& words) { Input::PostText(words.Rest()); }},
    {"focus", [](Driver&, Words& words) { Input::PostFocus(words.Either("on", "off")); }},
    {"shot", [](Driver& driver, Words& words) { driver.Shot(words.Rest()); }},
};

json Run(Driver& driver, Words words) {
    const std::string_view name = words.Peek();
    // The name is checked before it is taken, so an empty line is answered as an unknown command
    // and not as a missing argument.
    if (!QUESTIONS.contains(name) && !ACTIONS.contains(name)) {
        throw std::runtime_error(fmt::format("There is no command \"{}\"", name));
    }
    // Drops the name, which leaves the handler with its arguments alone.
    words.Word();
    if (QUESTIONS.contains(name)) return QUESTIONS.at(name)(driver, words);
    ACTIONS.at(name)(driver, words);
    return nullptr;
}

// Keeps the answer on one line. Bytes that are not valid UTF-8 are replaced instead of throwing,
// which matters most for error messages: they are written inside the handler below, where nothing
// would catch another exception.
std::string Line(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
    try {
        // Doubled braces are how fmt writes a single one. An action gives
        // {"ok":true,"value":null}.
        return fmt::format(R"({{"ok":true,"value":{}}})", Line(Run(driver, Words(line))));
    } catch (const std::exception& failure) {
        return fmt::format(R"({{"ok":false,"error":{}}})", Line(failure.what()));
    }
}

void RunCommands(Driver& driver, std::span<const std::string_view> lines) {
    for (const std::string_view line : lines) {
        const std::string answer = RunCommand(driver, line);
        // Success is told by how the answer begins, so this text has to match the one that
        // RunCommand writes.
        if (!answer.starts_with(R"({"ok":true)")) throw std::runtime_error(fmt::format("{} answers {}", line, answer));
    }
}

std::span<const std::string_view> IntoTheShelter() {
    // Static, because the returned span only points at the commands. Their order matters: the
    // session's data is set once the menu is up and before the level is loaded.
    static constexpr std::string_view COMMANDS[] = {
        "until main_menu 60",
        R"(set GameSessionData.Setup "Setups/Full/Full")",
        R"(set GameSessionData.Difficulty "NORMAL")",
        "set GameSessionData.Alive true",
        "set GameSessionData.GotToBunker true",
        R"(set GameSessionData.CollectedItems ["mom","daughter","son","food","water","axe","radio"])",
        "load level_survival",
        "wait 5",
    };
    return COMMANDS;
}
