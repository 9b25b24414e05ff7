// The consent screen: its switches, what accepting stores and starts, and its links.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/architecture/service_settings.h"
#include "game/architecture/tos_manager.h"
#include "game/scenes/service_screens_builder.h"
#include "game/support/service_parts_fixture.h"
#include "game/ui/sliding_toggle.h"
#include "platform/persistence/player_prefs.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_driver.h"

using Architecture::Core::TOSManager;
using Platform::PlayerPrefs;
using Platform::UiDriver;

namespace {

class ConsentScreenTest : public TestSupport::ServicePartsFixture {
protected:
    void SetUp() override {
        ServicePartsFixture::SetUp();
        // Collection is stopped before the screen exists, so if it runs after accepting, the
        // screen has started it.
        _analytics->StopDataCollection();
        Start();
        BuildCanvas([this](Platform::GameObject& canvas) { Screen = Scenes::BuildConsentScreen(canvas); });
    }
    bool Shown() const { return UiDriver::IsVisible("Canvas/ConsentScreen/Root"); }
    // Set while the canvas is built in SetUp. The tests use it without a check and do not own it.
    TOSManager* Screen = nullptr;
};

}  // namespace

// Nothing is stored yet, so both switches show on without having been touched, and accepting them
// as they are stores 1 for each.
TEST_F(ConsentScreenTest, AFreshInstallationShowsBothOnAndAcceptingAllowsBoth) {
    EXPECT_FALSE(Shown());
    Screen->Open();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Screen->AdsSectionToggle->Value());
    EXPECT_TRUE(Screen->AnalyticsToggle->Value());
    UiDriver::Click("AcceptButton");
    // The fallback of -1 separates a key that was never written from one that holds 0.
    EXPECT_EQ(PlayerPrefs::GetInt("TRACKING_ALLOWSADS", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("TRACKING_ALLOWSANALYTICS", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("SHOWNPRIVACYPOLICY", -1), 1);
    EXPECT_TRUE(_analytics->IsCollecting());
    EXPECT_FALSE(Shown());
}

TEST_F(ConsentScreenTest, SwitchingAnalyticsOffStoresZeroAndStartsNothing) {
    Screen->Open();
    // The click itself is asserted, so a changed path in the screen is reported here and not as a
    // wrong switch value.
    ASSERT_TRUE(UiDriver::Click("Canvas/ConsentScreen/Root/Panel/AnalyticsRow/Toggle"));
    EXPECT_FALSE(Screen->AnalyticsToggle->Value());
    UiDriver::Click("AcceptButton");
    // A refusal is written as 0, not left out. With the fallback of -1, a missing key would fail
    // here.
    EXPECT_EQ(PlayerPrefs::GetInt("TRACKING_ALLOWSANALYTICS", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("TRACKING_ALLOWSADS", -1), 1);
    EXPECT_FALSE(_analytics->IsCollecting());
}

// Accepting with analytics off only refrains from starting the collection. One that is already
// running goes on, so a caller must not count on the screen to stop it.
TEST_F(ConsentScreenTest, ARunningCollectionIsNotStoppedByRefusing) {
    _analytics->StartDataCollection();
    Screen->Open();
    UiDriver::Click("Canvas/ConsentScreen/Root/Panel/AnalyticsRow/Toggle");
    UiDriver::Click("AcceptButton");
    EXPECT_TRUE(_analytics->IsCollecting());
}

// The choices are stored before Open, since that is when the screen reads them. The value 3 also
// counts as on, so the stored number is not simply compared with 1.
TEST_F(ConsentScreenTest, OpenReadsTheStoredChoicesAndTheKnobFollowsTheState) {
    PlayerPrefs::SetInt("TRACKING_ALLOWSADS", 0);
    PlayerPrefs::SetInt("TRACKING_ALLOWSANALYTICS", 3);
    Screen->Open();
    EXPECT_FALSE(Screen->AdsSectionToggle->Value());
    EXPECT_TRUE(Screen->AnalyticsToggle->Value());
    const auto* knob = Screen->AdsSectionToggle->handle.Get();
    // Off puts the knob at the left edge with an offset of 1. On mirrors this: anchor and pivot
    // move to the right edge and the offset becomes -1, so the margin is the same on both sides.
    EXPECT_EQ(knob->AnchorMin(), (Platform::Vector2{0, 0}));
    EXPECT_EQ(knob->AnchoredPosition(), (Platform::Vector2{1, 0}));
    UiDriver::Click("Canvas/ConsentScreen/Root/Panel/AdsRow/Toggle");
    EXPECT_EQ(knob->AnchorMin(), (Platform::Vector2{1, 0}));
    EXPECT_EQ(knob->Pivot(), (Platform::Vector2{1, 0.5f}));
    EXPECT_EQ(knob->AnchoredPosition(), (Platform::Vector2{-1, 0}));
}

TEST_F(ConsentScreenTest, SettingTheSameValueLeavesTheKnobAlone) {
    auto* toggle = Screen->AdsSectionToggle.Get();
    auto* knob = toggle->handle.Get();
    // A position the toggle would not choose itself serves as a mark. Setting the value it already
    // has must leave the mark, while a real change to off replaces it with (1, 0).
    knob->SetAnchoredPosition({5, 5});
    toggle->SetValue(true);
    EXPECT_EQ(knob->AnchoredPosition(), (Platform::Vector2{5, 5}));
    toggle->SetValue(false);
    EXPECT_EQ(knob->AnchoredPosition(), (Platform::Vector2{1, 0}));
}

// The opened addresses are compared as a list, so the order of the clicks matters. The first two
// come from the service settings and the third from the analytics service.
TEST_F(ConsentScreenTest, TheThreeLinksOpenTheirAddresses) {
    Screen->Open();
    UiDriver::Click("PrivacyButton");
    UiDriver::Click("TermsButton");
    UiDriver::Click("AnalyticsPrivacyButton");
    const auto& settings = Architecture::Core::ServiceSettings::Get();
    EXPECT_EQ(_links->Opened,
              (std::vector<std::string>{settings.PrivacyPolicyUrl, settings.TermsUrl, _analytics->PrivacyUrl()}));
}

// The coroutine opens the screen by itself, so the test does not call Open. Two steps show that it
// keeps waiting, and it ends only in the step after Close, not within Close.
TEST_F(ConsentScreenTest, TheAwaitingOpenEndsWhenTheScreenCloses) {
    auto handle = Screen->StartCoroutine(Screen->OpenAwaitClose());
    Step(2);
    EXPECT_TRUE(handle.IsRunning());
    Screen->Close();
    Step();
    EXPECT_FALSE(handle.IsRunning());
}
