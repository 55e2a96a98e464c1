// The game's one way to usage analytics. Whatever goes wrong there is logged and goes no further.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

class AnalyticsFacade {
public:
    using EventData = std::map<std::string, std::variant<int, float>>;

    static void CustomEvent(std::string_view customEventName, const EventData& eventData);
};
