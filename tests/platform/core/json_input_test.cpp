/*
 * Checks the depth-limited JSON parser and the object type it fills. Parse reports refusal through
 * an empty result and an error text, while ParseOrThrow throws. The second test checks that
 * objects keep their insertion order and values while they grow, lose a member and are written out
 * and read back.
 */
#include "platform/core/json_input.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

using Platform::Json;
using Platform::JsonInput;

namespace {

// The depth is the number of opening brackets, so a depth of 2 gives [[]].
std::string Nested(int depth, char open = '[', char close = ']') {
    return std::string(static_cast<std::size_t>(depth), open) + std::string(static_cast<std::size_t>(depth), close);
}

// Only the objects count as levels: a depth of 2 gives {"a":{"a":1}}, and the inner 1 adds none.
std::string NestedObjects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"a\":";
    text += "1";
    text += std::string(static_cast<std::size_t>(depth), '}');
    return text;
}

TEST(JsonInputTest, RefusesNestingPastTheLimitWithoutRecursing) {
    struct Case {
        const char* Name;
        std::string Text;
        bool Accepted;
    };
    // The limit itself is accepted and one more level is not. In the case with brackets inside a
    // text, the escaped quote doesn't end the text, so a depth count that misread it would go
    // wrong.
    const Case cases[] = {
        {"arrays at the limit", Nested(JsonInput::MAX_DEPTH), true},
        {"arrays one past the limit", Nested(JsonInput::MAX_DEPTH + 1), false},
        {"objects at the limit", NestedObjects(JsonInput::MAX_DEPTH), true},
        {"objects one past the limit", NestedObjects(JsonInput::MAX_DEPTH + 1), false},
        // Deep enough to overflow the stack of any recursive reader, copy or dump.
        {"hostile depth", Nested(200000), false},
        {"brackets inside texts do not count", "{\"k\":\"" + std::string(1000, '[') + "\\\"]\"}", true},
        {"not JSON", "{\"k\":", false},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto parsed = JsonInput::Parse(c.Text, &error);
        EXPECT_EQ(parsed.has_value(), c.Accepted) << c.Name;
        if (!c.Accepted) {
            EXPECT_FALSE(error.empty()) << c.Name;
        }
    }
    // A depth of 100 must already be past the limit, so raising MAX_DEPTH to 100 or more breaks
    // this check.
    EXPECT_THROW(JsonInput::ParseOrThrow(Nested(100)), std::invalid_argument);
}

TEST(JsonInputTest, ObjectsKeepInsertionOrderAndMoveTheirMembersWhenGrowing) {
    // Members move rather than deep-copy when the member list grows.
    static_assert(std::is_nothrow_move_constructible_v<Json::object_t::value_type>);
    Json object = Json::object();
    // Keys go in from k39 down to k0, an order that sorting by name would change, and 40 members
    // make the list grow several times.
    for (int i = 0; i < 40; ++i) object["k" + std::to_string(39 - i)] = Json::array({i, Json::object({{"x", i}})});
    int expected = 39;
    for (const auto& [key, value] : object.items()) {
        EXPECT_EQ(key, "k" + std::to_string(expected));
        --expected;
    }
    object.erase("k20");
    EXPECT_EQ(object.size(), 39u);
    EXPECT_FALSE(object.contains("k20"));
    // k0 was added last, with i = 39, so erasing k20 from the middle must leave it with its own
    // value.
    EXPECT_EQ(object["k0"][1]["x"], 39);
    EXPECT_EQ(Json::parse(object.dump()), object);
}

}  // namespace
