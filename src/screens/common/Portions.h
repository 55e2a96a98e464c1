// How the screens write an amount of soup or water: in whole cans and bottles and the quarters that the family shares
// them out in, as the ration rows draw them.
#pragma once

#include <string>

/// Whole portions and a quarter, a half or three quarters: 4.75 is "4¾", 0.5 is "½". Rounded to the nearest quarter;
/// nothing below zero.
std::string PortionText(float amount);
