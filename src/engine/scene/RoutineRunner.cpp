/*
 * Keeps routines as tasks in one list, ordered by when each last suspended. A routine runs once
 * inside Start, up to its first wait, and later in passes that resume what is due. A task that
 * suspends again gets a new turn number and moves to the end of the list. Stopping a task empties
 * it but leaves its place listed until a pass moves that place to the spare list.
 */
#include "engine/scene/RoutineRunner.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/scene/Lifecycle.h"

namespace engine {

RoutineId RoutineRunner::Start(Component& owner, Routine routine) {
    const RoutineId id{++_startCount};
    // Counted before the first Resume, because a routine that finishes there is retired, and so
    // subtracted, before Start returns.
    ++owner._routineCount;
    if (_spareTasks.empty()) {
        _tasks.push_back(Task{id, &owner, std::move(routine)});
    } else {
        _spareTasks.front() = Task{id, &owner, std::move(routine)};
        _tasks.splice(_tasks.end(), _spareTasks, _spareTasks.begin());
    }
    Resume(std::prev(_tasks.end()));
    return id;
}

void RoutineRunner::Stop(const Component& owner, RoutineId id) {
    if (id != RoutineId::None) StopWhere(owner, id);
}

void RoutineRunner::StopAll(const Component& owner) {
    StopWhere(owner, RoutineId::None);
}

void RoutineRunner::StopWhere(const Component& owner, RoutineId id) {
    for (Task& task : _tasks) {
        if (task.stopped || task.owner != &owner || (id != RoutineId::None && task.id != id)) continue;
        task.stopped = true;
        // A routine that stops itself is still on the call stack, so its locals cannot be
        // destroyed yet. Only the flag is set, and Resume retires it.
        if (!task.executing) Retire(task);
    }
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    return std::ranges::any_of(_tasks, [id](const Task& task) { return task.id == id && !task.stopped; });
}

void RoutineRunner::ResumeDue() {
    ResumeWhere([](const Task& task) {
        // A wait of 0 seconds that began in frame 7 is thus over in frame 8 at the earliest.
        if (task.waitsFor == Wait::Kind::EndOfFrame || task.suspendedInFrame == Clock::FrameNumber()) return false;
        const bool onGameTime = task.waitsFor == Wait::Kind::GameSeconds;
        return (onGameTime ? Clock::PreciseGameTime() : Clock::PreciseRealTime()) >= task.wakeTime;
    });
}

void RoutineRunner::ResumeAtEndOfFrame() {
    ResumeWhere([](const Task& task) { return task.waitsFor == Wait::Kind::EndOfFrame; });
}

void RoutineRunner::ResumeWhere(bool (*isDue)(const Task&)) {
    // Tasks that suspend during this pass land at the end of the list, where the loop would meet
    // them again. If the count is 5 now, they get turn 6 or more and are passed over. Without this
    // bound a routine that waits for the end of each frame would keep the pass going forever.
    const std::uint64_t lastTurn = _turnCount;
    for (auto next = _tasks.begin(); next != _tasks.end();) {
        // Stepped on first, since both branches may move the task to another place.
        const auto task = next++;
        if (task->stopped) {
            // Retired already, so its place is empty.
            _spareTasks.splice(_spareTasks.end(), _tasks, task);
        } else if (task->turn <= lastTurn && isDue(*task)) {
            Resume(task);
        }
    }
}

void RoutineRunner::Resume(Tasks::iterator task) {
    const Wait* wait = nullptr;
    task->executing = true;
    Guarded(*task->owner, [&](Component&) { wait = task->routine.Resume(task->stopped); });
    task->executing = false;

    if (!wait) {
        // Set before retiring, so that a Stop called while the locals are destroyed skips this
        // task and does not lower the owner's count twice.
        task->stopped = true;
        return Retire(*task);
    }
    const bool onGameTime = wait->kind == Wait::Kind::GameSeconds;
    task->waitsFor = wait->kind;
    task->wakeTime = (onGameTime ? Clock::PreciseGameTime() : Clock::PreciseRealTime()) + wait->seconds;
    task->suspendedInFrame = Clock::FrameNumber();
    task->turn = ++_turnCount;
    _tasks.splice(_tasks.end(), _tasks, task);
}

void RoutineRunner::Retire(Task& task) {
    --task.owner->_routineCount;
    // Its locals are destroyed here, while the owner is still whole.
    const Routine finished = std::move(task.routine);
}

}  // namespace engine
