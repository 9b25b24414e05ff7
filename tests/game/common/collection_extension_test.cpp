/*
 * Covers the collection helpers: emptiness and index checks, random and weighted picks, shuffling
 * and list edits. Random picks are made predictable by scripting the numbers that Random hands
 * out, and the recorded ranges prove which bounds the helper asked for. Those ranges have an
 * inclusive lower and an exclusive upper end. The two weighted picks differ: GetWeightedRandom
 * rolls against a fixed hundred and can fall back to the first key, while RollWeighted draws over
 * the sum of the positive weights. Helpers also differ in how they treat empty input, some raising
 * an error and some returning a default value.
 */
#include "game/common/collection_extension.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/vocabulary/definition_enums.h"
#include "platform/core/random.h"
#include "platform/persistence/ordered_map.h"

using Architecture::Extensions::CollectionExtension;
using Platform::Random;

namespace {

using Weights = std::vector<std::pair<std::string, int>>;  // enumerates in insertion order

// Random is global, so a script or seed left over from one test would steer the draws of the next;
// hence the reset on both sides.
class CollectionExtensionTest : public ::testing::Test {
protected:
    void SetUp() override { Random::Reset(); }
    void TearDown() override { Random::Reset(); }
};

}  // namespace

TEST_F(CollectionExtensionTest, EmptinessAndIndexTests) {
    const std::vector<int>* absent = nullptr;
    const std::vector<int> empty;
    const std::vector<int> three{1, 2, 3};
    EXPECT_TRUE(CollectionExtension::IsEmpty(absent));
    EXPECT_FALSE(CollectionExtension::IsNotEmpty(absent));
    EXPECT_TRUE(CollectionExtension::IsEmpty(empty));
    EXPECT_FALSE(CollectionExtension::IsEmpty(&three));
    EXPECT_TRUE(CollectionExtension::IsNotEmpty(three));

    struct Case {
        const std::vector<int>* List;
        int Index;
        bool Expected;
    };
    // A null list has no valid index at all. For three elements 0 to 2 are valid, while -1 and the
    // count itself, 3, are not.
    const std::vector<Case> cases = {{absent, 0, false}, {absent, -1, false}, {&empty, 0, false}, {&three, -1, false},
                                     {&three, 0, true},  {&three, 2, true},   {&three, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Index);
        EXPECT_EQ(CollectionExtension::ValidIndex(c.List, c.Index), c.Expected);
    }
}

TEST_F(CollectionExtensionTest, RandomItemDrawsAnIndexBelowTheCount) {
    const std::vector<std::string> list{"a", "b", "c"};
    Random::Script({0, 2, 1});
    EXPECT_EQ(CollectionExtension::RandomItem(list), "a");
    EXPECT_EQ(CollectionExtension::RandomItem(list), "c");
    EXPECT_EQ(CollectionExtension::RandomItem(list), "b");
    EXPECT_EQ(Random::ScriptedRanges(), (std::vector<std::pair<int, int>>{{0, 3}, {0, 3}, {0, 3}}));

    // Uses seeded draws instead of a script: with a single element, any draw within the bounds
    // must give that element.
    Random::Seed(7);
    const std::vector<std::string> one{"only"};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(CollectionExtension::RandomItem(one), "only");
}

TEST_F(CollectionExtensionTest, EmptyListsRaiseListIsEmptyAndStayUnchanged) {
    std::vector<int> empty;
    // Caught by hand because the message is part of the contract, not just the exception type.
    try {
        CollectionExtension::RandomItem(empty);
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "List is Empty");
    }
    EXPECT_THROW(CollectionExtension::RandomItemRemove(empty), std::out_of_range);
    EXPECT_TRUE(empty.empty());
}

