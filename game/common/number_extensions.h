#pragma once

namespace Architecture::Extensions {

// Clamping and rounding of amounts.
class NumberExtensions {
public:
    // 0 for a negative value, `max` above it, else the value.
    static int ClampTo(int val, int max);
    // Nearest integer, halves to the even neighbour; saturates outside the 32-bit range, NaN gives 0.
    static int ToRoundedInt(float val);
    // A round figure for reward amounts: one significant digit for 10 to 999, thousands from 1000 up.
    static int RoundNearest(int i);
};

}  // namespace Architecture::Extensions
