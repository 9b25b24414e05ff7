/*
 * Limits and rounds amounts with plain stateless functions. RoundNearest scales and rounds in
 * float, then relies on ToRoundedInt to return to int within range.
 */
#include "game/common/number_extensions.h"

#include <cmath>
#include <limits>

namespace Architecture::Extensions {

int NumberExtensions::ClampTo(int val, int max) {
    if (val < 0) return 0;
    if (val > max) return max;
    return val;
}

int NumberExtensions::ToRoundedInt(float val) {
    if (std::isnan(val)) return 0;
    // The default rounding mode rounds halves to even.
    const double rounded = std::nearbyint(static_cast<double>(val));
    // Both limits are tested before the cast, since casting an out-of-range double to int is
    // undefined.
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

// Zero and negatives give 1. Halves go to even: 25 becomes 2.5, then 20, while 35 becomes 40.
int NumberExtensions::RoundNearest(int i) {
    if (i < 1) return 1;
    if (i < 10) return i;
    const int unit = i < 100 ? 10 : (i < 1000 ? 100 : 1000);
    const float scaled = static_cast<float>(i) / static_cast<float>(unit);
    const float whole = std::nearbyint(scaled);
    return ToRoundedInt(whole * static_cast<float>(unit));
}

}  // namespace Architecture::Extensions
