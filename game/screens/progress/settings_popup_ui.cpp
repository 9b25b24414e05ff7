/*
 * Applies and stores the sound volumes and runs the account actions of the settings popup. A
 * slider change is clamped, sent to the audio manager and saved at once; Start sends stored
 * volumes to the audio manager, while Open only puts them on the sliders. Logging out and
 * unlinking go through Ask, which records the request in _type and opens a yes/no popup;
 * OnConfirmation then picks the next step from _type. Sign-in and unlinking run as coroutines that
 * hold a Ref, since the popup may be gone when they resume.
 */
#include "game/screens/progress/settings_popup_ui.h"

#include <algorithm>
#include <cmath>

#include "game/architecture/account_reset.h"
#include "game/architecture/backend/backend.h"
#include "game/architecture/tos_manager.h"
#include "game/screen_manager/view_manager.h"
#include "game/ui/confirmation_popup.h"
#include "game/ui/credit_popup.h"
#include "game/ui/small_loading_screen.h"
#include "platform/audio/audio_manager.h"
#include "platform/persistence/player_prefs.h"
#include "platform/runtime/runtime.h"
#include "platform/services/services.h"
#include "platform/tween/tweens.h"

namespace UI {

namespace {

using Platform::PlayerPrefs;

// NaN would pass through std::clamp, as its comparisons with the bounds are false, so non-finite
// values are caught first and become full volume. 1.7 gives 1, -0.2 gives 0 and NaN gives 1.
float Clamped(float volume) { return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f; }

// Saves the preferences on each call, so a slider reporting many steps in one drag saves at each
// of them.
void Store(const char* key, float volume) {
    PlayerPrefs::SetFloat(key, volume);
    PlayerPrefs::Save();
}

}  // namespace

// Only a stored value is clamped; the fallback for a missing key comes back as given.
float SettingsPopupUI::StoredVolume(const char* key, float fallback) {
    return PlayerPrefs::HasKey(key) ? Clamped(PlayerPrefs::GetFloat(key, fallback)) : fallback;
}

void SettingsPopupUI::Start() {
    // The stored volumes apply from the start, before the popup is ever opened.
    if (PlayerPrefs::HasKey(MUSIC_KEY)) Platform::AudioManager::SetMusicMasterVolume(StoredVolume(MUSIC_KEY, 1));
    if (PlayerPrefs::HasKey(EFFECTS_KEY))
        Platform::AudioManager::SetBusVolume(EFFECTS_BUS, StoredVolume(EFFECTS_KEY, 1));
}

// Doubles as a redraw: Login, Unlink and OnConfirmation call it again so the identifier label
// follows the sign-in state. A slider without a stored volume keeps its position.
void SettingsPopupUI::Open(const ScreenManager::ViewData& data) {
    ScreenManager::UIElement::Open(data);
    // Without notifying: opening the popup writes nothing back.
    if (auto* music = BGMSlider.Get(); music && PlayerPrefs::HasKey(MUSIC_KEY))
        music->SetValueWithoutNotify(StoredVolume(MUSIC_KEY, 1));
    if (auto* effects = SFXSlider.Get(); effects && PlayerPrefs::HasKey(EFFECTS_KEY))
        effects->SetValueWithoutNotify(StoredVolume(EFFECTS_KEY, 1));
    if (auto* id = IDLabel.Get())
        id->SetText(Architecture::Core::Backend::IsSignedIn() ? Architecture::Core::Backend::PlayerId()
                                                              : std::string());
}

void SettingsPopupUI::OnBGMSliderChanged() {
    auto* slider = BGMSlider.Get();
    if (!slider) return;
    // The same clamped value is played and stored, so the next Start restores what is heard now.
    const float volume = Clamped(slider->Value());
    Platform::AudioManager::SetMusicMasterVolume(volume);
    Store(MUSIC_KEY, volume);
}

void SettingsPopupUI::OnSFXSliderChanged() {
    auto* slider = SFXSlider.Get();
    if (!slider) return;
    const float volume = Clamped(slider->Value());
    Platform::AudioManager::SetBusVolume(EFFECTS_BUS, volume);
    Store(EFFECTS_KEY, volume);
}

void SettingsPopupUI::OpenPrivacy() { Platform::Services::Links().Open(PRIVACY_LINK); }
void SettingsPopupUI::OpenTwitter() { Platform::Services::Links().Open(SOCIAL_LINK); }
void SettingsPopupUI::OpenEmail() { Platform::Services::Links().Open(SUPPORT_LINK); }

void SettingsPopupUI::OpenCredits() { ScreenManager::ViewManager::OpenPopup<CreditPopup>(); }

void SettingsPopupUI::Login() {
    // Drops a logout or unlink question still pending; a yes arriving after this finds None and
    // does nothing.
    _type = RequestType::None;
    ScreenManager::ViewManager::OpenPopup<SmallLoadingScreen>();
    // The popup goes in as a parameter, not a capture: the lambda object is gone once the
    // statement ends, while parameters are kept in the coroutine's own frame.
    Platform::Ref<SettingsPopupUI> self(this);
    // The spinner goes on every outcome; the sign-in itself never fails.
    [](Platform::Ref<SettingsPopupUI> popup) -> Platform::Task<void> {
        try {
            co_await Architecture::Core::Backend::LoginToCloud();
        } catch (...) {
        }
        ScreenManager::ViewManager::ClosePopup<SmallLoadingScreen>();
        // Without the IsOpen check, a sign-in ending late would bring back a popup the player had
        // closed.
        if (auto* settings = popup.Get(); settings && settings->IsOpen()) settings->Open(ScreenManager::ViewData());
    }(self)
                                                    .Forget("settings sign-in");
}

void SettingsPopupUI::CopyIDToClipboard() {
    auto* id = IDLabel.Get();
    Platform::Services::Clipboard().SetText(id ? id->Text() : std::string());
    if (auto* caption = CopyButtonLabel.Get()) caption->SetText(COPIED_CAPTION);
    auto* copied = CopyLabel.Get();
    if (!copied) return;
    // A second copy within the 2.5 seconds would otherwise leave two fades on one label, and the
    // earlier one would restore the caption too soon.
    Platform::Tweens::KillTweensOf(copied);
    copied->SetAlpha(1);
    // Captured as a Ref because the label may be destroyed before the fade completes.
    Platform::Ref<Platform::Label> caption = CopyButtonLabel;
    Platform::Tweens::Fade(copied, 0, COPY_FADE_SECONDS)->OnComplete([caption] {
        if (auto* label = caption.Get()) label->SetText(COPY_CAPTION);
    });
}

void SettingsPopupUI::OpenPrivacyChoices() {
    auto* consent = Platform::Runtime::Current().Scenes().FindObjectOfType<Architecture::Core::TOSManager>();
    if (consent) consent->Open();
}

void SettingsPopupUI::Ask(RequestType type, const char* message) {
    // Set before the question opens, so the answer finds the request it belongs to.
    _type = type;
    ConfirmationPopup::AskYesNo("", message, this);
}

void SettingsPopupUI::RequestLogout() { Ask(RequestType::Logout, LOGOUT_MESSAGE); }

void SettingsPopupUI::RequestUnlink() { Ask(RequestType::Unlink, UNLINK_MESSAGE); }

// Unlinking takes two confirmations: the first moves _type from Unlink to Unlink2 and asks again,
// the second starts the reset. LogOut and Unlink set _type back to None, so a repeated yes does
// nothing. Cancelling leaves _type as it is until another request or a login overwrites it.
void SettingsPopupUI::OnConfirmation() {
    switch (_type) {
        case RequestType::None: return;
        case RequestType::Unlink: Ask(RequestType::Unlink2, UNLINK_AGAIN_MESSAGE); break;
        case RequestType::Logout: LogOut(); break;
        case RequestType::Unlink2: Unlink(); break;
    }
    Open(ScreenManager::ViewData());
}

void SettingsPopupUI::LogOut() {
    _type = RequestType::None;
    // Signed out first, so the message tells the truth.
    Architecture::Core::Backend::Logout();
    const bool signedOut = !Architecture::Core::Backend::IsSignedIn();
    ScreenManager::ViewManager::OpenPopup<ConfirmationPopup>(ScreenManager::ViewData(
        ConfirmationWindowData{"", signedOut ? "Logged Out!" : "Could not log out.", nullptr, "Ok", "", nullptr}));
}

void SettingsPopupUI::Unlink() {
    _type = RequestType::None;
    // Keeps a second reset from starting while one runs. The flag is lowered only after a failure,
    // never after success.
    if (_unlinking) return;
    _unlinking = true;
    ScreenManager::ViewManager::OpenPopup<SmallLoadingScreen>();
    // On success the workshop is loaded again on the new game, and this popup goes with it.
    [](Platform::Ref<SettingsPopupUI> popup) -> Platform::Task<void> {
        const auto outcome = co_await Architecture::Core::AccountReset::Run();
        if (outcome.Done) co_return;
        // Reached only on failure; after a success the loading screen is not closed here.
        ScreenManager::ViewManager::ClosePopup<SmallLoadingScreen>();
        ScreenManager::ViewManager::OpenPopup<ConfirmationPopup>(
            ScreenManager::ViewData(ConfirmationWindowData{"", outcome.Failure, nullptr, "Ok", "", nullptr}));
        if (auto* settings = popup.Get()) {
            // Lowered even when the popup has been closed meanwhile, so unlinking can be tried
            // again after it is reopened.
            settings->_unlinking = false;
            if (settings->IsOpen()) settings->Open(ScreenManager::ViewData());
        }
    }(Platform::Ref<SettingsPopupUI>(this))
                                                    .Forget("unlink");
}

}  // namespace UI
