/*
 * Turns an amount into a count of quarters and writes that as a whole number and a fraction sign.
 */
#include "screens/common/Portions.h"

#include <algorithm>
#include <array>

#include "engine/core/Math.h"

namespace {

constexpr int QUARTERS = 4;
constexpr std::array<const char*, QUARTERS> FRACTIONS{"", "\u00BC", "\u00BD", "\u00BE"};

}  // namespace

std::string PortionText(float amount) {
    // 4.75 gives 19 quarters, so whole is 4 and the index 3. The clamp also keeps that index from
    // going negative.
    const int quarters = std::max(0, engine::RoundToInt(amount * QUARTERS));
    const int whole = quarters / QUARTERS;
    const char* fraction = FRACTIONS[quarters % QUARTERS];
    if (whole == 0 && *fraction) return fraction;
    return std::to_string(whole) + fraction;
}
