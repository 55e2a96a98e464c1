// Where failures that the game has survived are reported. A component of the screens implements it.
#pragma once

#include <string_view>

class IErrorReporter {
public:
    /// Tells the reporter in the scene, if there is one.
    static void Report(std::string_view condition, std::string_view stackTrace);

    virtual void SendRaport(std::string_view condition, std::string_view stackTrace) = 0;

protected:
    ~IErrorReporter() = default;
};
