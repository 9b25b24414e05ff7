/*
 * Checks the bounds of a cell range and the mapping between cells and world positions on a diamond
 * grid. CellToWorld gives the lowest corner of a cell's diamond, so its centre lies half a cell
 * height above that point.
 */
#include "platform/world/tile_grid.h"

#include <gtest/gtest.h>

namespace {

using Platform::CellBounds;
using Platform::TileGrid;
using Platform::Vector2;
using Platform::Vector3;
using Platform::Vector3Int;

TEST(TileGridTest, BoundsAreHalfOpenOnEveryAxis) {
    const CellBounds bounds{{-3, -4, 0}, {3, 2, 1}};
    struct Case {
        Vector3Int Cell;
        bool Inside;
    };
    const Case cases[] = {
        {{-3, -4, 0}, true}, {{2, 1, 0}, true},   {{3, 0, 0}, false},  {{0, 2, 0}, false},
        {{0, 0, 1}, false},  {{-4, 0, 0}, false}, {{0, -5, 0}, false}, {{0, 0, -1}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bounds.Contains(c.Cell), c.Inside) << c.Cell.x << "," << c.Cell.y << "," << c.Cell.z;
}

TEST(TileGridTest, CellCentreMapsBackToItsCell) {
    // Negative cells and a shifted origin are included, so a conversion that rounds toward zero or
    // forgets the origin fails on some of the 36 cells.
    const TileGrid grid({{-3, -4, 0}, {3, 2, 1}}, Vector2(4, 2), Vector3(1, 0.5f, 0));
    for (int x = -3; x < 3; ++x)
        for (int y = -4; y < 2; ++y) {
            const Vector3 origin = grid.CellToWorld({x, y, 0});
            const Vector3 centre = origin + Vector3(0, grid.CellSize().y * 0.5f, 0);
            EXPECT_EQ(grid.WorldToCell(centre), (Vector3Int{x, y, 0})) << x << "," << y;
        }
}

TEST(TileGridTest, DiamondNeighboursSitHalfACellApart) {
    const TileGrid grid({{0, 0, 0}, {4, 4, 1}}, Vector2(4, 2));
    EXPECT_EQ(grid.CellToWorld({0, 0, 0}), Vector3(0, 0, 0));
    // With cells 4 wide and 2 high, a step along x goes half a cell right and up, and a step along
    // y half a cell left and up.
    EXPECT_EQ(grid.CellToWorld({1, 0, 0}), Vector3(2, 1, 0));
    EXPECT_EQ(grid.CellToWorld({0, 1, 0}), Vector3(-2, 1, 0));
}

}  // namespace
