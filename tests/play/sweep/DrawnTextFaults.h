// What a player would frown at in the texts of one screen, from where and how each is drawn.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "tools/drive/Driver.h"

/// One line for each fault: a text that does not fit its box, is cut off, runs off the screen, lies over another text
/// or under a control that can be tapped or comes within a finger's slip of one, runs onto the frame of the card that
/// it is printed on, or a column with more or fewer lines than the column beside it. `screen` is the window's size in
/// pixels; `framed` the insides of the framed cards, within their borders.
std::vector<std::string> DrawnTextFaults(const std::vector<Driver::Text>& texts,
                                         const std::vector<Driver::Target>& controls, engine::Vec2 screen,
                                         const std::vector<Driver::Target>& framed = {});

/// One line for each text that lies under a control of another screen that stands over it, such as a button in a
/// corner above a tip that a tap brings up over the room. Other texts of a screen under another are left alone, as
/// those of the house under the pause menu's card, which hides them as it means to.
std::vector<std::string> TextsUnderControlsOfAnotherScreen(const std::vector<Driver::Text>& texts,
                                                           const std::vector<Driver::Target>& controls,
                                                           engine::Vec2 screen);

/// One line for each control that a finger could miss: shorter on a side than 96 units of the 1920 x 1080 that the
/// screens are drawn for, at the window's scale.
std::vector<std::string> ControlsTooSmallToTap(const std::vector<Driver::Target>& controls, engine::Vec2 screen);

/// One line for each picture that lies on a control that can be tapped or comes within a finger's slip of one, as a
/// thing about the garden beside a button.
std::vector<std::string> PicturesAgainstControls(const std::vector<Driver::Target>& pictures,
                                                 const std::vector<Driver::Target>& controls, engine::Vec2 screen);

/// The area that two boxes share, none when they lie apart.
float SharedArea(const engine::Rect& a, const engine::Rect& b);

/// Within the screen, give or take the pixels that rounding and a glyph's overhang may add.
bool IsOnScreen(const engine::Rect& rect, engine::Vec2 screen);
