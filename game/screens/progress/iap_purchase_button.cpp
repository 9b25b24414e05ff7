/*
 * Fills one row for a premium pack and answers its buttons. SetUI casts the model to a pack, keeps
 * it in the row and writes payouts, art, name and price from it; PreviewCosmetic reads that kept
 * pack later, so it does nothing until one has been set. Buy takes no payment and grants nothing:
 * it opens a popup with a fixed message. Each widget is optional and checked before use.
 */
#include "game/screens/progress/iap_purchase_button.h"

#include <string>

#include <fmt/format.h>

#include "game/definitions/core_definition.h"
#include "game/inventory/resource_reward.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/creatures/equipment_info_popup.h"
#include "game/ui/confirmation_popup.h"
#include "platform/assets/asset_loader.h"

namespace UI {

namespace {

// Commas go in from the right, so positions further left stay valid: 1234567 gets one at 4, giving
// 1234,567, then at 1, giving 1,234,567. The loop stops before 0, so 123 gets no leading comma.
// Widening before the negation keeps the lowest int from overflowing.
std::string Grouped(int amount) {
    std::string digits = std::to_string(amount < 0 ? -static_cast<long long>(amount) : amount);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
    return amount < 0 ? "-" + digits : digits;
}

// The pack's own art, or the icon of what it gives first when the content has no such art.
std::string ArtOf(const IAPs::IAPPurchase& pack) {
    // An empty payout list also ends here, because the other return reads the first entry.
    if (Platform::AssetLoader::Current().HasSpriteArt(pack.DisplaySprite) || pack.Payouts.Empty())
        return pack.DisplaySprite;
    return Inventory::ResourceReward::ResourceSpriteName(pack.Payouts.begin()->first);
}

}  // namespace

std::string IAPPurchaseButton::PayoutText(const IAPs::IAPPurchase& pack) {
    std::string text;
    for (const auto& [type, amount] : pack.Payouts)
        text += fmt::format("<sprite index=[{0}]> {1} \n", static_cast<int>(type) - 1, Grouped(amount));
    return text;
}

void IAPPurchaseButton::SetUI(const std::shared_ptr<ICanDisplayInList>& target) {
    GenericListItemUI::SetUI(target);
    if (auto* cosmetic = CosmeticImage.Get()) cosmetic->GetGameObject()->SetActive(false);
    _linkedPurchase = std::dynamic_pointer_cast<IAPs::IAPPurchase>(target);
    // A model of another type leaves null here, and the labels below are not touched.
    if (!_linkedPurchase) return;
    const auto& pack = *_linkedPurchase;
    std::string text = PayoutText(pack);
    // Without a store nobody has bought a one-time pack yet.
    if (auto* owned = HasPurchased.Get()) owned->SetActive(false);
    if (!pack.RewardDefinitionName.empty())
        if (auto definition = pack.RewardDefinition()) text += "1 x " + definition->DisplayName;
    if (auto* amount = PurchaseAmount.Get()) amount->SetText(text);
    if (auto* image = DisplayImage.Get()) image->SetSprite(ArtOf(pack));
    if (auto* name = NameLabel.Get()) name->SetText(pack.PackageName);
    if (auto* cost = CostLabel.Get()) cost->SetText(pack.LocalisedPriceString);
    if (auto* preview = PreviewButton.Get()) preview->SetActive(!pack.RewardDefinitionName.empty());
}

void IAPPurchaseButton::Refresh() {
    if (_linkedPurchase) return;
    if (auto* button = BuyButton.Get()) button->SetInteractable(false);
    if (auto* owned = HasPurchased.Get()) owned->SetActive(true);
}

void IAPPurchaseButton::PreviewCosmetic() {
    if (!_linkedPurchase) return;
    if (auto definition = _linkedPurchase->RewardDefinition())
        ScreenManager::ViewManager::OpenView<CosmeticsPreviewPopup>(ScreenManager::ViewData(definition));
}

void IAPPurchaseButton::Buy() {
    ScreenManager::ViewManager::OpenPopup<ConfirmationPopup>(
        ScreenManager::ViewData(ConfirmationWindowData{"", NO_STORE, nullptr, "Ok", "", nullptr}));
}

}  // namespace UI
