/*
 * Compares JsonText with the JSON library's own dump, byte for byte, over values where two writers
 * could easily differ: number limits, float digits, escapes, broken UTF-8 and member order. A last
 * test checks that Append adds to a string without clearing it.
 */
#include "platform/core/json_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using Platform::Json;
using Platform::JsonText;

namespace {

// Indent -1 gives compact text and false leaves non-ASCII characters unescaped. The replace
// handler matters for the invalid UTF-8 cases: with the library's default, strict, dump would
// throw instead of writing a replacement character.
std::string LibraryDump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// The save file's bytes must not depend on which writer made them.
TEST(JsonTextTest, WritesWhatTheLibraryWrites) {
    struct Case {
        const char* Name;
        Json Value;
    };
    // The keys are added against alphabetical order, so a writer that sorted them would put alpha
    // before zeta and fail.
    Json ordered = Json::object();
    ordered["zeta"] = 1;
    ordered["alpha"] = Json::array({true, false, nullptr});
    const Case cases[] = {
        {"null", Json()},
        {"empty object and array", Json{{"o", Json::object()}, {"a", Json::array()}}},
        {"members keep their order", ordered},
        {"integers at their limits",
         Json::array({0, -1, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                      std::numeric_limits<std::uint64_t>::max()})},
        {"floats in their shortest form",
         Json::array({0.0, -0.0, 1.0, 0.1, 0.057500001043081284, 1e300, -2.5e-300, 123456789.125})},
        {"infinities and NaN become null", Json::array({std::numeric_limits<double>::infinity(),
                                                        -std::numeric_limits<double>::infinity(), std::nan("")})},
        {"escapes", Json("quote\" backslash\\ slash/ \b\f\n\r\t bell\x07 unit\x1f del\x7f")},
        {"escapes in keys", Json{{"a\"b\n", 1}}},
        {"text beyond ASCII", Json::array({"caf\xc3\xa9", "\xf0\x9f\xa7\xaa potion", "\xe2\x82\xac"})},
        {"invalid UTF-8 is replaced", Json::array({"bad \xff byte", "cut \xe2\x82", "\xc3"})},
        {"invalid UTF-8 in a key", Json{{"k\xfe", "v"}}},
        {"nesting", Json::parse(R"({"a":[{"b":[[],{}]},{"c":{"d":[1,2,{"e":"f"}]}}]})")},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonText::Dump(c.Value), LibraryDump(c.Value)) << c.Name;
}

TEST(JsonTextTest, AppendsAfterWhatIsThere) {
    std::string out = "prefix:";
    JsonText::Append(out, Json{{"k", "v"}});
    EXPECT_EQ(out, "prefix:{\"k\":\"v\"}");
}

}  // namespace
