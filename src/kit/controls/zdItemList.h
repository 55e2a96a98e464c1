// What the dropdown and the list box both do with their lists of item texts.
#pragma once

#include <string>
#include <vector>

class zdControl;

namespace zdItemList {

/// The place of the first item that reads `value`, or -1.
int IndexOf(const std::vector<std::string>& items, const std::string& value);
/// Puts each item into the control's language. Returns whether any item changed.
bool Localize(zdControl& control, std::vector<std::string>& items);

}  // namespace zdItemList
