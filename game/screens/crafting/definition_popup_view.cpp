/*
 * Collects the enabled items usable in recipes, narrows them by the caller's filter and lists them
 * with the producible ones first. TakeRequest has to run before the list is built, because it
 * stores the filter that Open then applies. A pick goes through OnPicked to the requester taken
 * from the view data, and the popup closes whether or not that requester is still there.
 */
#include "game/screens/crafting/definition_popup_view.h"

#include <algorithm>

#include "game/architecture/definition_library.h"
#include "game/architecture/engine.h"
#include "game/world/world_manager.h"

namespace UI::Util {

void DefinitionPopupView::Open(const ScreenManager::ViewData& data) {
    Popup::Open(data);
    TakeRequest(data);

    auto* library = Architecture::Core::DefinitionLibrary::instance();
    foundList =
        library->GetAll<Definitions::ItemDefinition>([](const std::shared_ptr<Definitions::ItemDefinition>& item) {
            return item->IsEnabled && item->CanBeUsedInRecipe;
        });
    if (_listQuery) std::erase_if(foundList, [this](const auto& item) { return !_listQuery(*item); });

    auto* world = Architecture::Engine::Interface()->GetSystem<World::WorldManager>();
    auto producible = [world](const auto& item) { return world && world->DoesOwnStructureThatCreatesItem(item.get()); };
    // Stable, so the library's order survives inside both groups: with B and D producible, A B C D
    // becomes B D A C. Without a world manager nothing counts as producible and the order stays.
    std::stable_partition(foundList.begin(), foundList.end(), producible);

    if (auto* list = ListDisplay.Get())
        list->SetList(foundList, false,
                      std::function<void(const std::shared_ptr<Definitions::ItemDefinition>&)>(
                          [this](const auto& item) { OnPicked(item); }));
}

void DefinitionPopupView::TakeRequest(const ScreenManager::ViewData& data) {
    if (auto* requester = data.Last<Inventory::ICanRequestDefinition>()) {
        _requester = requester;
        // The interface has no lifetime of its own, so the cast looks for a Platform::Object
        // behind it. A requester that is none gets a null token, which Requester treats as still
        // alive.
        auto* object = dynamic_cast<Platform::Object*>(requester);
        _requesterLife = object ? object->Life() : nullptr;
    }
    if (auto* filter = data.Last<ItemFilter>()) _listQuery = *filter;
}

Inventory::ICanRequestDefinition* DefinitionPopupView::Requester() const {
    if (_requesterLife && !_requesterLife->Alive) return nullptr;
    return _requester;
}

void DefinitionPopupView::OnPicked(const std::shared_ptr<Definitions::ItemDefinition>& item) {
    if (auto* requester = Requester()) requester->OnDefinitionFetched(item);
    Close();
}

}  // namespace UI::Util
