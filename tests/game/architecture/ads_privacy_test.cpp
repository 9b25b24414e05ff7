// The ads service's privacy settings: set from the age at the gate, kept as "ISUNDERAGE" with the
// consent screen's ads choice, and put back before the service starts on every later start.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/architecture/ad_manager.h"
#include "game/architecture/ads_privacy.h"
#include "game/support/service_parts_fixture.h"
#include "platform/core/log.h"
#include "platform/persistence/player_prefs.h"

using Architecture::Ads::AdManager;
using Architecture::Ads::AdsPrivacy;
using Platform::PlayerPrefs;

namespace {

class AdsPrivacyTest : public TestSupport::ServicePartsFixture {
protected:
    // Flattens the metadata to "category key=value" lines, such as "gdpr consent=false". The lines
    // follow the order in which the service received the objects, so comparing them checks order
    // as well as content.
    std::vector<std::string> MetaData() const {
        std::vector<std::string> lines;
        for (const auto& data : _ads->MetaData)
            for (const auto& [key, value] : data.Values) lines.push_back(data.Category + " " + key + "=" + value);
        return lines;
    }
    // A later start of the program: fresh statics and services, the preferences file kept.
    void NextStart() {
        // Saved before the reset below, since the next start can know only what reached the file.
        PlayerPrefs::Save();
        // The note that the age was already set in this run is static. Left in place, it would
        // keep the next manager from putting the age back.
        AdsPrivacy::ResetForTests();
        PlayerPrefs::Reset();
        // A new fake has empty MetaData and Calls, so what a test then reads comes from the later
        // start alone.
        _ads = std::make_shared<Platform::FakeAdsService>();
        Platform::Services::SetAds(_ads);
    }
};

// Compared as a whole list, so the order of these entries matters too.
const std::vector<std::string> UNDER_AGE = {"user nonbehavioral=true", "privacy useroveragelimit=false",
                                            "privacy consent=false", "gdpr consent=false"};
const std::vector<std::string> OVER_AGE = {"privacy useroveragelimit=true", "user nonbehavioral=false"};

}  // namespace

TEST_F(AdsPrivacyTest, TheAnsweredAgeSetsItsMetadataAndPreferences) {
    struct Case {
        int Age;
        std::vector<std::string> Expected;
        int Analytics;
        int UnderAge;
        const char* Log;
    };
    // 17 and 18 lie on either side of the age limit. The stored values swap between the cases,
    // from 0 and 1 to 1 and 0, so leftovers of the first cannot satisfy the second.
    for (const auto& c : {Case{17, UNDER_AGE, 0, 1, "Setting underage user, ads limited"},
                          Case{18, OVER_AGE, 1, 0, "Setting overage user"}}) {
        SCOPED_TRACE(c.Age);
        _ads->MetaData.clear();
        AdsPrivacy::ResetForTests();
        Platform::LogCapture log;
        AdsPrivacy::SetAdsAge(c.Age);
        EXPECT_EQ(MetaData(), c.Expected);
        // MetaData() gives one line per value, so an object holding two values would make this
        // count smaller than the list.
        EXPECT_EQ(_ads->MetaData.size(), c.Expected.size()) << "each group is its own metadata object";
        // The default of -1 tells a missing key from a stored 0.
        EXPECT_EQ(PlayerPrefs::GetInt("TRACKING_ALLOWSANALYTICS", -1), c.Analytics);
        EXPECT_EQ(PlayerPrefs::GetInt("ISUNDERAGE", -1), c.UnderAge);
        EXPECT_TRUE(log.Contains(c.Log));
    }
}

