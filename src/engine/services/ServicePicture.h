// A picture that the maker registers with the games service, such as an achievement's badge, for its own screens.
#pragma once

#include <memory>
#include <string>

namespace engine {

class SpriteSheet;

struct ServicePicture {
    std::shared_ptr<SpriteSheet> sheet;  // none for no picture
    std::string name;
};

}  // namespace engine
