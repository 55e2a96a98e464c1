// Writes down which of the named events the control on its object raises, as "Object.Event", in one log for the world.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Service.h"
#include "kit/core/zdControl.h"

class EventLog : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<EventLog>& type) { type.Field("events", &EventLog::events); }

    /// What has been written since the last call.
    static std::vector<std::string> Take() { return std::exchange(engine::Service<Lines>().lines, {}); }

    void OnCreated() override {
        const engine::Instance control = engine::InstanceOf(*GetObject().Find<zdControl>());
        for (const std::string& event : events) {
            const engine::Member* member = control.type->FindMember(event);
            if (!member) throw std::runtime_error("There is no event " + event);
            member->Subscribe(control, this, [line = GetObject().Name() + "." + event](engine::Arguments) {
                engine::Service<Lines>().lines.push_back(line);
            });
        }
    }

    std::vector<std::string> events;

private:
    struct Lines {
        std::vector<std::string> lines;
    };
};
