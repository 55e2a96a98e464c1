// What a player would frown at in the texts of one screen, from where and how each is drawn.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "tools/drive/Driver.h"

/// One line for each fault: a text that does not fit its box, is cut off, runs off the screen, lies over another text
/// or under a control that can be tapped, runs onto the frame of the card that it is printed on, or a column with more
/// or fewer lines than the column beside it. `screen` is the window's size in pixels; `framed` the insides of the
/// framed cards, within their borders.
std::vector<std::string> DrawnTextFaults(const std::vector<Driver::Text>& texts,
                                         const std::vector<Driver::Target>& controls, engine::Vec2 screen,
                                         const std::vector<Driver::Target>& framed = {});
