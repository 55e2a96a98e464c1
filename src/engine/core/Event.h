// An ordered list of handlers. Each names its owner and is never called once that owner is gone.
// Raising calls the handlers that were there when it began; they may change the list, or destroy it, as they like.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// Names one handler of one event.
enum class Subscription : std::uint64_t { None };

enum class HandlerOrder { Last, First };

class EventBase {
public:
    bool HasHandlers() const;

    void Remove(Subscription subscription);
    /// Removes every handler of `owner`.
    void RemoveAll(const Tracked* owner);
    void Clear() { _handlers.reset(); }

protected:
    /// The bytes of a pointer to a member function, by which a handler is recognised again.
    using MethodKey = std::array<char, 2 * sizeof(void*)>;

    struct Handler {
        Handle owner;
        MethodKey method;
        std::shared_ptr<void> function;
        Subscription subscription = Subscription::None;
    };

    template <class Function>
    static MethodKey KeyOf(const Function& function) {
        MethodKey key{};
        if constexpr (std::is_member_function_pointer_v<Function>) std::memcpy(key.data(), &function, sizeof function);
        return key;
    }

    Subscription Insert(Handler handler, HandlerOrder order);
    /// The newest handler with this owner and method.
    Subscription Find(const Tracked* owner, const MethodKey& method) const;

    /// A raise keeps the list that it began with just by holding it: a list that is held elsewhere is replaced by a
    /// changed copy, and only one that nobody else holds is changed where it is.
    std::shared_ptr<std::vector<Handler>> _handlers;

private:
    /// The list to change, without the handlers whose owners have gone.
    std::vector<Handler>& Writable();
};

template <class... Args>
class Event : public EventBase {
public:
    /// `function` is a method of `owner` or any callable, taking either all of the event's arguments or none.
    template <class Owner, class Function>
    Subscription Add(Owner* owner, Function function, HandlerOrder order = HandlerOrder::Last) {
        auto call = [owner, function]([[maybe_unused]] Args... args) mutable {
            if constexpr (!std::is_member_function_pointer_v<Function>) {
                static_cast<void>(owner);
                if constexpr (std::is_invocable_v<Function&, Args&...>) {
                    function(args...);
                } else {
                    function();
                }
            } else if constexpr (std::is_invocable_v<Function, Owner*, Args&...>) {
                (owner->*function)(args...);
            } else {
                (owner->*function)();
            }
        };
        return Insert({Handle(owner), KeyOf(function), std::make_shared<Call>(std::move(call))}, order);
    }

    using EventBase::Remove;

    /// Removes one handler that was added as this method of this owner.
    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        Remove(Find(owner, KeyOf(method)));
    }

    template <class Method>
    bool Contains(const Tracked* owner, Method method) const {
        return Find(owner, KeyOf(method)) != Subscription::None;
    }

    void Raise(Args... args) const {
        if (!_handlers) return;
        const auto handlers = _handlers;
        for (const Handler& handler : *handlers) {
            if (!handler.owner.IsExpired()) (*static_cast<Call*>(handler.function.get()))(args...);
        }
    }

private:
    using Call = std::function<void(Args...)>;
};

}  // namespace engine
