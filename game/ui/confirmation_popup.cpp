/*
 * Shows a question or message in one popup and carries the player's answer back to whoever asked.
 * A request travels as ConfirmationWindowData inside the view data; Open copies it into _data and
 * UpdateUI draws the labels, picture and buttons from it. Both answers pass through TakeNotifier,
 * which empties the stored notifier and closes the popup before the callback runs.
 */
#include "game/ui/confirmation_popup.h"

#include "game/screen_manager/view_manager.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/rect_transform.h"

namespace UI {

void ConfirmationPopup::AskYesNo(const std::string& header, const std::string& message, ConfirmationNotifier notifier) {
    ConfirmationWindowData question;
    question.Header = header;
    question.Message = message;
    question.ConfirmationText = "Yes";
    question.CancellationText = "No";
    question.Notifier = std::move(notifier);
    ScreenManager::ViewManager::OpenPopup<ConfirmationPopup>(ScreenManager::ViewData(question));
}

void ConfirmationPopup::Tell(const std::string& message) {
    ScreenManager::ViewManager::OpenPopup<ConfirmationPopup>(
        ScreenManager::ViewData(ConfirmationWindowData{"", message, nullptr, DISMISS_TEXT, "", nullptr}));
}

void ConfirmationPopup::Open(const ScreenManager::ViewData& data) {
    Popup::Open(data);
    // View data without a request leaves _data alone, so the previous texts are drawn again.
    if (const auto* request = data.Last<ConfirmationWindowData>()) _data = *request;
    UpdateUI(_data);
}

void ConfirmationPopup::UpdateUI(const ConfirmationWindowData& data) {
    if (auto* label = HeaderLabel.Get()) label->SetText(data.Header);
    if (auto* label = MessageLabel.Get()) {
        label->SetText(data.Message);
        // Both anchors get the same point, so the size delta is the label's real size. In a panel
        // 760 high, the place without a picture spans 286 to 626 from the bottom (0.6 * 760 = 456,
        // plus and minus 170).
        const MessagePlace& place = data.Image ? UnderPicture : WithoutPicture;
        auto* rect = label->GetRectTransform();
        rect->SetAnchors(place.Anchor, place.Anchor);
        rect->SetSizeDelta(place.Size);
    }
    if (auto* label = ConfirmationButtonLabel.Get()) label->SetText(data.ConfirmationText);
    if (auto* label = CancelButtonLabel.Get()) label->SetText(data.CancellationText);
    if (auto* image = Image.Get()) {
        image->GetGameObject()->SetActive(data.Image != nullptr);
        if (data.Image) image->SetSprite(data.Image);
        else image->ClearSprite();
    }
    if (auto* button = ConfirmButton.Get()) button->GetGameObject()->SetActive(!data.ConfirmationText.empty());
    if (auto* button = CancelButton.Get()) button->GetGameObject()->SetActive(!data.CancellationText.empty());
    // A dialog with no button could never be dismissed: offer a plain cancel, which grants nothing.
    if (data.ConfirmationText.empty() && data.CancellationText.empty())
        if (auto* button = CancelButton.Get()) {
            button->GetGameObject()->SetActive(true);
            if (auto* label = CancelButtonLabel.Get()) label->SetText(DISMISS_TEXT);
        }
    // Comes last because it reads which buttons the lines above left active.
    CentreLoneButton();
}

void ConfirmationPopup::CentreLoneButton() {
    auto* confirm = ConfirmButton.Get();
    auto* cancel = CancelButton.Get();
    if (!confirm || !cancel) return;
    auto* confirmRect = confirm->GetGameObject()->GetComponent<Platform::RectTransform>();
    auto* cancelRect = cancel->GetGameObject()->GetComponent<Platform::RectTransform>();
    if (!confirmRect || !cancelRect) return;
    // Saved before the first move. Once a lone button has been centred, its own x is gone from the
    // rect and could not be restored for the next two-button question.
    if (!_buttonAnchors) _buttonAnchors = std::pair{confirmRect->AnchorMin(), cancelRect->AnchorMin()};
    const bool both = confirm->GetGameObject()->ActiveSelf() && cancel->GetGameObject()->ActiveSelf();
    const auto place = [both](Platform::RectTransform* rect, Platform::Vector2 twoButtonAnchor) {
        // Only x changes. With saved anchors at 0.28 and 0.72, two visible buttons return there,
        // while one visible button gets 0.5 at its old height.
        const Platform::Vector2 anchor{both ? twoButtonAnchor.x : 0.5f, twoButtonAnchor.y};
        rect->SetAnchorMin(anchor);
        rect->SetAnchorMax(anchor);
    };
    place(confirmRect, _buttonAnchors->first);
    place(cancelRect, _buttonAnchors->second);
}

IRequireConfirmation* ConfirmationPopup::TakeNotifier() {
    // Copied out and cleared before Close, so a close listener that answers again finds no
    // requester and the callback cannot run twice.
    ConfirmationNotifier notifier = _data.Notifier;
    _data.Notifier = nullptr;
    if (auto* guard = Guard.Get()) guard->Raise();
    // Checked again after closing: an onClose listener may have destroyed the requester.
    Close();
    return notifier.Get();
}

void ConfirmationPopup::Confirm() {
    // With no requester to call, the tap just closes the popup.
    if (auto* requester = TakeNotifier()) requester->OnConfirmation();
}

void ConfirmationPopup::Cancel() {
    if (auto* requester = TakeNotifier()) requester->OnCancellation();
}

}  // namespace UI
