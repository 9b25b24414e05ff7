/*
 * Records custom events through the local analytics service and reads back what reached its events
 * file, one JSON object per line. The fixture gives the service a sandboxed data folder and an
 * installed manual clock, so both the file and the timestamps are predictable. Collection has to
 * be started before an event is recorded, otherwise the event is dropped and not queued. The last
 * test leaves the service aside and checks the event's own parameter list.
 */
#include "platform/services/local_analytics_service.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/core/json.h"

#include "platform/services/service_test_support.h"

using namespace Platform;

namespace {

class LocalAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override { clock.Install(); }

    std::vector<Json> Lines() const {
        std::vector<Json> lines;
        // Each line is parsed on its own, so an event spread over several lines would make the
        // parse throw and fail the test.
        std::istringstream in(sandbox.Data().Read(LocalAnalyticsService::EVENTS_FILE));
        for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
        return lines;
    }

    static CustomEvent Spend(int amount) {
        CustomEvent event("resourceSpend");
        event.SetParameter("spendLocation", "BUILD_STRUCTURE");
        event.SetParameter("virtualCurrencyType", std::string("Currency"));
        event.SetParameter("virtualCurrencyAmount", amount);
        return event;
    }

    TestSupport::ServiceSandbox sandbox;
    ManualClock clock{MakeUtc(2026, 7, 1, 9, 30, 0)};
    LocalAnalyticsService analytics;
};

}  // namespace

TEST_F(LocalAnalyticsTest, EventsBecomeJsonLinesWhileCollecting) {
    analytics.StartDataCollection();
    analytics.RecordEvent(Spend(150));
    // Moves the second timestamp from 09:30:00 to 09:30:02 without any real waiting.
    clock.Advance(std::chrono::seconds(2));
    analytics.RecordEvent(CustomEvent("tutorialFinished"));
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    // Comparing parsed JSON ignores spacing, so the line breaks inside the raw string do no harm.
    EXPECT_EQ(lines[0], Json::parse(R"({"time": "2026-07-01T09:30:00.000Z", "name": "resourceSpend", "parameters":
        {"spendLocation": "BUILD_STRUCTURE", "virtualCurrencyType": "Currency", "virtualCurrencyAmount": 150}})"));
    EXPECT_EQ(lines[1],
              Json::parse(R"({"time": "2026-07-01T09:30:02.000Z", "name": "tutorialFinished", "parameters": {}})"));
    // Parameters keep the order they were set in.
    EXPECT_NE(
        sandbox.Data()
            .Read(LocalAnalyticsService::EVENTS_FILE)
            .find(R"("spendLocation":"BUILD_STRUCTURE","virtualCurrencyType":"Currency","virtualCurrencyAmount":150)"),
        std::string::npos);
}

TEST_F(LocalAnalyticsTest, NothingIsWrittenWhileCollectionIsOff) {
    analytics.RecordEvent(Spend(1));
    // Checked before collection starts: a dropped event must not even create the file.
    EXPECT_FALSE(sandbox.Data().Exists(LocalAnalyticsService::EVENTS_FILE));
    analytics.StartDataCollection();
    analytics.RecordEvent(Spend(2));
    analytics.StopDataCollection();
    EXPECT_FALSE(analytics.IsCollecting());
    analytics.RecordEvent(Spend(3));
    analytics.StartDataCollection();
    analytics.RecordEvent(Spend(4));
    std::vector<int> amounts;
    for (const auto& line : Lines()) amounts.push_back(line["parameters"]["virtualCurrencyAmount"].get<int>());
    // Amounts 1 and 3 were recorded while collection was off. Starting again appends after 2 and
    // neither clears the file nor brings 3 back.
    EXPECT_EQ(amounts, (std::vector<int>{2, 4}));
}

TEST_F(LocalAnalyticsTest, SettingAParameterAgainReplacesIt) {
    CustomEvent event("workshopLeveledUp");
    event.SetParameter("workshopLevel", 3);
    event.SetParameter("workshopLevel", 5);
    ASSERT_EQ(event.Parameters().size(), 1u);
    // The int 5 is stored as a 64-bit integer, and std::get with another type would throw.
    EXPECT_EQ(std::get<std::int64_t>(*event.Find("workshopLevel")), 5);
    EXPECT_EQ(event.Find("other"), nullptr);
}
