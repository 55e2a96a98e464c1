// The kit's object pools, which let a steady frame run without allocating. There is one pool for each type and world;
// it hands its objects out again oldest first. Like the rest of the kit, pools belong to the main thread.
#pragma once

#include <memory>
#include <vector>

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
        zdPool& pool = engine::Service<zdPool>();
        if (pool._next == pool._waiting.size()) return zdPooled<T>(new T());

        zdPooled<T> object(pool._waiting[pool._next++].release());
        if (pool._next * 2 >= pool._waiting.size()) {
            pool._waiting.erase(pool._waiting.begin(), pool._waiting.begin() + pool._next);
            pool._next = 0;
        }
        return object;
    }

    /// Takes over a cleared object from the heap. One that comes back after its world has ended is destroyed.
    static void Return(T* object) {
        std::unique_ptr<T> owned(object);
        if (zdPool* pool = engine::FindService<zdPool>()) pool->_waiting.push_back(std::move(owned));
    }

    static int Count() {
        const zdPool& pool = engine::Service<zdPool>();
        return static_cast<int>(pool._waiting.size() - pool._next);
    }

    /// Destroys every waiting object.
    static void Clear() { engine::Service<zdPool>() = zdPool(); }

private:
    std::vector<std::unique_ptr<T>> _waiting;
    std::size_t _next = 0;  // the entries before it have been handed out
};
