/*
 * Builds the consent screen and the object that carries the review prompt. The consent screen's
 * TOSManager is given its root and two toggles as fields, and its four buttons call the manager's
 * methods. Everything visible hangs under one root, which is switched off at the end.
 */
#include "game/scenes/service_screens_builder.h"

#include "game/architecture/in_app_review_manager.h"
#include "game/architecture/tos_manager.h"
#include "game/scenes/kit/widget_kit.h"
#include "game/scenes/link_button.h"
#include "game/ui/sliding_toggle.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace Scenes {

using Architecture::Core::TOSManager;
using Platform::GameObject;

namespace {

// One row: what the choice is about on the left, its switch on the right.
UI::SlidingToggle* ChoiceRow(const std::string& name, GameObject* panel, float y, const std::string& text) {
    // y is the row's height as a share of the panel: at 1400 units, 0.64 and 0.52 put the two rows
    // 168 apart, which leaves 18 between rows 150 tall.
    auto* row = Kit::Placed(name, panel, {0.5f, y}, {860, 150});
    auto* label = Kit::Text("Label", row, {0.36f, 0.5f}, {580, 150}, {0, 0}, text, Kit::BODY_TEXT);
    label->Alignment = Platform::TextAlignment::Left;
    auto* track = Kit::Placed("Toggle", row, {0.86f, 0.5f}, {200, 90});
    auto* image = track->AddComponent<Platform::Image>();
    auto* toggle = track->AddComponent<UI::SlidingToggle>();
    toggle->background = image;
    auto* knob = GameObject::Create("Handle", track);
    auto* knobRect = knob->AddComponent<Platform::RectTransform>();
    // Anchored along the track's right edge with a pivot on its own right side. On a track of 200
    // by 90 the knob is 88 wide and 90 - 2 = 88 high, a square 1 unit in from the edge.
    knobRect->Setup({1, 0}, {1, 1}, {1, 0.5f}, {88, -2}, {-1, 0});
    auto* knobImage = knob->AddComponent<Platform::Image>();
    knobImage->Color = Platform::Color::White();
    knobImage->RaycastTarget = false;
    toggle->handle = knobRect;
    // Comes after both background and handle are set, so the update has the parts it works on.
    toggle->UpdateHandle();
    return toggle;
}

}  // namespace

TOSManager* BuildConsentScreen(GameObject& canvas) {
    auto* object = Kit::Stretched("ConsentScreen", &canvas);
    auto* screen = object->AddComponent<TOSManager>();
    auto* root = Kit::Stretched("Root", object);
    // The manager sits on the outer object and only Root is hidden, so the component's own object
    // stays active while the screen is closed.
    screen->Root = root;
    Kit::Shade(root);
    auto* panel = Kit::Panel(root, {960, 1400});
    Kit::Text("Header", panel, {0.5f, 0.92f}, {880, 110}, {0, 0}, "Your Privacy", Kit::DISPLAY_TEXT);
    Kit::Text("Message", panel, {0.5f, 0.8f}, {860, 200}, {0, 0},
              "Choose what we may use. You can read our policies below before you accept.", Kit::BODY_TEXT);
    screen->AdsSectionToggle = ChoiceRow("AdsRow", panel, 0.64f, "Personalised ads");
    screen->AnalyticsToggle = ChoiceRow("AnalyticsRow", panel, 0.52f, "Analytics");

    auto* privacy = LinkButton("PrivacyButton", panel, {0.5f, 0.39f}, {620, 100}, "Privacy Policy");
    auto* terms = LinkButton("TermsButton", panel, {0.5f, 0.30f}, {620, 100}, "Terms of Service");
    auto* analytics = LinkButton("AnalyticsPrivacyButton", panel, {0.5f, 0.21f}, {620, 100}, "Analytics Privacy");
    auto* accept = Kit::Button("AcceptButton", panel, {0.5f, 0.08f}, {520, 140}, {0, 0}, "Accept");

    Platform::Ref<TOSManager> self(screen);
    // The click listener copies the Ref and the method pointer, so it does not depend on bind,
    // which is gone when this function returns.
    auto bind = [self](Platform::Button* button, void (TOSManager::*operation)()) {
        button->onClick.AddPersistentListener([self, operation] {
            if (auto* s = self.Get()) (s->*operation)();
        });
    };
    bind(privacy, &TOSManager::OpenPrivacy);
    bind(terms, &TOSManager::OpenTerms);
    bind(analytics, &TOSManager::OpenAnalyticsPrivacy);
    bind(accept, &TOSManager::AcceptAndClose);
    root->SetActive(false);
    return screen;
}

Architecture::Core::InAppReviewManager* BuildReviewPrompt(GameObject& parent) {
    auto* object = GameObject::Create("InAppReview", &parent);
    return object->AddComponent<Architecture::Core::InAppReviewManager>();
}

// The consent screen is built last, which places it after the review object among the canvas's
// children.
void BuildServiceScreens(GameObject& canvas) {
    BuildReviewPrompt(canvas);
    BuildConsentScreen(canvas);
}

}  // namespace Scenes
