/*
 * Puts fake ads, link and review services behind the real systems and builds a canvas with the
 * shared loading spinner and confirmation popup. SetUp installs the fakes, and a test then calls
 * BuildCanvas before it asks about either dialog. The queries use full paths from the canvas, so
 * they depend on the object names that the dialog templates give.
 */
#include "game/support/service_parts_fixture.h"

#include "game/screen_manager/view_manager.h"
#include "game/ui/confirmation_popup.h"
#include "game/ui/dialog_templates.h"
#include "game/ui/small_loading_screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui_driver.h"

namespace TestSupport {

void ServicePartsFixture::SetUp() {
    SystemsFixture::SetUp();
    Platform::Screen::SetSize(1080, 1920);
    // The fixture keeps its own handles to the fakes, so a test can script and inspect the same
    // objects the services use. They are set after the base SetUp, which resets static state.
    _ads = std::make_shared<Platform::FakeAdsService>();
    _links = std::make_shared<Platform::FakeLinkOpener>();
    _review = std::make_shared<Platform::FakeReviewService>();
    Platform::Services::SetAds(_ads);
    Platform::Services::SetLinks(_links);
    Platform::Services::SetReview(_review);
}

void ServicePartsFixture::BuildCanvas(const std::function<void(Platform::GameObject&)>& extra) {
    auto& scenes = Platform::Runtime::Current().Scenes();
    // The scene name is fixed, unlike the numbered ones of the HUD fixture. `extra` is captured by
    // copy, so the registered builder does not depend on the caller's argument staying alive.
    scenes.Register("ServiceParts", [this, extra](Platform::Scene&) {
        auto* canvas = Platform::GameObject::Create("Canvas");
        canvas->AddComponent<Platform::RectTransform>();
        canvas->AddComponent<Platform::Canvas>();
        UI::DialogTemplates::BuildSmallLoadingScreen(canvas);
        UI::DialogTemplates::BuildConfirmationPopup(canvas);
        // The default argument makes an empty function, and calling that would throw.
        if (extra) extra(*canvas);
        _canvas = canvas;
    });
    ScreenManager::ViewManager::InitialiseManager();
    scenes.LoadScene("ServiceParts");
    // One frame lets the new scene's callbacks run before the test looks at it.
    Step();
}

void ServicePartsFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) Platform::Runtime::Current().StepFrame(1.0f / 60.0f);
}

void ServicePartsFixture::StepSeconds(double seconds) { Platform::Runtime::Current().StepSeconds(seconds); }

// Looks at the Root child, the part that is shown and hidden, not at the element that holds it.
bool ServicePartsFixture::SpinnerShown() { return Platform::UiDriver::IsVisible("Canvas/SmallLoadingScreen/Root"); }

bool ServicePartsFixture::ConfirmationShown() { return Platform::UiDriver::IsVisible("Canvas/ConfirmationPopup/Root"); }

std::string ServicePartsFixture::ConfirmationMessage() {
    return Platform::UiDriver::LabelText("Canvas/ConfirmationPopup/Root/Panel/Message");
}

std::string ServicePartsFixture::ConfirmationHeader() {
    return Platform::UiDriver::LabelText("Canvas/ConfirmationPopup/Root/Panel/Header");
}

}  // namespace TestSupport
