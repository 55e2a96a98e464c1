#include "engine/core/Event.h"

#include <algorithm>

namespace engine {

bool EventBase::HasHandlers() const {
    return _handlers && std::ranges::any_of(*_handlers, [](const Handler& each) { return !each.owner.IsExpired(); });
}

void EventBase::Remove(Subscription subscription) {
    if (!_handlers || subscription == Subscription::None) return;
    auto handlers = CopyOfLiving();
    std::erase_if(*handlers, [&](const Handler& each) { return each.subscription == subscription; });
    _handlers = std::move(handlers);
}

void EventBase::RemoveAll(const Tracked* owner) {
    if (!_handlers) return;
    auto handlers = CopyOfLiving();
    std::erase_if(*handlers, [&](const Handler& each) { return each.owner.Target() == owner; });
    _handlers = std::move(handlers);
}

Subscription EventBase::Insert(Handler handler, HandlerOrder order) {
    static std::uint64_t subscriptionCount = 0;
    const auto subscription = handler.subscription = Subscription{++subscriptionCount};

    auto handlers = CopyOfLiving();
    handlers->insert(order == HandlerOrder::First ? handlers->begin() : handlers->end(), std::move(handler));
    _handlers = std::move(handlers);
    return subscription;
}

Subscription EventBase::Find(const Tracked* owner, const MethodKey& method) const {
    if (!_handlers) return Subscription::None;
    const auto found = std::find_if(_handlers->rbegin(), _handlers->rend(), [&](const Handler& each) {
        return each.owner.Target() == owner && each.method == method;
    });
    return found == _handlers->rend() ? Subscription::None : found->subscription;
}

std::shared_ptr<std::vector<EventBase::Handler>> EventBase::CopyOfLiving() const {
    auto copy = std::make_shared<std::vector<Handler>>();
    if (_handlers) *copy = *_handlers;
    std::erase_if(*copy, [](const Handler& each) { return each.owner.IsExpired(); });
    return copy;
}

}  // namespace engine
