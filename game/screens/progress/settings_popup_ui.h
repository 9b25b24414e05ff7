#pragma once

#include "game/screen_manager/popup.h"
#include "game/ui/i_require_confirmation.h"
#include "platform/runtime/object.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace UI {

// The device settings and the account: volumes kept in the player preferences, the player's
// identifier, links, credits, signing in and out.
class SettingsPopupUI : public ScreenManager::Popup, public IRequireConfirmation {
public:
    IDLE_TYPE_NAME("UI.SettingsPopupUI")

    enum class RequestType : int { None = 0, Logout = 1, Unlink = 2, Unlink2 = 3 };

    static constexpr const char* MUSIC_KEY = "BGMVolume";
    static constexpr const char* EFFECTS_KEY = "SFXVolume";
    static constexpr const char* EFFECTS_BUS = "SFXBUS";
    static constexpr const char* LOGOUT_MESSAGE = "Do you wish to log out from cloud services?";
    static constexpr const char* PRIVACY_LINK = "https://idle-workshop.example/privacy";
    static constexpr const char* SOCIAL_LINK = "https://idle-workshop.example/news";
    static constexpr const char* SUPPORT_LINK = "mailto:support@idle-workshop.example";

    Platform::Ref<Platform::Slider> BGMSlider;
    Platform::Ref<Platform::Slider> SFXSlider;
    Platform::Ref<Platform::Label> IDLabel;

    void Open(const ScreenManager::ViewData& data) override;
    // Bound to the sliders' changes.
    void OnBGMSliderChanged();
    void OnSFXSliderChanged();
    // Bound to the buttons.
    void OpenPrivacy();
    void OpenTwitter();
    void OpenEmail();
    void OpenCredits();
    void Login();
    void RequestLogout();
    void OnConfirmation() override;
    void OnCancellation() override {}

    // A stored volume read back: anything outside 0..1 is clamped.
    static float StoredVolume(const char* key, float fallback);

protected:
    void Start() override;

private:
    RequestType _type = RequestType::None;
};

}  // namespace UI
