#pragma once

#include <optional>
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_event.h"

namespace Architecture::Ads {

// The one-time age question of the first start. The start-up listens to OnConfirmed while the
// dialog is open and turns the age into the ads privacy settings.
class AgeGateManager : public Platform::Component {
public:
    static constexpr std::string_view TypeFullName = "Architecture.Ads.AgeGateManager";

    Platform::Ref<Platform::GameObject> Root;
    Platform::Ref<Platform::InputField> InputField;
    Platform::Ref<Platform::Button> ContinueButton;
    Platform::UIEvent<int> OnConfirmed;

    // Shows the dialog and ends once it has been closed with a valid age.
    Platform::Routine OpenAndAwaitClose();
    bool IsOpen() const { return Root && Root->ActiveSelf(); }

    // Bound to the field: the continue button takes a tap only for an age above 0.
    void OnValueChanged(const std::string& text);
    // Bound to the continue button.
    void Close();
    // Bound to the two link buttons: the privacy policy and the terms, in the browser.
    void OpenPrivacyPolicy();
    void OpenTos();

    // A 32-bit decimal integer, surrounding white space and a leading sign allowed; none otherwise.
    static std::optional<int> ParseAge(const std::string& text);

    std::string TypeName() const override { return "AgeGateManager"; }
};

}  // namespace Architecture::Ads
