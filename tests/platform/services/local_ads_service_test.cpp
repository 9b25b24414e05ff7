// Ads on the desktop: every placement loads, and a shown ad is a short overlay with a countdown that
// completes, or is skipped when closed early.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/static_resets.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/main_thread_queue.h"
#include "platform/runtime/runtime.h"
#include "platform/services/local_ad_overlay.h"
#include "platform/services/local_ads_service.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui_driver.h"

using namespace Platform;

namespace {

// One object plays all three listener roles, so answers from starting, loading and showing land in
// a single list in the order they arrive.
struct Recorder : IAdsInitializationListener, IAdsLoadListener, IAdsShowListener {
    std::vector<std::string> Heard;
    void OnInitializationComplete() override { Heard.push_back("initialised"); }
    void OnInitializationFailed(AdsInitializationError e, const std::string&) override {
        Heard.push_back(std::string("init failed ") + ToString(e));
    }
    void OnAdLoaded(const std::string& p) override { Heard.push_back("loaded " + p); }
    void OnAdFailedToLoad(const std::string& p, AdsLoadError e, const std::string&) override {
        Heard.push_back("load failed " + p + " " + ToString(e));
    }
    void OnShowFailure(const std::string& p, AdsShowError e, const std::string&) override {
        Heard.push_back("show failed " + p + " " + ToString(e));
    }
    void OnShowStart(const std::string& p) override { Heard.push_back("start " + p); }
    void OnShowClick(const std::string& p) override { Heard.push_back("click " + p); }
    void OnShowComplete(const std::string& p, AdsShowCompletionState s) override {
        Heard.push_back("complete " + p + " " + ToString(s));
    }
};

class LocalAdsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        StaticResets::ResetAll();
        Screen::SetSize(450, 800);
        // The argument is the length of the countdown in seconds; the tests below step past 3 s to
        // finish an ad.
        Ads = std::make_shared<LocalAdsService>(3.0);
        Listener = std::make_shared<Recorder>();
    }
    void TearDown() override {
        Runtime::Reset();
        StaticResets::ResetAll();
        Screen::Reset();
    }
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Runtime::Current().StepFrame(1.0f / 60.0f);
    }
    // Each request is answered through the queue, so a frame runs after each: loading needs a
    // started service, and showing needs a loaded placement.
    void LoadAndShow(const std::string& placement) {
        Ads->Initialize("game", false, Listener);
        Step();
        Ads->Load(placement, Listener);
        Step();
        Ads->Show(placement, Listener);
        Step();
    }
    static std::string Countdown() { return UiDriver::LabelText("LocalAdOverlay/Screen/Countdown"); }

    std::shared_ptr<LocalAdsService> Ads;
    std::shared_ptr<Recorder> Listener;
};

}  // namespace

TEST_F(LocalAdsServiceTest, BeforeItStartsNothingLoadsOrShows) {
    Ads->Load("A", Listener);
    Ads->Show("A", Listener);
    Step();
    EXPECT_EQ(Listener->Heard,
              (std::vector<std::string>{"load failed A INITIALIZE_FAILED", "show failed A NOT_INITIALIZED"}));
    EXPECT_EQ(UiDriver::Find(LocalAdOverlay::OBJECT_NAME), nullptr);
}

TEST_F(LocalAdsServiceTest, HeadlessTheAdCountsDownAndCompletesByItself) {
    LoadAndShow("BEETLEBOOST");
    EXPECT_TRUE(UiDriver::IsVisible(LocalAdOverlay::OBJECT_NAME));
    EXPECT_EQ(Countdown(), "Reward in 3 s");
    // About 1.5 s of the 3 s remain, and the label rounds up to 2. The next 1.6 s bring the total
    // to about 3.1 s, which ends the ad.
    Runtime::Current().StepSeconds(1.5);
    EXPECT_EQ(Countdown(), "Reward in 2 s");
    Runtime::Current().StepSeconds(1.6);
    EXPECT_EQ(Listener->Heard.back(), "complete BEETLEBOOST COMPLETED");
    // The completion is heard before the overlay object is gone, so one more frame runs before
    // looking for it.
    Step();
    EXPECT_EQ(UiDriver::Find(LocalAdOverlay::OBJECT_NAME), nullptr);
    EXPECT_FALSE(Ads->IsShowing());
}