// The draw picks a value, and the first element equal to it is removed, not the one at the drawn
// index. For a, b, a and draw 2, the pick is the last a but the one at index 0 goes, leaving b, a;
// draw 0 gives the same result.
TEST_F(CollectionExtensionTest, RandomItemRemoveTakesTheFirstEqualElement) {
    struct Case {
        std::vector<std::string> List;
        int Draw;
        std::string Pick;
        std::vector<std::string> Left;
    };
    const std::vector<Case> cases = {
        {{"a", "b", "a"}, 2, "a", {"b", "a"}},
        {{"a", "b", "a"}, 0, "a", {"b", "a"}},
        {{"a", "b", "a"}, 1, "b", {"a", "a"}},
        {{"x"}, 0, "x", {}},
    };
    // Taken by copy, since the helper changes the list.
    for (auto c : cases) {
        SCOPED_TRACE(c.Draw);
        Random::Script({c.Draw});
        EXPECT_EQ(CollectionExtension::RandomItemRemove(c.List), c.Pick);
        EXPECT_EQ(c.List, c.Left);
    }
}

TEST_F(CollectionExtensionTest, GetRandomElementOfSequences) {
    struct Record {};
    const std::vector<std::shared_ptr<Record>> noRecords;
    // Unlike RandomItem, an empty sequence is no error here: the result is the element type's
    // default, a null pointer or the enum value 0.
    EXPECT_EQ(CollectionExtension::GetRandomElement(noRecords), nullptr);
    const std::vector<Definitions::CreatureRace> noRaces;
    EXPECT_EQ(static_cast<int>(CollectionExtension::GetRandomElement(noRaces)), 0);

    // A filtered view: the draw is over the filtered count, the pick at that filtered position.
    const std::vector<int> numbers{1, 2, 3, 4, 5, 6};
    auto even = numbers | std::views::filter([](int n) { return n % 2 == 0; });
    // The filter leaves 2, 4, 6, so the range is 0 to 3 and draw 2 gives 6. Drawing over the
    // unfiltered six numbers would show up as a range of {0, 6}.
    Random::Script({2});
    EXPECT_EQ(CollectionExtension::GetRandomElement(even), 6);
    EXPECT_EQ(Random::ScriptedRanges(), (std::vector<std::pair<int, int>>{{0, 3}}));
}

