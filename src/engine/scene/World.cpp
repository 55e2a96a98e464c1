/*
 * Drives one frame after another: Step takes systems, components and routines through their phases
 * in a fixed order, then removes doomed objects and changes the scene. Requests to quit are only
 * recorded here, for the caller of Step to look up; Quit itself sends out the notices.
 */
#include "engine/scene/World.h"

#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/SceneChanger.h"

namespace engine {
namespace {

struct QuitRequest {
    bool made = false;
    std::optional<std::string> fault;
};

void RunSystems(void (System::*phase)()) {
    // By index, because one system may bring another into being.
    for (size_t i = 0; i < Systems().size(); ++i) {
        // Caught for each system, so that one that throws does not cost the others their phase.
        try {
            (Systems()[i]->*phase)();
        } catch (const std::exception& failure) {
            Log::Error("{}", failure.what());
        }
    }
}

}  // namespace

World::World() {
    DropServices();
}

World::~World() {
    // Objects go first, while the services that their hooks may ask for, Lifecycle among them, are
    // still there.
    Service<Lifecycle>().DestroyEverything();
    DropServices();
}

void World::Step(double realSeconds) {
    Lifecycle& lifecycle = Service<Lifecycle>();
    RoutineRunner& routines = Service<RoutineRunner>();

    Clock::Advance(realSeconds);
    Input::BeginFrame();
    RunSystems(&System::OnInput);
    lifecycle.RunFirstActivations();
    RunFixedSteps();
    lifecycle.RunFrameSteps();
    routines.ResumeDue();
    RunSystems(&System::OnAnimate);
    // What this frame brought in is activated before it is first drawn.
    lifecycle.RunFirstActivations();
    lifecycle.RunLateSteps();
    RunSystems(&System::OnDraw);
    routines.ResumeAtEndOfFrame();
    lifecycle.DestroyDoomed();
    // Last, so that no phase sees the scene change midway; a new scene gets its first full frame
    // in the next Step.
    Service<SceneChanger>().Update();
}

void World::RunFixedSteps() {
    // Time that does not fill a step is carried over. If a step were 0.02 s, a frame of 0.05 s
    // would run two and leave 0.01 s for the next frame; a short frame may run none.
    for (_unsteppedSeconds += Clock::FrameTime(); _unsteppedSeconds >= Clock::FIXED_STEP;
         _unsteppedSeconds -= Clock::FIXED_STEP) {
        RunSystems(&System::OnFixedStep);
    }
}

void World::Quit() {
    // The flag is set before anyone is told, so a hook that calls Quit again returns at once.
    if (std::exchange(_hasQuit, true)) return;
    Service<Lifecycle>().Notify(&Component::OnAppQuit);
    RunSystems(&System::OnQuit);
}

void World::RequestQuit() {
    Service<QuitRequest>().made = true;
}

bool World::IsQuitRequested() {
    return Service<QuitRequest>().made;
}

void World::RequestQuitForFault(std::string fault) {
    QuitRequest& request = Service<QuitRequest>();
    request.made = true;
    // The first fault is kept; later ones are dropped.
    if (!request.fault) request.fault = std::move(fault);
}

const std::optional<std::string>& World::Fault() {
    return Service<QuitRequest>().fault;
}

}  // namespace engine
