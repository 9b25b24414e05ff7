#pragma once

#include <string>

#include "game/architecture/i_system.h"
#include "game/screen_manager/popup.h"
#include "platform/runtime/object.h"
#include "platform/runtime/task.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"

namespace UI {

// A seven-character code exchanged once, through the cloud, for what it carries.
class RedeemPopup : public ScreenManager::Popup, public Architecture::ICanGetSystem {
public:
    IDLE_TYPE_NAME("UI.RedeemPopup")

    Architecture::IArchitecture* GetArchitecture() const override;

    static constexpr int CODE_LENGTH = 7;
    static constexpr const char* INVALID = "Invalid Redeem";
    static constexpr const char* INVALID_REPLY = "Invalid Redeem!";
    static constexpr const char* ALREADY_USED = "Already used redeem!";
    static constexpr const char* FAILED = "Error using redeem!";

    Platform::Ref<Platform::Button> RedeemButton;
    Platform::Ref<Platform::InputField> InputField;

    // Bound to the field's changes and to the redeem button.
    void ValidateText(const std::string& text);
    void AttemptRedeem();

private:
    Platform::Task<void> RequestRedeem(std::string code);
    void Finish();

    bool _requesting = false;
};

}  // namespace UI
