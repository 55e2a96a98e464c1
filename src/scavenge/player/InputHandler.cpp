/*
 * Answers whether named actions went down or up, by looking up their keys in a map and asking the
 * keyboard. LoadSetup has to fill the map first; until then no action is known and the queries
 * give false or 0. The first instance created is kept in a service for Instance to return.
 */
#include "scavenge/player/InputHandler.h"

#include "data/options/Settings.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"

using namespace engine;

namespace {

struct FirstHandler : Tracked {
    Ref<InputHandler> instance;
};

}  // namespace

void InputHandler::Describe(TypeBuilder<InputHandler>& type) {
    type.Field("_activeControlSetupName", &InputHandler::_activeControlSetupName)
        .Method("LoadSetup", &InputHandler::LoadSetup)
        .Method("IsDown", &InputHandler::IsDown)
        .Method("IsUp", &InputHandler::IsUp)
        .Method("GetAxis", &InputHandler::GetAxis);
}

InputHandler* InputHandler::Instance() {
    return Service<FirstHandler>().instance.Get();
}

void InputHandler::OnCreated() {
    auto& first = Service<FirstHandler>();
    // Later instances leave the first in place; once it is gone, the next one created takes over.
    if (!first.instance) first.instance = this;
    GetObject().KeepAcrossScenes();
}

void InputHandler::LoadSetup(std::string_view tag) {
    _activeControlSetup.clear();
    const Ref<Settings> settings = Settings::Data();
    if (!settings) return;
    for (const auto& [key, code] : settings->Controls()) {
        // The rest of the key after the tag and one separator becomes the action: with the tag
        // "Pad", "Pad_Jump" gives "Jump". Keys too short for a separator are passed over.
        if (key.find(tag) == std::string::npos || key.size() < tag.size() + 1) continue;
        _activeControlSetup[key.substr(tag.size() + 1)] = code;
    }
}

bool InputHandler::IsDown(std::string_view action) const {
    const auto found = _activeControlSetup.find(action);
    return found != _activeControlSetup.end() && Input::Keyboard(found->second).wentDown;
}

bool InputHandler::IsUp(std::string_view action) const {
    const auto found = _activeControlSetup.find(action);
    return found != _activeControlSetup.end() && Input::Keyboard(found->second).wentUp;
}

int InputHandler::GetAxis(std::string_view action1, std::string_view action2) const {
    // The first action wins when both go down in one frame.
    if (IsDown(action1)) return 1;
    return IsDown(action2) ? -1 : 0;
}
