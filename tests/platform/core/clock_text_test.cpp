/*
 * Checks the text form of UTC times in both directions: the reader is strict about shape and
 * range, and what the writer produces reads back to the millisecond, directly and through JSON.
 */
#include "platform/core/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/core/json.h"
#include "platform/persistence/utc_time_json.h"

using namespace Platform;

namespace {

TEST(ClockTextTest, TheReaderRefusesWhatIsNotAPlainUtcTime) {
    // Most are one slip away from a valid time. The signs matter because common number readers
    // accept "-1" or "+2026" where only digits belong; second 60, hour 24 and 30 February have the
    // right shape but no such time.
    const std::vector<std::string> refused = {
        "2026-03-01T12:00:60Z",  "2026-03-01T12:00:60.000Z", "2026-03-01T-1:00:00Z",      "2026--3-01T12:00:00Z",
        "2026-03-01T12:-5:00Z",  "-026-03-01T12:00:00Z",     "2026-03-01T12:00:00",       "2026-03-01T12:00:00Z ",
        " 2026-03-01T12:00:00Z", "2026-02-30T00:00:00Z",     "2026-03-01T24:00:00Z",      "2026-03-01T12:00:00.Z",
        "2026-3-1T12:00:00Z",    "+2026-03-01T12:00:00Z",    "10000-01-01T00:00:00.000Z",
    };
    for (const auto& text : refused) {
        UtcTime out{};
        EXPECT_FALSE(Clock::TryParseIso8601(text, out)) << text;
    }
    UtcTime out{};
    ASSERT_TRUE(Clock::TryParseIso8601("2026-03-01T12:00:59.5Z", out));
    // The fraction is a decimal part of a second, so ".5" is 500 ms and not 5.
    EXPECT_EQ(out, MakeUtc(2026, 3, 1, 12, 0, 59) + Milliseconds{500});
}

TEST(ClockTextTest, EverySavedTimeReadsBackAsTheTimeWritten) {
    const UtcTime latest = MakeUtc(9999, 12, 31, 23, 59, 59) + Milliseconds{999};
    struct Case {
        UtcTime Written;
        UtcTime ReadBack;
    };
    // Times outside the years the text can hold are pulled to the nearest end: a day before year 0
    // comes back as the first moment of year 0.
    const Case cases[] = {
        {MakeUtc(2026, 3, 1, 12, 0, 0) + Milliseconds{7}, MakeUtc(2026, 3, 1, 12, 0, 0) + Milliseconds{7}},
        {MakeUtc(1970, 1, 1), MakeUtc(1970, 1, 1)},
        {latest, latest},
        // Past year 9999 a time is written as the last time the text can hold, so it still reads.
        {MakeUtc(9999, 12, 31) + std::chrono::days(400), latest},
        {UtcTime{Milliseconds{std::chrono::milliseconds::max().count() / 2}}, latest},
        {MakeUtc(0, 1, 1) - std::chrono::days(1), MakeUtc(0, 1, 1)},
    };
    for (const auto& c : cases) {
        const std::string text = Clock::ToIso8601(c.Written);
        UtcTime out{};
        ASSERT_TRUE(Clock::TryParseIso8601(text, out)) << text;
        EXPECT_EQ(out, c.ReadBack) << text;
        // The JSON conversion must limit times in the same way as the direct calls.
        EXPECT_EQ(Json(c.Written).get<UtcTime>(), c.ReadBack) << text;
    }
}

}  // namespace