// The results follow one rule: keys are visited in order, and a key wins once the roll, less the
// weights before it, is at most its own weight. With A 10 and B 20, roll 11 misses A, leaves 1 and
// gives B; roll 31 leaves 21, misses B too and falls back to the first key. Since roll 0 also goes
// to the first key, weights of 50 and 50 split the hundred rolls 51 to 49.
TEST_F(CollectionExtensionTest, GetWeightedRandomReadsWeightsAsPercents) {
    struct Case {
        const char* Name;
        Weights Map;
        int FromRoll, ToRoll;  // inclusive
        std::string Expected;
    };
    // For the negative rows, A at -10 lifts the roll by 10: roll 20 becomes 30 and still fits B's
    // weight of 30, while roll 21 becomes 31, fits nothing and falls back to A.
    const std::vector<Case> cases = {
        {"half: roll 0 falls to the first", {{"A", 50}, {"B", 50}}, 0, 0, "A"},
        {"half: 1 .. 50 give A", {{"A", 50}, {"B", 50}}, 1, 50, "A"},
        {"half: 51 .. 99 give B", {{"A", 50}, {"B", 50}}, 51, 99, "B"},
        {"zero weight never wins but takes roll 0", {{"A", 0}, {"B", 100}}, 0, 0, "A"},
        {"zero weight never wins", {{"A", 0}, {"B", 100}}, 1, 99, "B"},
        {"short sum falls to the first", {{"A", 10}}, 0, 99, "A"},
        {"rest of a short sum falls to the first", {{"A", 10}, {"B", 20}}, 31, 99, "A"},
        {"second within its share", {{"A", 10}, {"B", 20}}, 11, 30, "B"},
        {"a negative weight raises the roll for later keys", {{"A", -10}, {"B", 30}}, 1, 20, "B"},
        {"roll lifted past the later weight", {{"A", -10}, {"B", 30}}, 21, 99, "A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Tries every roll of the span, both ends included, so a boundary that is off by one is
        // caught.
        for (int roll = c.FromRoll; roll <= c.ToRoll; ++roll) {
            Random::Script({roll});
            ASSERT_EQ(CollectionExtension::GetWeightedRandom(c.Map), c.Expected) << "roll " << roll;
            ASSERT_EQ(Random::ScriptedRanges().back(), (std::pair<int, int>{0, 100}));
        }
    }
    Random::Script({50});
    // An empty map has no first key to fall back to, so the key type's default comes back.
    EXPECT_EQ(CollectionExtension::GetWeightedRandom(Weights{}), "");
}

TEST_F(CollectionExtensionTest, GetWeightedRandomTakesInsertionOrderedMapsAndLargeWeights) {
    constexpr int big = std::numeric_limits<int>::max();
    using Ordered = Platform::OrderedMap<std::string, int>;
    struct Case {
        const char* Name;
        Ordered Map;
        int Roll;
        std::string Expected;
    };
    // The keys are given out of alphabetical order, so a map sorted by key would give the wrong
    // answer for rolls 30 and 70. In the row of huge weights, three negative ones lift the roll to
    // 99 plus three times the int maximum. That still exceeds D's weight, so the pick falls back
    // to A; a roll that wrapped around could have picked another key.
    const std::vector<Case> cases = {
        {"insertion order, not key order", {{"Z", 50}, {"A", 50}}, 30, "Z"},
        {"insertion order, second key", {{"Z", 50}, {"A", 50}}, 70, "A"},
        {"the first key when empty-handed", {{"Z", 0}, {"A", 0}}, 70, "Z"},
        {"huge weights never wrap the roll", {{"A", -big}, {"B", -big}, {"C", -big}, {"D", big}}, 99, "A"},
        {"a huge weight wins", {{"A", 0}, {"B", big}}, 99, "B"},
    };
    for (const auto& c : cases) {
        Random::Script({c.Roll});
        EXPECT_EQ(CollectionExtension::GetWeightedRandom(c.Map), c.Expected) << c.Name;
    }
    EXPECT_EQ(CollectionExtension::GetWeightedRandom(Ordered{}), "");
}

TEST_F(CollectionExtensionTest, RollWeightedReadsWeightsAsCounts) {
    // Only the positive weights count, so the total is 1 + 3 = 4 and draws run from 0 to 3. Draw 0
    // gives A, and 1, 2 and 3 give B. Had N's -2 been added in, the recorded upper bound would be
    // 2.
    const Weights map{{"A", 1}, {"Z", 0}, {"B", 3}, {"N", -2}};
    const std::vector<std::string> expected{"A", "B", "B", "B"};
    for (int draw = 0; draw < 4; ++draw) {
        Random::Script({draw});
        EXPECT_EQ(CollectionExtension::RollWeighted(map), expected[static_cast<std::size_t>(draw)]);
        EXPECT_EQ(Random::ScriptedRanges().back(), (std::pair<int, int>{0, 4}));
    }
    // With no positive weight there is nothing to draw from, which is an error here and not a
    // fallback to the first key.
    EXPECT_THROW(CollectionExtension::RollWeighted(Weights{{"A", 0}}), std::out_of_range);
    EXPECT_THROW(CollectionExtension::RollWeighted(Weights{}), std::out_of_range);
    // Ordered maps work too.
    Random::Script({1});
    EXPECT_EQ(CollectionExtension::RollWeighted(std::map<int, int>{{4, 1}, {9, 1}}), 9);
}

// Each position in turn swaps with one drawn from itself up to the end, and the last position
// draws nothing. For 1, 2, 3, 4 with draws 3, 1, 3 the list becomes 4, 2, 3, 1, then stays as it
// is, then ends as 4, 2, 1, 3. Lists of zero or one element therefore make no draw.
TEST_F(CollectionExtensionTest, ShuffleIsAForwardFisherYates) {
    struct Case {
        std::vector<int> List;
        std::vector<int> Draws;
        std::vector<std::pair<int, int>> Ranges;
        std::vector<int> Expected;
    };
    const std::vector<Case> cases = {
        {{}, {}, {}, {}},
        {{1}, {}, {}, {1}},
        {{1, 2}, {0}, {{0, 2}}, {1, 2}},
        {{1, 2}, {1}, {{0, 2}}, {2, 1}},
        {{1, 2, 3, 4}, {3, 1, 3}, {{0, 4}, {1, 4}, {2, 4}}, {4, 2, 1, 3}},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.List.size());
        Random::Script(c.Draws);
        CollectionExtension::Shuffle(c.List);
        EXPECT_EQ(c.List, c.Expected);
        EXPECT_EQ(Random::ScriptedRanges(), c.Ranges);
    }
}

