// Remembers the one live instance of a component that the whole game reaches through a static member.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Service.h"

template <class T>
class Singleton {
public:
    static engine::Ref<T> Get() { return engine::Service<Singleton>()._instance; }

    /// Makes `candidate` the instance unless another is. Returns whether it is the instance now.
    static bool Claim(T& candidate) {
        engine::Ref<T>& instance = engine::Service<Singleton>()._instance;
        if (!instance) instance = &candidate;
        return instance == &candidate;
    }

    /// For a class whose latest instance is the one that counts.
    static void Set(engine::Ref<T> instance) { engine::Service<Singleton>()._instance = instance; }

private:
    engine::Ref<T> _instance;
};
