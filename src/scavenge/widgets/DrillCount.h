// A tag beside the drill's goal line that counts what is already down the hatch while the practice against the watch
// runs, against the nine that it asks for; what an earlier attempt brought down counts too.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class ScavengeTutorialDriver;
class Wrapped;

class DrillCount : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DrillCount>& type);

    void OnFrame() override;

private:
    engine::Ref<engine::Object> _tag;
    engine::Ref<Wrapped> _text;
    /// The words, with the count for {0} and the count asked for as {1}.
    std::string _key;
    int _wanted = 9;
    int _shown = -1;
    engine::Ref<ScavengeTutorialDriver> _drill;
};
