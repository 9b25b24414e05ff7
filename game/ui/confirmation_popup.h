#pragma once

#include <optional>
#include <utility>

#include "game/screen_manager/popup.h"
#include "game/ui/tap_guard.h"
#include "game/vocabulary/confirmation_window_data.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace UI {

// The one question-and-message dialog. It closes before it calls its requester back, so the
// requester may open it (or another popup) again from the callback.
class ConfirmationPopup : public ScreenManager::Popup {
public:
    IDLE_TYPE_NAME("UI.ConfirmationPopup")
    static constexpr const char* DISMISS_TEXT = "Ok";

    Platform::Ref<Platform::Label> HeaderLabel;
    Platform::Ref<Platform::Label> MessageLabel;
    // Where the message sits in the panel (anchor and size): under the picture when there is one,
    // else in the room the picture would take.
    struct MessagePlace {
        Platform::Vector2 Anchor;
        Platform::Vector2 Size;
    };
    MessagePlace UnderPicture{{0.5f, 0.43f}, {820, 240}};
    MessagePlace WithoutPicture{{0.5f, 0.6f}, {820, 340}};
    Platform::Ref<Platform::Label> ConfirmationButtonLabel;
    Platform::Ref<Platform::Label> CancelButtonLabel;
    Platform::Ref<Platform::Image> Image;
    Platform::Ref<Platform::Button> ConfirmButton;
    Platform::Ref<Platform::Button> CancelButton;
    // Raised as an answer closes the dialog.
    Platform::Ref<TapGuard> Guard;

    // Opens the dialog with a "Yes" and a "No" button that answer the requester.
    static void AskYesNo(const std::string& header, const std::string& message, ConfirmationNotifier notifier);
    // Opens the dialog as a plain message with one "Ok" button.
    static void Tell(const std::string& message);

    void Open(const ScreenManager::ViewData& data) override;
    void UpdateUI(const ConfirmationWindowData& data);
    void Confirm();
    void Cancel();

    const ConfirmationWindowData& Data() const { return _data; }

private:
    // Hands the requester out once: a later open without new data cannot call it again.
    IRequireConfirmation* TakeNotifier();
    // A lone button stands in the middle of the row the two share.
    void CentreLoneButton();

    ConfirmationWindowData _data;
    // Where the template placed the two buttons (confirm, cancel), taken at the first redraw.
    std::optional<std::pair<Platform::Vector2, Platform::Vector2>> _buttonAnchors;
};

}  // namespace UI
