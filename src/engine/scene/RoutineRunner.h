// Keeps the routines that are waiting and resumes them in the order in which they last suspended.
#pragma once

#include <list>

#include "engine/scene/Component.h"

namespace engine {

class RoutineRunner {
public:
    RoutineId Start(Component& owner, Routine routine);
    void Stop(const Component& owner, RoutineId id);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineId id) const;

    void ResumeDue();
    void ResumeAtEndOfFrame();

private:
    struct Task {
        RoutineId id;
        Component* owner;  // which stops its routines before it goes
        Routine routine;
        Wait::Kind waitsFor = Wait::Kind::RealSeconds;
        double wakeTime = 0;
        int suspendedInFrame = 0;
        /// When it last suspended, counted in suspensions.
        std::uint64_t turn = 0;
        bool executing = false;
        bool stopped = false;
    };
    using Tasks = std::list<Task>;

    void ResumeWhere(bool (*isDue)(const Task&));
    void Resume(Tasks::iterator task);
    void StopWhere(const Component& owner, RoutineId id);
    void Retire(Task& task);

    /// A stopped task stays listed, emptied, until the next pass reaches it, so a pass never loses its place.
    Tasks _tasks;
    /// The places of tasks that are over, for the next ones to start.
    Tasks _spareTasks;
    std::uint64_t _startCount = 0;
    std::uint64_t _turnCount = 0;
};

}  // namespace engine
