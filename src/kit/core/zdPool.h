// The kit's object pools, which let a steady frame run without allocating. There is one pool for each type and world;
// it hands its objects out again oldest first. Like the rest of the kit, pools belong to the main thread.
#pragma once

#include <memory>

#include "data/base/NoAllocQueue.h"
#include "engine/core/Service.h"

/// An object that goes back to a pool of its own.
class IPoolable {
public:
    /// Gives the object up. Whoever holds it in a zdPooled leaves this call to the handle.
    virtual void Release() = 0;

protected:
    ~IPoolable() = default;
};

struct zdReturnToPool {
    template <class T>
    void operator()(T* object) const {
        object->Release();
    }
};

/// Owns an object on loan from a pool, and releases it when it is reset or goes out of scope.
template <class T>
using zdPooled = std::unique_ptr<T, zdReturnToPool>;

template <class T>
class zdPool {
public:
    /// The object that has waited longest, or a new one.
    static zdPooled<T> Take() {
        auto& waiting = engine::Service<zdPool>()._waiting;
        return zdPooled<T>(waiting.Count() > 0 ? waiting.Dequeue().release() : new T());
    }

    /// Takes over a cleared object from the heap. One that comes back after its world has ended is destroyed.
    static void Return(T* object) {
        std::unique_ptr<T> owned(object);
        if (zdPool* pool = engine::FindService<zdPool>()) pool->_waiting.Enqueue(std::move(owned));
    }

    static int Count() { return engine::Service<zdPool>()._waiting.Count(); }

    /// Destroys every waiting object.
    static void Clear() { engine::Service<zdPool>()._waiting = {}; }

private:
    NoAllocQueue<std::unique_ptr<T>> _waiting;
};
