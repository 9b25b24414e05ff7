/*
 * Fills the shop's two pack lists from remote config when the view is initialised, and sends the
 * player back to the view they came from. Open remembers that view by its type name, and Close
 * opens it again.
 */
#include "game/screens/progress/shop_view.h"

#include <memory>
#include <vector>

#include "game/architecture/engine.h"
#include "game/architecture/remote_config/remote_config.h"
#include "game/screen_manager/screen_view.h"
#include "game/screen_manager/view_manager.h"
#include "game/world/workshop.h"

namespace UI {

namespace {

// Copies each pack into its own shared object, so the lists hold no pointers into the config
// vectors.
std::vector<std::shared_ptr<IAPs::IAPPurchase>> Shared(const std::vector<IAPs::IAPPurchase>& packs) {
    std::vector<std::shared_ptr<IAPs::IAPPurchase>> out;
    for (const auto& pack : packs) out.push_back(std::make_shared<IAPs::IAPPurchase>(pack));
    return out;
}

}  // namespace

void ShopView::Initialise() {
    ScreenManager::Popup::Initialise();
    using Architecture::Core::RemoteConfig;
    auto* workshop = Architecture::Engine::Interface()->GetSystem<World::Workshop>();
    // A missing workshop counts as a starter, and the limit itself is included: with a limit of 5,
    // level 5 still gets the new player packs and level 6 the normal specials.
    const bool starter = !workshop || workshop->CurrentLevel() <= RemoteConfig::Globals.MaxLevelForStarterPack;
    if (auto* specials = SpecialsList.Get())
        specials->SetList<IAPs::IAPPurchase>(Shared(starter ? RemoteConfig::IAPSettings.NewPlayerSpecialPurchases
                                                            : RemoteConfig::IAPSettings.SpecialPurchases),
                                             false, {});
    if (auto* regular = PurchaseList.Get())
        regular->SetList<IAPs::IAPPurchase>(Shared(RemoteConfig::IAPSettings.RegularPurchases), false, {});
}

void ShopView::Open(const ScreenManager::ViewData& data) {
    ScreenManager::UIElement::Open(data);
    if (auto* view = data.Last<ScreenManager::ScreenView>()) _returnToView = std::string(view->GetTypeFullName());
}

void ShopView::Close() {
    ScreenManager::UIElement::Close();
    if (_returnToView.empty()) return;
    const std::string view = _returnToView;
    // Emptied before the view opens, so a Close reached during that call finds no name and stops.
    _returnToView.clear();
    ScreenManager::ViewManager::OpenView(view);
}

}  // namespace UI
