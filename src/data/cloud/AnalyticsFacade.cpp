/*
 * Records analytics events; a std::exception thrown on the way ends in the log and not at the
 * caller.
 */
#include "data/cloud/AnalyticsFacade.h"

#include "engine/core/Log.h"
#include "engine/services/Analytics.h"

void AnalyticsFacade::CustomEvent(std::string_view customEventName, const EventData& eventData) {
    try {
        engine::Analytics::Record(customEventName, eventData);
    } catch (const std::exception& error) {
        engine::Log::Message("{}", error.what());
    }
}