TEST_F(LocalAdsServiceTest, ClosingEarlySkipsAndClosingAfterTheCountdownCompletes) {
    // In this mode the end of the countdown does not close the ad; it only changes what closing
    // reports, from SKIPPED to COMPLETED.
    Ads->SetWaitForClose(true);
    LoadAndShow("A");
    UiDriver::Click("CloseButton");
    EXPECT_EQ(Listener->Heard.back(), "complete A SKIPPED");
    Step();

    Ads->Load("B", Listener);
    Step();
    Ads->Show("B", Listener);
    Runtime::Current().StepSeconds(5);
    EXPECT_EQ(Listener->Heard.back(), "start B") << "it waits for the close";
    EXPECT_EQ(Countdown(), "Reward earned!");
    EXPECT_EQ(UiDriver::LabelText("CloseButton"), "Close");
    UiDriver::Click("CloseButton");
    EXPECT_EQ(Listener->Heard.back(), "complete B COMPLETED");
}

TEST_F(LocalAdsServiceTest, OneAdAtATimeAndOnlyLoadedPlacements) {
    LoadAndShow("A");
    // A is loaded again while its ad is up, so the refusal below can only come from the ad being
    // shown and not from a missing load.
    Ads->Load("A", Listener);
    Step();
    Ads->Show("A", Listener);
    Ads->Show("Never loaded", Listener);
    Step();
    EXPECT_EQ(Listener->Heard[Listener->Heard.size() - 2], "show failed A ALREADY_SHOWING");
    // The running ad is checked before the placement, so even one that was never loaded gets
    // ALREADY_SHOWING. Once the ad has ended, the same request gets NOT_READY.
    EXPECT_EQ(Listener->Heard.back(), "show failed Never loaded ALREADY_SHOWING");
    Runtime::Current().StepSeconds(4);
    Ads->Show("Never loaded", Listener);
    Step();
    EXPECT_EQ(Listener->Heard.back(), "show failed Never loaded NOT_READY");
}

TEST_F(LocalAdsServiceTest, TheOverlayTakesEveryTapMeantForTheGameBeneathIt) {
    auto* game = GameObject::Create("Game");
    game->AddComponent<RectTransform>();
    game->AddComponent<Canvas>();
    auto* under = GameObject::Create("Under", game);
    under->AddComponent<RectTransform>()->Stretch();
    under->AddComponent<Image>();
    int clicks = 0;
    under->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
    Step();
    // This first click proves that the button can be reached. Without it, the refused click under
    // the overlay could just as well come from a badly built canvas.
    EXPECT_TRUE(UiDriver::Click("Game/Under"));
    LoadAndShow("A");
    EXPECT_FALSE(UiDriver::Click("Game/Under"));
    // The count stays at the one click made before the ad.
    EXPECT_EQ(clicks, 1);
}

TEST_F(LocalAdsServiceTest, AStartWithoutAGameIdentifierFails) {
    Ads->Initialize("", false, Listener);
    Step();
    EXPECT_EQ(Listener->Heard, std::vector<std::string>{"init failed INVALID_ARGUMENT"});
    EXPECT_FALSE(Ads->IsInitialized());
}

TEST_F(LocalAdsServiceTest, TheServiceKeepsEachListenerUntilItHasAnswered) {
    std::weak_ptr<Recorder> weak = Listener;
    Ads->Initialize("game", false, Listener);
    Step();
    Ads->Load("A", Listener);
    Ads->Show("A", Listener);
    // This drops the test's only owning pointer; from here the recorder lives only through what
    // the service holds, and weak watches it without keeping it alive.
    Listener.reset();
    EXPECT_FALSE(weak.expired()) << "the queued answers hold it";
    Step();
    // Four seconds outlast the 3 s ad, so the last answer has been given and the service must have
    // let go of the listener.
    Runtime::Current().StepSeconds(4);
    EXPECT_TRUE(weak.expired());
}
