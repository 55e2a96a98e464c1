/*
 * Searches and translates lists of item texts in place, working directly on the caller's vector.
 */
#include "kit/controls/zdItemList.h"

#include <algorithm>

#include "kit/core/zdControl.h"

namespace zdItemList {

int IndexOf(const std::vector<std::string>& items, const std::string& value) {
    const auto found = std::ranges::find(items, value);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// The translation overwrites the item, so a later call looks up the translated text. Items already
// reading the same do not count as changes.
bool Localize(zdControl& control, std::vector<std::string>& items) {
    bool changed = false;
    for (std::string& item : items) {
        std::string localized = control.getLocalizedValue(item);
        if (localized == item) continue;
        item = std::move(localized);
        changed = true;
    }
    return changed;
}

}  // namespace zdItemList