TEST_F(AdsPrivacyTest, EveryLaterStartPutsTheAgeBackBeforeTheServiceStarts) {
    AdsPrivacy::SetAdsAge(12);
    auto manager = std::make_shared<AdManager>();
    manager->Initialise();
    // SetAdsAge has already sent the four entries. Had Initialise sent them again, the list would
    // hold eight.
    EXPECT_EQ(MetaData(), UNDER_AGE) << "the start that answered the gate sets it once";

    // Two later starts, because the second shows that putting the age back does not use up the
    // stored preference.
    for (int start = 2; start <= 3; ++start) {
        SCOPED_TRACE(start);
        NextStart();
        auto later = std::make_shared<AdManager>();
        later->Initialise();
        EXPECT_EQ(MetaData(), UNDER_AGE);
        ASSERT_EQ(_ads->Calls.size(), 1u);
        // rfind with position 0 is a prefix test; the rest of the recorded call is left open.
        EXPECT_EQ(_ads->Calls[0].rfind("Initialize ", 0), 0u);
    }
}

TEST_F(AdsPrivacyTest, BeforeTheGateIsAnsweredNothingIsSet) {
    auto manager = std::make_shared<AdManager>();
    manager->Initialise();
    EXPECT_TRUE(_ads->MetaData.empty());
    // An unanswered gate holds back the metadata but not the start of the service.
    EXPECT_EQ(_ads->Calls.size(), 1u);
}

TEST_F(AdsPrivacyTest, TheConsentScreensAdsChoiceReachesTheServiceAtTheNextStart) {
    struct Case {
        int Age;
        int AllowsAds;
        std::vector<std::string> Expected;
    };
    // Takes the base list by value, so the shared constants stay as they are.
    auto with = [](std::vector<std::string> base, std::vector<std::string> more) {
        base.insert(base.end(), more.begin(), more.end());
        return base;
    };
    // At 30 the ads choice is appended after the age entries, so refusing ads sends
    // nonbehavioral=false first and then true. At 15 the allowed ads change nothing: the list is
    // the plain under-age one.
    for (const auto& c :
         {Case{30, 1, with(OVER_AGE, {"gdpr consent=true"})},
          Case{30, 0, with(OVER_AGE, {"user nonbehavioral=true", "gdpr consent=false"})}, Case{15, 1, UNDER_AGE}}) {
        SCOPED_TRACE(std::to_string(c.Age) + " " + std::to_string(c.AllowsAds));
        // Clears the age and ads choice of the previous case, which the preferences file would
        // otherwise carry over.
        PlayerPrefs::DeleteAll();
        AdsPrivacy::SetAdsAge(c.Age);
        // Stored after the age was set and before the next start, so it can reach the service just
        // through that start's Initialise.
        PlayerPrefs::SetInt("TRACKING_ALLOWSADS", c.AllowsAds);
        NextStart();
        std::make_shared<AdManager>()->Initialise();
        EXPECT_EQ(MetaData(), c.Expected);
    }
}

TEST_F(AdsPrivacyTest, TheManagerStartsTheServiceOnceAndLogsTheOutcome) {
    auto manager = std::make_shared<AdManager>();
    {
        Platform::LogCapture log;
        manager->Initialise();
        // The scripted reply arrives in a later frame, so the outcome can be checked after
        // stepping.
        Step(2);
        EXPECT_TRUE(_ads->IsInitialized());
        EXPECT_TRUE(log.Contains("Ads initialisation complete."));
        EXPECT_NE(manager->Id(), "NULL");
    }
    manager->Initialise();
    EXPECT_EQ(_ads->Calls.size(), 1u) << "an initialised service is not started again";

    // The first fake is initialised and would not be started again, so the failing case needs a
    // new one.
    _ads = std::make_shared<Platform::FakeAdsService>();
    _ads->Initialization = Platform::FakeAdsService::InitializeReply::Fails;
    Platform::Services::SetAds(_ads);
    Platform::LogCapture log;
    std::make_shared<AdManager>()->Initialise();
    Step(2);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Ads Failed to initialise! INTERNAL_ERROR - scripted failure"));

    _ads = std::make_shared<Platform::FakeAdsService>();
    _ads->Supported = false;
    Platform::Services::SetAds(_ads);
    std::make_shared<AdManager>()->Initialise();
    // An unsupported service is not even asked to initialise.
    EXPECT_TRUE(_ads->Calls.empty());
}
