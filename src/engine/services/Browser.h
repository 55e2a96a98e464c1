// Opens addresses in the player's browser, as Service<Browser>().
#pragma once

#include <string>
#include <vector>

namespace engine {

class Browser {
public:
    virtual ~Browser() = default;

    /// Only http and https addresses are opened. For any other, an unset one included, or when the system has no way
    /// to open one, it logs a warning and returns false.
    virtual bool Open(const std::string& address);

private:
    std::vector<int> _launchers;  // processes that have not been seen to end
};

}  // namespace engine
