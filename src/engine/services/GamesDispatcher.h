// Delivers the games service's answers, once a frame, for as long as it is live. Put one on a lasting object.
#pragma once

#include "engine/core/Service.h"
#include "engine/scene/Component.h"
#include "engine/services/GamesService.h"

namespace engine {

class GamesDispatcher : public Component {
public:
    void OnFrame() override { Service<GamesService>().DeliverAnswers(); }
};

}  // namespace engine
