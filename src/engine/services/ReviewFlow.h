// The store's "rate this game" dialog: request it, then launch it with the ticket that the request gave.
// A store may choose to show nothing, and that is no error. The desktop opens the store page of the NetworkSettings
// when there is one, and otherwise shows nothing.
//
//     const ReviewStep request = flow.Request();
//     while (!request.IsDone()) co_await NextFrame();
#pragma once

#include <optional>

#include "engine/core/EnumNames.h"

namespace engine {

enum class ReviewError { NoError, InvalidTicket, StoreNotOpened };

inline EnumNames NamesOf(ReviewError) {
    return {"NoError", "InvalidTicket", "StoreNotOpened"};
}

/// Good for one launch.
enum class ReviewTicket : int {};

struct ReviewStep {
    /// From the frame after the one in which it began.
    bool IsDone() const;

    int beganInFrame = 0;
    ReviewError error = ReviewError::NoError;
    ReviewTicket ticket{};  // of a request that ended without error
};

class ReviewFlow {
public:
    ReviewStep Request();
    ReviewStep Launch(ReviewTicket ticket);

private:
    int _ticketsIssued = 0;
    std::optional<ReviewTicket> _validTicket;
};

}  // namespace engine
