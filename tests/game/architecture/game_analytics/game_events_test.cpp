/*
 * Records analytics events through the local analytics service and reads the resulting file back
 * to compare names and parameters. An event object is filled through its setters and passed to
 * Record, which leaves one JSON line in the sandbox's data folder, but only while data collection
 * is switched on. RecordedLines is the shared way back from that file to parsed values.
 */
#include "game/architecture/game_analytics/game_events.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/architecture/game_analytics/notification_returned.h"
#include "game/architecture/game_analytics/resource_earned.h"
#include "game/architecture/game_analytics/resource_spend.h"
#include "game/architecture/game_analytics/tutorial_finished.h"
#include "game/architecture/game_analytics/tutorial_step_completed.h"
#include "game/architecture/game_analytics/work_shop_level_up.h"
#include "platform/core/json.h"
#include "platform/persistence/temp_folder.h"
#include "platform/services/local_analytics_service.h"
#include "platform/services/services.h"

using namespace Architecture::GameAnalytics;

namespace {

class GameEventsTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::Services::UseLocalDefaults(); }

    // A missing file means nothing has been recorded and gives an empty list, so tests need not
    // tell the two apart. A malformed line makes the parser throw and fails the test.
    std::vector<Platform::Json> RecordedLines() const {
        std::vector<Platform::Json> lines;
        if (!_sandbox.Data().Exists(Platform::LocalAnalyticsService::EVENTS_FILE)) return lines;
        std::istringstream in(_sandbox.Data().Read(Platform::LocalAnalyticsService::EVENTS_FILE));
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) lines.push_back(Platform::Json::parse(line));
        return lines;
    }

    TestSupport::PlatformSandbox _sandbox;
};

TEST_F(GameEventsTest, EachEventIsOneLineWithItsNameAndParameters) {
    // Collection is off until this call, and events recorded before it would be lost.
    Platform::Services::Analytics().StartDataCollection();

    ResourceSpend spend;
    spend.SetSpendLocation(Inventory::SpendLocation::BUILD_STRUCTURE);
    spend.SetCurrencyType(Inventory::ResourceType::Currency);
    spend.SetCurrencyAmount(150);
    Record(spend);
    WorkShopLevelUp level;
    level.SetWorkshopLevel(12);
    Record(level);
    TutorialStepCompleted step;
    // A step of 0 must still be written as a value, not left out as if it were unset.
    step.SetTutorialStep(0);
    Record(step);
    Record(TutorialFinished());
    NotificationReturned returned;
    returned.SetNotificationName("IdlePlayer");
    Record(returned);
    ResourceEarned earned;
    earned.SetSpendLocation(Inventory::SpendLocation::GROW_STATION);
    earned.SetCurrencyType(Inventory::ResourceType::PremiumCurrency);
    earned.SetCurrencyAmount(3);
    Record(earned);

    struct Expected {
        const char* Name;
        Platform::Json Parameters;
    };
    // The two resource events share setter names but not keys: spending writes virtualCurrencyType
    // and virtualCurrencyAmount, earning writes currencyType and currencyAmount. An event without
    // parameters carries an empty object.
    const std::vector<Expected> expected = {
        {"resourceSpend",
         {{"spendLocation", "BUILD_STRUCTURE"}, {"virtualCurrencyType", "Currency"}, {"virtualCurrencyAmount", 150}}},
        {"workshopLeveledUp", {{"workshopLevel", 12}}},
        {"tutorialStepCompleted", {{"tutorialStep", 0}}},
        {"tutorialFinished", Platform::Json::object()},
        {"notificationReturned", {{"notificationName", "IdlePlayer"}}},
        {"resourceEarned",
         {{"spendLocation", "GROW_STATION"}, {"currencyType", "PremiumCurrency"}, {"currencyAmount", 3}}},
    };
    const auto lines = RecordedLines();
    // Stops the test on a mismatch, because the loop below indexes both lists with one counter.
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].at("name"), expected[i].Name);
        EXPECT_EQ(lines[i].at("parameters"), expected[i].Parameters) << expected[i].Name;
    }
}

// Three calls to Record leave one line, the middle one. Events recorded while collection is off
// are dropped and not kept for later, since a queued first event would have made the count 2.
TEST_F(GameEventsTest, NothingIsWrittenWhileCollectionIsOff) {
    WorkShopLevelUp level;
    level.SetWorkshopLevel(3);
    Record(level);
    EXPECT_TRUE(RecordedLines().empty());

    Platform::Services::Analytics().StartDataCollection();
    Record(level);
    Platform::Services::Analytics().StopDataCollection();
    Record(level);
    EXPECT_EQ(RecordedLines().size(), 1u);
}

}  // namespace
