/*
 * Checks that floats print with at most seven significant digits, which hides rounding noise such
 * as that in 0.1 * 3, and that negative zero loses its sign.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/definitions/number_text.h"

// Seven whole digits still print in full, while 12345678 has eight and becomes 1.234568E+07,
// rounded in the last place.
TEST(NumberTextTest, DefaultTextOfSinglePrecisionNumbers) {
    struct Case {
        float Value;
        std::string Text;
    };
    const std::vector<Case> cases = {
        {2.0f, "2"},
        {7.5f, "7.5"},
        {5.0f + 1.21f - 1.1f, "5.11"},
        {0.3f, "0.3"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {-2.5f, "-2.5"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {0.1f * 3.0f, "0.3"},
        {100.25f, "100.25"},
    };
    for (const auto& c : cases) EXPECT_EQ(Definitions::ToDefaultText(c.Value), c.Text) << c.Value;
}
