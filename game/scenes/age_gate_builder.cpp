/*
 * Builds the age dialog under a canvas and wires it to the gate component that runs it. The gate
 * sits on an outer object and the visible parts hang under a separate root, so the dialog can be
 * hidden while the gate's own object stays active. Typing and button clicks reach the gate through
 * listeners added here, and the caller gets the gate back to open it later.
 */
#include "game/scenes/age_gate_builder.h"

#include "game/architecture/age_gate_manager.h"
#include "game/scenes/kit/widget_kit.h"
#include "game/scenes/link_button.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"

namespace Scenes {

using Platform::GameObject;

Architecture::Ads::AgeGateManager* BuildAgeGate(GameObject& canvas) {
    auto* object = Kit::Stretched("AgeGate", &canvas);
    auto* gate = object->AddComponent<Architecture::Ads::AgeGateManager>();
    auto* root = Kit::Stretched("Root", object);
    gate->Root = root;
    Kit::Shade(root);
    auto* panel = Kit::Panel(root, {940, 1100});
    Kit::Text("Header", panel, {0.5f, 0.88f}, {860, 110}, {0, 0}, "How old are you?", Kit::DISPLAY_TEXT);
    Kit::Text("Message", panel, {0.5f, 0.71f}, {840, 200}, {0, 0},
              "We ask once, so that the ads you see suit your age.", Kit::BODY_TEXT);

    auto* fieldObject = Kit::Placed("AgeInput", panel, {0.5f, 0.52f}, {480, 130});
    fieldObject->AddComponent<Platform::Image>()->Color = Platform::Color::White();
    auto* field = fieldObject->AddComponent<Platform::InputField>();
    field->ContentType = Platform::InputContentType::IntegerNumber;
    // Three characters leave room for entries up to 999.
    field->SetCharacterLimit(3);
    auto* placeholder =
        Kit::Text("Placeholder", fieldObject, {0.5f, 0.5f}, {460, 120}, {0, 0}, "Your age", Kit::HEADING_TEXT);
    placeholder->Color = Kit::HINT;
    // The placeholder is handed over as a whole object, while the typed text below is handed over
    // as its label.
    field->Placeholder = placeholder->GetGameObject();
    field->TextComponent = Kit::Text("Text", fieldObject, {0.5f, 0.5f}, {460, 120}, {0, 0}, "", Kit::TITLE_TEXT);
    gate->InputField = field;

    auto* proceed = Kit::Button("ContinueButton", panel, {0.5f, 0.33f}, {480, 140}, {0, 0}, "Continue");
    proceed->SetInteractable(false);
    gate->ContinueButton = proceed;

    auto* privacy = LinkButton("PrivacyButton", panel, {0.27f, 0.12f}, {400, 110}, "Privacy Policy");
    auto* terms = LinkButton("TermsButton", panel, {0.73f, 0.12f}, {400, 110}, "Terms of Service");

    // The listeners hold this reference instead of the raw pointer and check it on every call, so
    // an event that arrives after the gate is gone does nothing.
    Platform::Ref<Architecture::Ads::AgeGateManager> self(gate);
    field->onValueChanged.AddPersistentListener([self](const std::string& text) {
        if (auto* g = self.Get()) g->OnValueChanged(text);
    });
    proceed->onClick.AddPersistentListener([self] {
        if (auto* g = self.Get()) g->Close();
    });
    privacy->onClick.AddPersistentListener([self] {
        if (auto* g = self.Get()) g->OpenPrivacyPolicy();
    });
    terms->onClick.AddPersistentListener([self] {
        if (auto* g = self.Get()) g->OpenTos();
    });
    // Hidden last and only from the root down; the outer object with the gate on it is not
    // switched off here.
    root->SetActive(false);
    return gate;
}

}  // namespace Scenes
