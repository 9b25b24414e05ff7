#pragma once

#include <memory>
#include <string>

#include "game/support/systems_fixture.h"
#include "platform/runtime/game_object.h"
#include "platform/services/fakes/fake_ads_service.h"
#include "platform/services/fakes/fake_link_opener.h"
#include "platform/services/fakes/fake_review_service.h"

namespace TestSupport {

// The systems fixture with scripted ads, review flow and links, and an interface canvas holding the
// shared confirmation popup and the small loading screen, registered with the view manager.
class ServicePartsFixture : public SystemsFixture {
protected:
    void SetUp() override;

    // Builds the canvas scene; `extra` adds more under the canvas before the scene's callbacks run.
    void BuildCanvas(const std::function<void(Platform::GameObject& canvas)>& extra = nullptr);
    static void Step(int frames = 1);
    static void StepSeconds(double seconds);

    // What the player sees of the two shared dialogs.
    static bool SpinnerShown();
    static bool ConfirmationShown();
    static std::string ConfirmationMessage();
    static std::string ConfirmationHeader();

    std::shared_ptr<Platform::FakeAdsService> _ads;
    std::shared_ptr<Platform::FakeLinkOpener> _links;
    std::shared_ptr<Platform::FakeReviewService> _review;
    Platform::GameObject* _canvas = nullptr;
};

}  // namespace TestSupport
