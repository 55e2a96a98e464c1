/*
 * Edits the handler list by copy-on-write: each change goes through Writable, which leaves alone a
 * list that a running Raise still holds. Handlers of vanished owners stay in the list until the
 * next change clears them out.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace engine {

bool EventBase::HasHandlers() const {
    return _handlers && std::ranges::any_of(*_handlers, [](const Handler& each) { return !each.owner.IsExpired(); });
}

void EventBase::Remove(Subscription subscription) {
    if (!_handlers || subscription == Subscription::None) return;
    std::erase_if(Writable(), [&](const Handler& each) { return each.subscription == subscription; });
}

void EventBase::RemoveAll(const Tracked* owner) {
    if (!_handlers) return;
    std::erase_if(Writable(), [&](const Handler& each) { return each.owner.Target() == owner; });
}

Subscription EventBase::Insert(Handler handler, HandlerOrder order) {
    // One count serves all events, so a subscription of one matches nothing in another. It starts
    // at 1 because 0 is None.
    static std::uint64_t subscriptionCount = 0;
    const auto subscription = handler.subscription = Subscription{++subscriptionCount};

    std::vector<Handler>& handlers = Writable();
    // Among handlers added as First, the latest runs first.
    handlers.insert(order == HandlerOrder::First ? handlers.begin() : handlers.end(), std::move(handler));
    return subscription;
}

Subscription EventBase::Find(const Tracked* owner, const MethodKey& method) const {
    if (!_handlers) return Subscription::None;
    const auto found = std::find_if(_handlers->rbegin(), _handlers->rend(), [&](const Handler& each) {
        return each.owner.Target() == owner && each.method == method;
    });
    return found == _handlers->rend() ? Subscription::None : found->subscription;
}

std::vector<EventBase::Handler>& EventBase::Writable() {
    // A use count above 1 means that somebody else holds this list; erasing in place would
    // invalidate the iterators of a raise.
    if (!_handlers || _handlers.use_count() > 1) {
        auto copy = std::make_shared<std::vector<Handler>>();
        if (_handlers) *copy = *_handlers;
        _handlers = std::move(copy);
    }
    std::erase_if(*_handlers, [](const Handler& each) { return each.owner.IsExpired(); });
    return *_handlers;
}

}  // namespace engine
