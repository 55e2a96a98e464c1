/*
 * Issues numbered tickets and accepts the latest one for a single launch. Both calls do their work
 * at once, and the step that they return counts as done when the frame number has moved on.
 */
#include "engine/services/ReviewFlow.h"

#include "engine/core/Clock.h"
#include "engine/core/Service.h"
#include "engine/net/NetworkSettings.h"
#include "engine/services/Browser.h"

namespace engine {

bool ReviewStep::IsDone() const {
    return Clock::FrameNumber() > beganInFrame;
}

ReviewStep ReviewFlow::Request() {
    _validTicket = ReviewTicket{++_ticketsIssued};
    return {.beganInFrame = Clock::FrameNumber(), .ticket = *_validTicket};
}

ReviewStep ReviewFlow::Launch(ReviewTicket ticket) {
    if (ticket != _validTicket) return {Clock::FrameNumber(), ReviewError::InvalidTicket};
    // Spent before the browser is tried, so a launch that fails needs a new request.
    _validTicket.reset();

    const std::string& page = Service<NetworkSettings>().storePage;
    if (!page.empty() && !Service<Browser>().Open(page)) return {Clock::FrameNumber(), ReviewError::StoreNotOpened};
    return {Clock::FrameNumber(), ReviewError::NoError};
}

}  // namespace engine
