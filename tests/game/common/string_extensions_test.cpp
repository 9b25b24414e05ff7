/*
 * Checks the text forms of amounts, time spans and words. Most tests are tables of input and
 * expected text; the span test also compares two functions with each other, since KiloFormatSpan
 * must agree with ToKiloFormatString on where the text changes. Durations are held in
 * milliseconds, and coarser chrono units convert to them without loss.
 */
#include "game/common/string_extensions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using Architecture::Extensions::StringExtensions;
using namespace std::chrono;

TEST(StringExtensionsTest, ToKiloFormatString) {
    struct Case {
        std::int64_t Num;
        const char* Expected;
    };
    // Amounts below 10000, negatives included, are written out with commas. From 10000 there are
    // two decimals of k, from 100000 one, from 1000000 two of M and from 100000000 one, with
    // trailing zeros dropped. The tier is chosen before rounding: 999999 is still in k and rounds
    // to 1000k, not 1M.
    const std::vector<Case> cases = {
        {0, "0"},
        {999, "999"},
        {1500, "1,500"},
        {9999, "9,999"},
        {-5, "-5"},
        {-1500000, "-1,500,000"},
        {-2147483648LL, "-2,147,483,648"},
        {10000, "10k"},
        {10100, "10.1k"},
        {12345, "12.35k"},
        // Ties of the decimal digits round away from zero, whatever the binary neighbour is.
        {10125, "10.13k"},
        {10005, "10.01k"},
        {99994, "99.99k"},
        {99995, "100k"},
        {99999, "100k"},
        {100000, "100k"},
        {100250, "100.3k"},
        {150000, "150k"},
        {999949, "999.9k"},
        {999999, "1000k"},
        {1000000, "1M"},
        {1005000, "1.01M"},
        {1125000, "1.13M"},
        {2500000, "2.5M"},
        {99999999, "100M"},
        {100000000, "100M"},
        {123456789, "123.5M"},
        {2147483647, "2147.5M"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Num);
        EXPECT_EQ(StringExtensions::ToKiloFormatString(c.Num), c.Expected);
    }
}

TEST(StringExtensionsTest, KiloFormatSpanHoldsOnlyAmountsOfTheSameTextAndTheStepsOnEitherSide) {
    using Format = StringExtensions;
    std::vector<std::int64_t> amounts = {-2147483648LL, -1, 0, 9999, 2147483647, 999999999999, 1000000000000};
    // Each tier's edges and a run across several of its steps.
    for (const std::int64_t edge : {10000LL, 100000LL, 1000000LL, 100000000LL})
        for (std::int64_t d = -1; d <= 1; ++d) amounts.push_back(edge + d);
    for (std::int64_t num = 12300; num < 12400; ++num) amounts.push_back(num);
    // The stride is no multiple of a rounding step, so the samples fall at varying places within
    // the steps.
    for (std::int64_t num = 3; num < 2147483647; num += 999983) amounts.push_back(num);
    for (const std::int64_t num : amounts) {
        SCOPED_TRACE(num);
        const auto [first, last] = Format::KiloFormatSpan(num);
        ASSERT_LE(first, num);
        ASSERT_GE(last, num);
        const std::string text = Format::ToKiloFormatString(num);
        // The shown value only grows with the amount, so equal ends mean an equal span.
        EXPECT_EQ(Format::ToKiloFormatString(first), text);
        EXPECT_EQ(Format::ToKiloFormatString(last), text);
    }
    // 12345 shows as 12.35k, as does everything up to 12354, while 12355 rounds to 12.36k. A span
    // also stops at a tier's edge: 99999 and 100000 both read 100k but lie in different spans.
    const struct {
        std::int64_t Num, First, Last;
    } spans[] = {{-7, -7, -7},
                 {9999, 9999, 9999},
                 {12345, 12345, 12354},
                 {99999, 99995, 99999},
                 {100000, 100000, 100049},
                 {2504999, 2495000, 2504999},
                 {2147483647, 2147450000, 2147549999},
                 {1000000000000, 1000000000000, 1000000000000}};
    for (const auto& c : spans) EXPECT_EQ(Format::KiloFormatSpan(c.Num), std::make_pair(c.First, c.Last)) << c.Num;
}

TEST(StringExtensionsTest, ToReadableString) {
    struct Case {
        milliseconds Span;
        const char* Expected;
    };
    // Parts that are zero are left out, unless all are, which gives 0 seconds. Fractions of a
    // second are cut off, so 999ms also counts as none.
    const std::vector<Case> cases = {
        {0ms, "0 seconds"},
        {999ms, "0 seconds"},
        {1s, "1 second"},
        {59s, "59 seconds"},
        {61s, "1 minute, 1 second"},
        {2h, "2 hours"},
        {days(1) + minutes(5), "1 day, 5 minutes"},
        {days(2) + hours(1) + minutes(1) + seconds(1), "2 days, 1 hour, 1 minute, 1 second"},
        {days(3) + seconds(2), "3 days, 2 seconds"},
        {hours(25), "1 day, 1 hour"},
        {-seconds(61), "-1 minutes, -1 seconds"},  // only exactly 1 is singular
        {-hours(2), "-2 hours"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Expected);
        EXPECT_EQ(StringExtensions::ToReadableString(c.Span), c.Expected);
    }
}

TEST(StringExtensionsTest, ToReadableAgeStringCountsWholeDaysInYears) {
    struct Case {
        milliseconds Span;
        const char* Expected;
    };
    // A year is 365.25 days: 7123 / 365.25 is 19.5017 and rounds to 20, while 7122 gives 19.4990
    // and so 19.
    const std::vector<Case> cases = {
        {0ms, "0"},
        {days(182), "0"},  // 0.498 years
        {days(183), "1"},  // 0.501 rounds up
        {days(365) + hours(23), "1"},
        {days(3652), "10"},  // 9.9986
        {days(7123), "20"},  // 19.5017
        {days(7122), "19"},  // 19.4990
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Span.count());
        EXPECT_EQ(StringExtensions::ToReadableAgeString(c.Span), c.Expected);
    }
}

TEST(StringExtensionsTest, FirstCharToUpper) {
    struct Case {
        const char* Input;
        const char* Expected;
    };
    // Unlike Helper::FirstCharacterUpper, this also lowers the letters after the first. Just ASCII
    // letters change; a leading digit stays and the rest is still lowered.
    const std::vector<Case> cases = {
        {"", ""},           {"a", "A"},
        {"hELLO", "Hello"}, {"WORLD", "World"},
        {"1abc", "1abc"},   {"\xc3\xa9T\xc3\x89", "\xc3\xa9t\xc3\x89"},  // multi-byte letters stay intact
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Input);
        EXPECT_EQ(StringExtensions::FirstCharToUpper(c.Input), c.Expected);
    }
}
