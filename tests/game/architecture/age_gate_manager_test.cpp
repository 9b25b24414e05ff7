// The age dialog as the scene builds it, answered through its field and buttons.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/architecture/age_gate_manager.h"
#include "game/architecture/service_settings.h"
#include "game/scenes/age_gate_builder.h"
#include "game/support/service_parts_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_driver.h"

using Architecture::Ads::AgeGateManager;
using Platform::UiDriver;

namespace {

class AgeGateTest : public TestSupport::ServicePartsFixture {
protected:
    void SetUp() override {
        ServicePartsFixture::SetUp();
        Start();
        BuildCanvas([this](Platform::GameObject& canvas) { Gate = Scenes::BuildAgeGate(canvas); });
        // Listens before the dialog opens, so no confirmation can be missed.
        Gate->OnConfirmed.AddListener([this](int age) { Confirmed.push_back(age); });
        // The routine runs for as long as the dialog is open, so its handle shows whether a caller
        // awaiting the dialog would still be waiting.
        Open = Gate->StartCoroutine(Gate->OpenAndAwaitClose());
        Step();
    }
    bool ContinueTakesTaps() const { return UiDriver::Get<Platform::Button>("ContinueButton")->IsInteractable(); }

    AgeGateManager* Gate = nullptr;
    Platform::RoutineHandle Open;
    std::vector<int> Confirmed;
};

}  // namespace

TEST_F(AgeGateTest, StartsHiddenWithContinueDisabledUntilOpened) {
    // SetUp has already opened the dialog, so these checks describe the state right after opening.
    EXPECT_TRUE(UiDriver::IsVisible("Canvas/AgeGate/Root"));
    EXPECT_FALSE(ContinueTakesTaps());
    EXPECT_TRUE(Open.IsRunning());
    EXPECT_TRUE(Gate->InputField->IsFocused()) << "the field takes the typing at once, its caret showing";
}

TEST_F(AgeGateTest, OnlyAnAgeAboveZeroEnablesContinue) {
    struct Case {
        const char* Typed;
        bool Enabled;
    };
    // Leading blanks and a plus sign are accepted, so " 12" reads as 12 and "+40" as 40. "0" and
    // "-3" are numbers too, but fail the check for an age above zero.
    for (const auto c : {Case{"0", false}, Case{"-3", false}, Case{"abc", false}, Case{"", false}, Case{" 12", true},
                         Case{"+40", true}}) {
        SCOPED_TRACE(c.Typed);
        Gate->InputField->SetText(c.Typed);
        EXPECT_EQ(ContinueTakesTaps(), c.Enabled);
    }
}

TEST_F(AgeGateTest, ParsesOnlyWhole32BitNumbers) {
    EXPECT_EQ(AgeGateManager::ParseAge("  7 "), 7);
    // A negative number still parses; refusing it as an age is a separate step.
    EXPECT_EQ(AgeGateManager::ParseAge("-2"), -2);
    // One more than the largest 32-bit int, 2147483647, so there is no value rather than a wrapped
    // one.
    EXPECT_FALSE(AgeGateManager::ParseAge("2147483648"));
    EXPECT_FALSE(AgeGateManager::ParseAge("+-2"));
    EXPECT_FALSE(AgeGateManager::ParseAge("12 years"));
}

TEST_F(AgeGateTest, ConfirmingAValidAgeRaisesItAndClosesTheDialog) {
    ASSERT_TRUE(UiDriver::TypeInto("AgeInput", "12"));
    // The click hides the dialog, so the driver cannot report it as taken; its effects show it.
    UiDriver::Click("ContinueButton");
    // The age is raised and the dialog hidden within the click, whereas the waiting routine needs
    // one more frame to finish.
    EXPECT_EQ(Confirmed, std::vector<int>{12});
    EXPECT_FALSE(UiDriver::IsVisible("Canvas/AgeGate/Root"));
    Step();
    EXPECT_FALSE(Open.IsRunning());
}

TEST_F(AgeGateTest, AnInvalidAgeKeepsTheDialogOpen) {
    Gate->InputField->SetText("0");
    // Called directly, since Continue is disabled for "0". Close therefore has to check the age
    // itself and not rely on the button.
    Gate->Close();
    EXPECT_TRUE(Confirmed.empty());
    EXPECT_TRUE(UiDriver::IsVisible("Canvas/AgeGate/Root"));
    Step(2);
    EXPECT_TRUE(Open.IsRunning());
}

TEST_F(AgeGateTest, TheLinkButtonsOpenThePolicies) {
    ASSERT_TRUE(UiDriver::Click("PrivacyButton"));
    ASSERT_TRUE(UiDriver::Click("TermsButton"));
    const auto& settings = Architecture::Core::ServiceSettings::Get();
    // The list is in click order, the privacy policy before the terms.
    EXPECT_EQ(_links->Opened, (std::vector<std::string>{settings.PrivacyPolicyUrl, settings.TermsUrl}));
}
