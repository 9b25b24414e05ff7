#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/architecture/type_name.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/routine.h"
#include "platform/ui/ui_event.h"

namespace Platform {
class Button;
class GameObject;
class InputField;
}  // namespace Platform

namespace Architecture::Ads {

// The one-time age question of the first start. It raises OnConfirmed with a valid age and hides;
// the start-up turns the age into the ads service's privacy settings.
class AgeGateManager : public Platform::Component {
public:
    static constexpr std::string_view TypeFullName = "Architecture.Ads.AgeGateManager";

    Platform::Ref<Platform::GameObject> Root;
    Platform::Ref<Platform::InputField> InputField;
    Platform::Ref<Platform::Button> ContinueButton;
    Platform::UIEvent<int> OnConfirmed;

    // Shows the dialog and ends once it has been hidden.
    Platform::Routine OpenAndAwaitClose();
    void OnValueChanged(const std::string& text);
    void Close();
    void OpenPrivacyPolicy();
    void OpenTos();

    // A 32-bit decimal integer with optional surrounding blanks and a leading sign.
    static std::optional<int> ParseAge(std::string_view text);
};

}  // namespace Architecture::Ads
