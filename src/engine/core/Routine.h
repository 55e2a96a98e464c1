// A step of the game that takes time, written as a coroutine and started with Component::StartRoutine.
// It waits with `co_await Seconds(1)` and its kin, or runs another routine to its end with `co_await Other()`.
// Routines outlive the call that starts them: they take their arguments by value and are never capturing lambdas.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

struct Wait {
    enum class Kind { GameSeconds, RealSeconds, EndOfFrame };

    Kind kind = Kind::RealSeconds;
    float seconds = 0;
};

/// Game time, which stands still during a pause. Every wait in seconds lasts at least until the next frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::GameSeconds, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
/// Frames go on during a pause.
inline Wait NextFrame() {
    return RealSeconds(0);
}
/// Until this frame has been drawn.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// Names one run of a routine.
enum class RoutineId : std::uint64_t { None };

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// Holds the inner routine for as long as the outer one waits for it.
    struct InnerWait;

    struct promise_type {
        /// Frames of finished routines are kept for the next ones of their size, so that a routine that a timed event
        /// starts allocates nothing in the middle of a quiet frame.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        InnerWait await_transform(Routine routine);

        Wait wait;
        Frame inner;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    /// Runs until the next wait, to the end, or, once `stopped` is set, as far as the next suspension of any kind.
    /// Returns what it waits for, or none when it is over. What the routine throws comes out here.
    const Wait* Resume(const bool& stopped);

private:
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

struct Routine::InnerWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Frame outer) const noexcept { outer.promise().inner = routine._frame; }
    void await_resume() const {
        if (const auto& failure = routine._frame.promise().failure) std::rethrow_exception(failure);
    }

    Routine routine;
};

inline Routine::InnerWait Routine::promise_type::await_transform(Routine routine) {
    return {std::move(routine)};
}

}  // namespace engine
