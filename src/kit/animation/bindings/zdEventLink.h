// One connection from an event to a method, both given by name. The bindings that listen to events are made of these.
// The method takes the event's arguments or none; a routine that it returns is started on its component.
// A plain `engine::Event<>` that is described as a field serves as a source too, and puts the method first in its list.
#pragma once

#include <string>
#include <string_view>

#include "kit/animation/zdComponentMemberInfo.h"

class zdEventLink {
public:
    /// Why these two cannot be connected; empty when they can. Both must be valid.
    static std::string FindFault(const zdComponentMemberInfo& source, const zdComponentMemberInfo& handler);
    /// The error that reports a fault of these two.
    static std::string DescribeFailure(const zdComponentMemberInfo& source, const zdComponentMemberInfo& handler,
                                       std::string_view fault);

    /// Replaces what it connected before. It logs the reason and returns false when it cannot.
    /// The connection ends by itself with `owner` or with either component.
    bool Connect(const engine::Component& owner, const zdComponentMemberInfo& source,
                 const zdComponentMemberInfo& handler);
    void Disconnect();
    bool IsConnected() const { return _source && _target; }

private:
    engine::Ref<engine::Component> _source;
    engine::Ref<engine::Component> _target;
    engine::EventBase* _event = nullptr;  // lies in the source
    engine::Subscription _subscription = engine::Subscription::None;
};
