// Weak handles. Whatever is kept across a call is a `Ref<T>`, which reads as none once its target is gone and never
// meets a later object in its place. Anything that derives from `Tracked` can be referred to and can own event
// handlers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

class Tracked {
public:
    Tracked();
    /// A copy is another object: handles to the original do not follow it.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

protected:
    /// Makes every handle read as none now, ahead of the destructor.
    void Untrack();

private:
    friend class Handle;
    friend class Object;

    std::uint32_t _slot;
};

namespace detail {

struct Slot {
    Tracked* target;
    std::uint32_t generation;
};

/// Slot 0 is always empty, so that a default handle needs no test of its own.
extern Slot* slots;

[[noreturn]] void ThrowEmptyHandle();

}  // namespace detail

/// The untyped part of a `Ref`.
class Handle {
public:
    Handle() = default;
    explicit Handle(const Tracked* target)
        : _slot(target ? target->_slot : 0), _generation(detail::slots[_slot].generation) {}

    Tracked* Target() const {
        const detail::Slot& slot = detail::slots[_slot];
        return slot.generation == _generation ? slot.target : nullptr;
    }

    explicit operator bool() const { return Target() != nullptr; }

    /// Tells a handle whose target has gone from one that never had any.
    bool IsExpired() const { return _slot != 0 && !Target(); }

private:
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// `T` may be incomplete wherever the handle is only stored, copied or tested.
template <class T>
class Ref : public Handle {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Handle(target) {}

    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Handle(other) {}

    T* Get() const { return static_cast<T*>(Target()); }

    /// Throws when the target is gone, which ends the running callback with a logged error instead of a crash.
    T& operator*() const {
        T* target = Get();
        if (!target) detail::ThrowEmptyHandle();
        return *target;
    }
    T* operator->() const { return &**this; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Target() == b.Target(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
};

}  // namespace engine
