/*
 * Checks a layer that maps grid cells to values and keeps its entries in a definite order. Most
 * tests fill a layer with TryAdd(), change it with Swap() or Erase(), and compare the whole
 * content as text. Look-ups by cell must agree with that content after entries have left or moved.
 */
#include "game/world/grid_layer.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using World::GridCell;
using World::GridLayer;

// Writes the entries in the order Entries() yields them, so a comparison covers the order as well
// as the content.
std::string Dump(const GridLayer<std::string>& layer) {
    std::string out;
    for (const auto& [cell, value] : layer.Entries()) out += cell.ToString() + "=" + value + ";";
    return out;
}

TEST(GridLayerTest, OccupiedCellKeepsItsValue) {
    GridLayer<std::string> layer;
    EXPECT_TRUE(layer.TryAdd({0, 0, 0}, "old"));
    EXPECT_FALSE(layer.TryAdd({0, 0, 0}, "new"));
    EXPECT_EQ(Dump(layer), "(0, 0, 0)=old;");
}

TEST(GridLayerTest, SwapsBetweenOccupiedAndFreeCells) {
    struct Case {
        const char* Name;
        GridCell From, To;
        bool Result;
        std::string After;
    };
    const GridCell a{0, 0, 0}, b{1, 0, 0}, free{2, 0, 0};
    // Moving into a free cell puts the entry at the end of the order, while a trade keeps both
    // cells in place and exchanges their values. A free source returns false, but a cell swapped
    // with itself returns true.
    const Case cases[] = {
        {"into a free cell the source entry goes", a, free, true, "(1, 0, 0)=B;(2, 0, 0)=A;"},
        {"between occupied cells the values trade places", a, b, true, "(0, 0, 0)=B;(1, 0, 0)=A;"},
        {"from a free cell nothing changes", free, a, false, "(0, 0, 0)=A;(1, 0, 0)=B;"},
        {"onto itself nothing changes", a, a, true, "(0, 0, 0)=A;(1, 0, 0)=B;"},
    };
    for (const auto& c : cases) {
        GridLayer<std::string> layer;
        layer.TryAdd(a, "A");
        layer.TryAdd(b, "B");
        EXPECT_EQ(layer.Swap(c.From, c.To), c.Result) << c.Name;
        EXPECT_EQ(Dump(layer), c.After) << c.Name;
    }
}

TEST(GridLayerTest, CellLeftByAMoveTakesANewValue) {
    GridLayer<std::string> layer;
    layer.TryAdd({0, 0, 0}, "first");
    layer.Swap({0, 0, 0}, {1, 0, 0});
    EXPECT_TRUE(layer.TryAdd({0, 0, 0}, "second"));
    EXPECT_EQ(Dump(layer), "(1, 0, 0)=first;(0, 0, 0)=second;");
}

TEST(GridLayerTest, EraseOnAFreeCellIsRefused) {
    GridLayer<std::string> layer;
    layer.TryAdd({0, 0, 0}, "A");
    EXPECT_FALSE(layer.Erase({0, 1, 0}));
    EXPECT_TRUE(layer.Erase({0, 0, 0}));
    EXPECT_EQ(layer.Count(), 0u);
}

}  // namespace

namespace {

TEST(GridLayerTest, LookUpsFollowEntriesAfterEarlierOnesLeave) {
    GridLayer<std::string> layer;
    for (int x = 0; x < 5; ++x) layer.TryAdd({x, 0, 0}, std::to_string(x));
    // Removing cell 1 and moving cell 0 to the end both shift the entries for 2, 3 and 4 forward.
    // A look-up still relying on their old places would return a neighbour's value or nothing.
    layer.Erase({1, 0, 0});
    layer.Swap({0, 0, 0}, {9, 0, 0});
    EXPECT_EQ(Dump(layer), "(2, 0, 0)=2;(3, 0, 0)=3;(4, 0, 0)=4;(9, 0, 0)=0;");
    for (int x : {2, 3, 4}) ASSERT_NE(layer.Find({x, 0, 0}), nullptr) << x;
    EXPECT_EQ(*layer.Find({4, 0, 0}), "4");
    EXPECT_EQ(*layer.Find({9, 0, 0}), "0");
    EXPECT_EQ(layer.Find({0, 0, 0}), nullptr);
    EXPECT_EQ(layer.Find({1, 0, 0}), nullptr);
}

}  // namespace
