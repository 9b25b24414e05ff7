// Rewarded-ad requests through the one way in, Helper::RequestRewardedAd, against the scripted ads
// service: what the requester hears and what the player sees on each path.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/architecture/ad_requester.h"
#include "game/common/helper.h"
#include "game/support/service_parts_fixture.h"
#include "platform/core/log.h"

using Platform::FakeAdsService;
using LoadReply = FakeAdsService::LoadReply;
using ShowReply = FakeAdsService::ShowReply;

namespace {

class AdRequesterTest : public TestSupport::ServicePartsFixture {
protected:
    void SetUp() override {
        ServicePartsFixture::SetUp();
        Start();
        BuildCanvas();
        // Marks the fake as started, so a request in these tests gets past the readiness check and
        // on to loading. The first test swaps in a fresh fake to lose this state again.
        _ads->MarkInitialized();
    }
    // Collects each answer in order, so a test can tell no answer, one answer and a repeated one
    // apart.
    void Request(const std::string& placement = "BEETLEBOOST") {
        Architecture::Core::Helper::RequestRewardedAd(placement, [this](bool watched) {
            Answers.push_back(watched);
            // Sampled inside the callback, because afterwards it could no longer be seen whether
            // the answer or the popup came first.
            PopupOpenWhenAnswered = ConfirmationShown();
        });
    }
    std::vector<bool> Answers;
    bool PopupOpenWhenAnswered = false;
};

}  // namespace

TEST_F(AdRequesterTest, WithoutTheServiceStartedTheAnswerIsFalseAtOnceAndNothingShows) {
    // A new fake has not been marked initialised. The answer is checked before any Step, so it has
    // to arrive within the call itself.
    _ads = std::make_shared<FakeAdsService>();
    Platform::Services::SetAds(_ads);
    Request();
    EXPECT_EQ(Answers, std::vector<bool>{false});
    EXPECT_FALSE(SpinnerShown());
    // Gives a delayed popup or service call three frames to turn up before both are ruled out.
    Step(3);
    EXPECT_FALSE(ConfirmationShown());
    EXPECT_TRUE(_ads->Calls.empty());
}

TEST_F(AdRequesterTest, ShowsTheSpinnerWhileLoadingAndReportsByCompletionState) {
    struct Case {
        ShowReply Reply;
        bool Expected;
    };
    // Unknown counts as watched, so of these three states just Skipped withholds the reward.
    // Answers is cleared on each pass and so holds a single entry when compared.
    for (const Case c :
         {Case{ShowReply::Completed, true}, Case{ShowReply::Unknown, true}, Case{ShowReply::Skipped, false}}) {
        SCOPED_TRACE(static_cast<int>(c.Reply));
        Answers.clear();
        _ads->ShowReplies.push_back(c.Reply);
        Request("SHOPREFRESH");
        EXPECT_TRUE(SpinnerShown());
        Step(3);
        EXPECT_FALSE(SpinnerShown());
        EXPECT_EQ(Answers, std::vector<bool>{c.Expected});
        EXPECT_FALSE(ConfirmationShown()) << "a skipped ad is no error";
    }
    // Calls keeps growing over the three passes, so the last entry belongs to the final one.
    EXPECT_EQ(_ads->Calls.back(), "Show SHOPREFRESH");
}

TEST_F(AdRequesterTest, ALoadFailureAnswersFalseBeforeTheApologyOpens) {
    _ads->LoadReplies.push_back(LoadReply::Fails);
    Platform::LogCapture log;
    Request();
    Step(3);
    EXPECT_EQ(Answers, std::vector<bool>{false});
    // Together with the next check this fixes the order: the popup was closed when the callback
    // ran and is open now.
    EXPECT_FALSE(PopupOpenWhenAnswered);
    EXPECT_TRUE(ConfirmationShown());
    EXPECT_FALSE(SpinnerShown());
    EXPECT_EQ(ConfirmationHeader(), "Oops!");
    // The popup carries the bare error code, while the log line below adds the placement and the
    // service's detail.
    EXPECT_EQ(ConfirmationMessage(), "NO_FILL \n Something went wrong fetching ads! Please try again later!");
    EXPECT_TRUE(log.Contains("Error loading ad BEETLEBOOST : NO_FILL - scripted load failure"));
}

TEST_F(AdRequesterTest, AShowFailureAnswersFalseAndApologises) {
    _ads->ShowReplies.push_back(ShowReply::Fails);
    Platform::LogCapture log;
    Request();
    Step(3);
    EXPECT_EQ(Answers, std::vector<bool>{false});
    EXPECT_TRUE(ConfirmationShown());
    EXPECT_TRUE(log.Contains("Error showing ad BEETLEBOOST : VIDEO_PLAYER_ERROR - scripted show failure"));
}

TEST_F(AdRequesterTest, AnotherPlacementLoadedClosesTheSpinnerAndShowsNothing) {
    _ads->LoadReplies.push_back(LoadReply::LoadsOtherPlacement);
    Request();
    Step(3);
    EXPECT_FALSE(SpinnerShown());
    // The callback is not run at all here, which differs from the false given on a load failure.
    EXPECT_TRUE(Answers.empty());
    EXPECT_EQ(_ads->Calls, std::vector<std::string>{"Load BEETLEBOOST"});
}

TEST_F(AdRequesterTest, AReplacedRequestStaysAliveUntilTheServiceAnswersItOnce) {
    // Scripts one show reply. The second request finds the queue empty and gets the fake's
    // default, a completed show.
    _ads->ShowReplies.push_back(ShowReply::Never);
    Request("FIRST");
    Step(3);
    ASSERT_EQ(_ads->PendingShows.size(), 1u);
    Request("SECOND");
    Step(3);
    EXPECT_EQ(Answers, std::vector<bool>{true});
    // The first request was replaced in Helper, yet the service still reaches it, once only.
    _ads->CompletePendingShows(Platform::AdsShowCompletionState::Completed);
    EXPECT_EQ(Answers, (std::vector<bool>{true, true}));
}

TEST_F(AdRequesterTest, ARequestAnswersAtMostOnce) {
    // Drives the listener methods directly, without the service. The repeated completion would add
    // a second true and the late failure a false, so one entry proves both were dropped.
    auto requester = Architecture::Ads::AdRequester::Create("X", [this](bool watched) { Answers.push_back(watched); });
    requester->OnShowComplete("X", Platform::AdsShowCompletionState::Completed);
    requester->OnShowComplete("X", Platform::AdsShowCompletionState::Completed);
    requester->OnShowFailure("X", Platform::AdsShowError::Unknown, "late");
    EXPECT_EQ(Answers, std::vector<bool>{true});
}
