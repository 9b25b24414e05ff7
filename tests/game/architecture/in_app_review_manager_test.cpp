// The review prompt: asked on the game's signal, agreeing runs the store's review flow, which is not
// available here, so the store page opens instead.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/architecture/in_app_review_manager.h"
#include "game/architecture/service_settings.h"
#include "game/architecture/signals/hud_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/scenes/service_screens_builder.h"
#include "game/support/service_parts_fixture.h"
#include "platform/persistence/player_prefs.h"
#include "platform/services/review_service.h"
#include "platform/ui/ui_driver.h"

using Platform::PlayerPrefs;
using Platform::ReviewError;
using Platform::ReviewRequestResult;
using Platform::UiDriver;

namespace {

// Build has to run before a test touches Manager, which stays null until then. The review
// service's replies have to be set up before Build as well, because building the prompt already
// sends the first request for a review flow.
class ReviewPromptTest : public TestSupport::ServicePartsFixture {
protected:
    void SetUp() override {
        ServicePartsFixture::SetUp();
        Start();
    }
    void Build() {
        BuildCanvas([this](Platform::GameObject& canvas) { Manager = Scenes::BuildReviewPrompt(canvas); });
        // The steps give that first request time to be answered:
        // APreparedFlowIsLaunchedAndUsedOnce reads HasPreparedRequest straight after Build and
        // expects true.
        Step(2);
    }
    void Ask() { Architecture::Signals::SignalRegistry::Get<Architecture::Signals::RequestInAppReview>().Dispatch(); }
    // The two settings are joined with nothing between them, so StoreAppPageUrl must already end
    // where the application id begins.
    static std::string StorePage() {
        const auto& settings = Architecture::Core::ServiceSettings::Get();
        return settings.StoreAppPageUrl + settings.ApplicationId;
    }
    Architecture::Core::InAppReviewManager* Manager = nullptr;
};

}  // namespace

TEST_F(ReviewPromptTest, TheSignalAsksInTheGamesOwnWords) {
    Build();
    Ask();
    EXPECT_TRUE(ConfirmationShown());
    EXPECT_EQ(ConfirmationHeader(), "Hi Brewkin!");
    EXPECT_EQ(ConfirmationMessage(),
              "Thank you for being a part of the magic. A kind review would help us brew even more enchantment <3\n"
              "Yes opens the game's page in the store.");
    EXPECT_EQ(UiDriver::LabelText("ConfirmButton"), "Yes!");
    EXPECT_EQ(UiDriver::LabelText("CancelButton"), "No");
}

TEST_F(ReviewPromptTest, AgreeingWithoutAReviewFlowOpensTheStorePageOnce) {
    Build();
    Ask();
    UiDriver::Click("ConfirmButton");
    Step(5);
    // The mark is set even though the player was sent to the store page and no review flow ran.
    EXPECT_EQ(PlayerPrefs::GetInt("DIDREVIEW", 0), 1);
    // Comparing the whole list checks the address and the count together; a second opening would
    // add an entry and fail.
    EXPECT_EQ(_links->Opened, std::vector<std::string>{StorePage()});
}

TEST_F(ReviewPromptTest, SayingNoChangesNothing) {
    Build();
    Ask();
    UiDriver::Click("CancelButton");
    Step(5);
    // HasKey is stricter than reading the value, since a stored 0 would pass a comparison with the
    // default.
    EXPECT_FALSE(PlayerPrefs::HasKey("DIDREVIEW"));
    EXPECT_TRUE(_links->Opened.empty());
}

TEST_F(ReviewPromptTest, APreparedFlowIsLaunchedAndUsedOnce) {
    _review->RequestReplies.Clear();
    _review->RequestReplies.AnswerAlways(ReviewRequestResult{ReviewError::NoError, Platform::ReviewInfo{7}});
    _review->LaunchReplies.Clear();
    _review->LaunchReplies.AnswerAlways(ReviewError::NoError);
    Build();
    EXPECT_TRUE(Manager->HasPreparedRequest());
    // This starts the review without the signal or the confirmation, so the launch counted below
    // comes from this call alone.
    Manager->StartReviewImmediately();
    Step(5);
    EXPECT_EQ(_review->LaunchReplies.Calls(), 1);
    // A launch uses the prepared request up, so the manager holds none afterwards.
    EXPECT_FALSE(Manager->HasPreparedRequest());
    EXPECT_TRUE(_links->Opened.empty());
}

TEST_F(ReviewPromptTest, AgreeingDuringTheFirstPreparationPreparesAgainWithTheStoreFallback) {
    // With no reply coming, the first preparation is still open when the player agrees.
    _review->RequestReplies.NeverAnswer();
    Build();
    EXPECT_EQ(_review->RequestReplies.Calls(), 1);
    Manager->OnConfirmation();
    Step(5);
    // Agreeing does not wait for the open request but sends a new one, taking the count from 1 to
    // 2. That one goes unanswered too, and the store page opens within the five steps.
    EXPECT_EQ(_review->RequestReplies.Calls(), 2);
    EXPECT_EQ(_links->Opened, std::vector<std::string>{StorePage()});
    // The abandoned first preparation answering late changes nothing.
    _review->RequestReplies.AnswerPending(ReviewRequestResult{ReviewError::NoError, Platform::ReviewInfo{1}});
    Step(3);
    // The late reply carries NoError, so a manager still listening to the first request would now
    // report a prepared one.
    EXPECT_FALSE(Manager->HasPreparedRequest());
}

// Preparation succeeds here and the launch itself fails, so the fallback is reached from the later
// of the two stages.
TEST_F(ReviewPromptTest, AFailedLaunchOpensTheStorePage) {
    _review->RequestReplies.Clear();
    _review->RequestReplies.AnswerAlways(ReviewRequestResult{ReviewError::NoError, Platform::ReviewInfo{3}});
    _review->LaunchReplies.Clear();
    _review->LaunchReplies.AnswerAlways(ReviewError::LaunchFailed);
    Build();
    Manager->OnConfirmation();
    Step(5);
    EXPECT_EQ(_links->Opened, std::vector<std::string>{StorePage()});
}
