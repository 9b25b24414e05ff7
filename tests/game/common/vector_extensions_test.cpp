/*
 * Checks the vector helpers with tables of inputs and expected results. The helpers are pure
 * functions of their arguments, so the tests need no fixture and the rows do not depend on each
 * other.
 */
#include "game/common/vector_extensions.h"

#include <gtest/gtest.h>

#include <vector>

using Architecture::Extensions::VectorExtensions;
using Platform::Vector2;
using Platform::Vector3;

TEST(VectorExtensionsTest, ComponentReplacementsAndAdditions) {
    const Vector3 v{1, 2, 3};
    const Vector2 w{4, 5};
    // The number in a row's name is the size of the input vector. Two-component inputs are
    // compared as three-component ones, so their z must be 0 unless WithZ sets it.
    struct Case {
        const char* Name;
        Vector3 Got, Expected;
    };
    const std::vector<Case> cases = {
        {"XY", VectorExtensions::XY(v), {1, 2, 0}},
        {"WithX 3", VectorExtensions::WithX(v, 9), {9, 2, 3}},
        {"WithY 3", VectorExtensions::WithY(v, 9), {1, 9, 3}},
        {"WithZ 3", VectorExtensions::WithZ(v, 9), {1, 2, 9}},
        {"WithX 2", VectorExtensions::WithX(w, 9), {9, 5, 0}},
        {"WithY 2", VectorExtensions::WithY(w, 9), {4, 9, 0}},
        {"WithZ 2", VectorExtensions::WithZ(w, 9), {4, 5, 9}},
        {"WithAddX 3", VectorExtensions::WithAddX(v, 1), {2, 2, 3}},
        {"WithAddY 3", VectorExtensions::WithAddY(v, 1), {1, 3, 3}},
        {"WithAddZ 3", VectorExtensions::WithAddZ(v, 1), {1, 2, 4}},
        {"WithAddX 2", VectorExtensions::WithAddX(w, -1), {3, 5, 0}},
        {"WithAddY 2", VectorExtensions::WithAddY(w, -1), {4, 4, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Got, c.Expected);
    }
}

// Distances are measured from (1, 0, 0) in all three dimensions. In the tie row each candidate is
// 2 away and the earliest wins, so the search must replace its best only for a strictly smaller
// distance. In the z row the first point is 5 away through z alone and loses to one at distance 1.
TEST(VectorExtensionsTest, GetClosest) {
    struct Case {
        const char* Name;
        std::vector<Vector3> Others;
        Vector3 Expected;
    };
    const std::vector<Case> cases = {
        {"empty gives zero", {}, {0, 0, 0}},
        {"single", {{5, 5, 5}}, {5, 5, 5}},
        {"nearest", {{10, 0, 0}, {2, 1, 0}, {-3, 0, 0}}, {2, 1, 0}},
        {"tie goes to the first", {{1, 2, 0}, {3, 0, 0}, {1, -2, 0}}, {1, 2, 0}},
        {"z counts", {{1, 0, 5}, {1, 1, 0}}, {1, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(VectorExtensions::GetClosest({1, 0, 0}, c.Others), c.Expected);
    }
}

TEST(VectorExtensionsTest, NearestPoints) {
    struct Case {
        const char* Name;
        Vector3 Got, Expected;
    };
    // The point is projected by its dot product with the direction, and a trailing true skips
    // normalising. Axis (0, 10, 0) becomes (0, 1, 0) and gives y 4. Axis (0, 2, 0) taken as given
    // has dot product 8, and 8 times 2 gives 16. For the line, the offset from (1, 1, 0) is (4, 2,
    // 0): the unit direction gives x 1 + 4 = 5, while (2, 0, 0) as given yields 1 + 8 x 2 = 17. A
    // direction of nearly no length counts as zero, which leaves the origin or the line's own
    // point.
    const std::vector<Case> cases = {
        {"axis normalised for the caller", VectorExtensions::NearestPointOnAxis({0, 10, 0}, {3, 4, 5}), {0, 4, 0}},
        {"axis taken as given", VectorExtensions::NearestPointOnAxis({0, 2, 0}, {3, 4, 5}, true), {0, 16, 0}},
        {"tiny axis is zero", VectorExtensions::NearestPointOnAxis({0, 0.000001f, 0}, {3, 4, 5}), {0, 0, 0}},
        {"line through a point", VectorExtensions::NearestPointOnLine({2, 0, 0}, {5, 3, 0}, {1, 1, 0}), {5, 1, 0}},
        {"line direction as given",
         VectorExtensions::NearestPointOnLine({2, 0, 0}, {5, 3, 0}, {1, 1, 0}, true),
         {17, 1, 0}},
        {"degenerate line is its point",
         VectorExtensions::NearestPointOnLine({0, 0, 0}, {5, 3, 0}, {1, 1, 0}),
         {1, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_FLOAT_EQ(c.Got.x, c.Expected.x);
        EXPECT_FLOAT_EQ(c.Got.y, c.Expected.y);
        EXPECT_FLOAT_EQ(c.Got.z, c.Expected.z);
    }
}