TEST_F(CollectionExtensionTest, ListEdits) {
    using List = std::vector<std::string>;
    // Each row applies Edit to a copy of Start. Repeated values in the lists show which occurrence
    // an edit picks: inserts and moves act on the first match, and a move without a match changes
    // nothing.
    struct Case {
        const char* Name;
        std::function<void(List&)> Edit;
        List Start, Expected;
    };
    const std::vector<Case> cases = {
        {"AddToFront", [](List& l) { CollectionExtension::AddToFront(l, std::string("n")); }, {"a"}, {"n", "a"}},
        {"AddBeforeOf",
         [](List& l) { CollectionExtension::AddBeforeOf(l, std::string("b"), std::string("n")); },
         {"a", "b", "b"},
         {"a", "n", "b", "b"}},
        {"AddAfterOf first occurrence",
         [](List& l) { CollectionExtension::AddAfterOf(l, std::string("b"), std::string("n")); },
         {"a", "b", "b"},
         {"a", "b", "n", "b"}},
        {"AddAfterOf absent goes first",
         [](List& l) { CollectionExtension::AddAfterOf(l, std::string("z"), std::string("n")); },
         {"a", "b"},
         {"n", "a", "b"}},
        {"MoveFirst",
         [](List& l) { CollectionExtension::MoveFirst(l, [](const std::string& s) { return s == "c"; }); },
         {"a", "b", "c", "c"},
         {"c", "a", "b", "c"}},
        {"MoveFirst no match",
         [](List& l) { CollectionExtension::MoveFirst(l, [](const std::string& s) { return s == "z"; }); },
         {"a", "b"},
         {"a", "b"}},
        {"MoveLast",
         [](List& l) { CollectionExtension::MoveLast(l, [](const std::string& s) { return s == "a"; }); },
         {"a", "b", "a"},
         {"b", "a", "a"}},
        {"MoveLast of the last element",
         [](List& l) { CollectionExtension::MoveLast(l, [](const std::string& s) { return s == "c"; }); },
         {"a", "b", "c"},
         {"a", "b", "c"}},
        {"RemoveAllFrom one per occurrence",
         [](List& l) {
             // Each listed entry removes one occurrence at most, so the second a stays, and c,
             // which is not in the list, is passed over.
             CollectionExtension::RemoveAllFrom(l, List{"a", "c"});
         },
         {"a", "a", "b"},
         {"a", "b"}},
        {"RemoveAllFrom repeated",
         [](List& l) {
             // Naming a twice removes the first two occurrences, which turns a, b, a, a into b, a.
             CollectionExtension::RemoveAllFrom(l, List{"a", "a"});
         },
         {"a", "b", "a", "a"},
         {"b", "a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        List list = c.Start;
        c.Edit(list);
        EXPECT_EQ(list, c.Expected);
    }
}

// An absent anchor is an error here, whereas AddAfterOf puts the new item at the front in the same
// situation.
TEST_F(CollectionExtensionTest, AddBeforeOfAnAbsentItemRaisesAndChangesNothing) {
    std::vector<int> list{1, 2};
    EXPECT_THROW(CollectionExtension::AddBeforeOf(list, 9, 5), std::out_of_range);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
}

TEST_F(CollectionExtensionTest, AddToListCreatesTheListOnFirstUse) {
    std::map<std::string, std::vector<int>> map;
    CollectionExtension::AddToList(map, std::string("a"), 1);
    CollectionExtension::AddToList(map, std::string("b"), 2);
    CollectionExtension::AddToList(map, std::string("a"), 3);
    // The second value for a is appended to its existing list, so values keep the order in which
    // they were added.
    EXPECT_EQ(map, (std::map<std::string, std::vector<int>>{{"a", {1, 3}}, {"b", {2}}}));
}
