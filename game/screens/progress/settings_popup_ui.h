#pragma once

#include "game/screen_manager/popup.h"
#include "game/vocabulary/i_require_confirmation.h"
#include "platform/runtime/object.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace UI {

// The device settings and the account: volumes kept in the player preferences, the player's
// identifier and its copy, links, credits, the privacy choices, signing in and out and unlinking.
class SettingsPopupUI : public ScreenManager::Popup, public IRequireConfirmation {
public:
    IDLE_TYPE_NAME("UI.SettingsPopupUI")

    enum class RequestType : int { None = 0, Logout = 1, Unlink = 2, Unlink2 = 3 };

    static constexpr const char* MUSIC_KEY = "BGMVolume";
    static constexpr const char* EFFECTS_KEY = "SFXVolume";
    static constexpr const char* EFFECTS_BUS = "SFXBUS";
    static constexpr const char* LOGOUT_MESSAGE = "Do you wish to log out from cloud services?";
    static constexpr const char* UNLINK_MESSAGE =
        "Do you wish to unlink? This is <b><u>PERMANENT</b></u> will remove all saves and account data.";
    static constexpr const char* UNLINK_AGAIN_MESSAGE =
        "This is <b><u>PERMANENT</b></u> and all data will be unrecoverable, you will not be warned again. \n Are you "
        "sure?";
    static constexpr float COPY_FADE_SECONDS = 2.5f;
    static constexpr const char* COPY_CAPTION = "Copy";
    static constexpr const char* COPIED_CAPTION = "Copied!";
    static constexpr const char* PRIVACY_LINK = "https://idle-workshop.example/privacy";
    static constexpr const char* SOCIAL_LINK = "https://idle-workshop.example/news";
    static constexpr const char* SUPPORT_LINK = "mailto:support@idle-workshop.example";

    Platform::Ref<Platform::Slider> BGMSlider;
    Platform::Ref<Platform::Slider> SFXSlider;
    Platform::Ref<Platform::Label> IDLabel;
    // Flashed after a copy.
    Platform::Ref<Platform::Label> CopyLabel;
    // The copy button's own caption, which says "Copied!" while the note shows.
    Platform::Ref<Platform::Label> CopyButtonLabel;

    void Open(const ScreenManager::ViewData& data) override;
    // Bound to the sliders' changes.
    void OnBGMSliderChanged();
    void OnSFXSliderChanged();
    // Bound to the buttons.
    void CopyIDToClipboard();
    // The privacy screen, with the choices as stored.
    void OpenPrivacyChoices();
    void OpenPrivacy();
    void OpenTwitter();
    void OpenEmail();
    void OpenCredits();
    void Login();
    void RequestLogout();
    void RequestUnlink();
    void OnConfirmation() override;
    void OnCancellation() override {}

    // A stored volume read back: anything outside 0..1 is clamped.
    static float StoredVolume(const char* key, float fallback);
    RequestType PendingRequest() const { return _type; }

protected:
    void Start() override;

private:
    void Ask(RequestType type, const char* message);
    void LogOut();
    void Unlink();

    RequestType _type = RequestType::None;
    bool _unlinking = false;
};

}  // namespace UI
