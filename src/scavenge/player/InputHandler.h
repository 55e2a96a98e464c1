// A map from actions to keys, read from the options' controls. The options fill none, so nothing in the game asks it;
// the keyboard reaches the run through KeyPointers instead.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/input/Key.h"
#include "engine/scene/Component.h"

class InputHandler : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<InputHandler>& type);

    /// The first that was made.
    static InputHandler* Instance();

    void OnCreated() override;

    /// Maps the action of each control key that contains `tag` to that key's code.
    void LoadSetup(std::string_view tag);
    bool IsDown(std::string_view action) const;
    bool IsUp(std::string_view action) const;
    /// 1 when the first went down in this frame, else -1 when the second did, else 0.
    int GetAxis(std::string_view action1, std::string_view action2) const;

    const std::map<std::string, engine::Key, std::less<>>& ActiveControlSetup() const { return _activeControlSetup; }

private:
    std::string _activeControlSetupName;
    std::map<std::string, engine::Key, std::less<>> _activeControlSetup;
};
