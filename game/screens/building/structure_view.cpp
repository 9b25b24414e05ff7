/*
 * Builds the menu's slots once, on first enabling, and afterwards only shows, hides and refreshes
 * them. PopulateList creates a slot per station definition, in the owned or unbuilt mode as the
 * world dictates, and keeps it in _slots. The tab methods all go through ChooseTab, which filters
 * by category, updates the buttons, scrolls back to the start and refreshes every slot. Closing
 * saves the game.
 */
#include "game/screens/building/structure_view.h"

#include <algorithm>

#include "game/architecture/definition_library.h"
#include "game/architecture/engine.h"
#include "game/common/helper.h"
#include "game/world/world_manager.h"

namespace UI {

namespace {
using Definitions::StationCategory;
}  // namespace

Architecture::IArchitecture* StructureView::GetArchitecture() const { return Architecture::Engine::Interface(); }

void StructureView::OnEnable() {
    ScreenView::OnEnable();
    // A second pass would add another full set of slots under the parent and to _slots.
    if (_populated) return;
    _populated = true;
    PopulateList();
}

void StructureView::PopulateList() {
    auto definitions = Architecture::Core::DefinitionLibrary::instance()->GetAll<Definitions::StationDefinition>();
    // A stable sort keeps stations of equal UIOrder in the library's order: orders 2, 1, 2 become
    // 1 and then the two 2s as they stood.
    std::stable_sort(definitions.begin(), definitions.end(),
                     [](const auto& a, const auto& b) { return a->UIOrder < b->UIOrder; });
    if (!_worldManager) _worldManager = GetArchitecture()->GetSystem<World::WorldManager>();
    auto* parent = StructureSlotParent.Get();
    if (!StructureSlotPrefab || !parent) return;
    for (const auto& definition : definitions) {
        auto* object = StructureSlotPrefab(parent);
        auto* slot = object ? object->GetComponent<StructureSlot>() : nullptr;
        if (!slot) continue;
        // Named after its station, so the tutorial and tests can find it.
        object->Name = definition->AssetName;
        auto built = _worldManager ? _worldManager->GetStructureWithDefinition(definition.get()) : nullptr;
        if (built) slot->SetFromStructure(built);
        else slot->SetFromDefinition(definition, BuildController);
        // An upgrade in one slot refreshes them all, since the spent resources change what the
        // others can afford. The Ref is tested because the view may be gone when the event fires.
        Platform::Ref<StructureView> self(this);
        slot->OnUpgraded.AddListener([self] {
            if (auto* view = self.Get())
                for (const auto& each : view->_slots)
                    if (auto* s = each.Get()) s->Refresh();
        });
        _slots.emplace_back(slot);
    }
}

void StructureView::Open(const ScreenManager::ViewData&) {
    // The caller's data is not passed on; each opening starts on the potion tab, whose selection
    // also refreshes the slots.
    ScreenView::Open(ScreenManager::ViewData());
    FilterPotions();
}

void StructureView::Close() {
    ScreenView::Close();
    Architecture::Core::Helper::SaveGame();
}

void StructureView::FilterPotions() { ChooseTab(StationCategory::Potion, PotionButton.Get()); }
void StructureView::FilterScrolls() { ChooseTab(StationCategory::Scroll, ScrollButton.Get()); }
void StructureView::FilterAmulet() { ChooseTab(StationCategory::Amulet, AmuletButton.Get()); }
void StructureView::FilterOther() { ChooseTab(StationCategory::Other, OtherButton.Get()); }

void StructureView::ChooseTab(StationCategory category, Platform::Button* chosen) {
    FilterByCategory(category);
    // Only the chosen tab's button is made unpressable, which marks it as the current one; unset
    // buttons are skipped.
    for (auto* button : {PotionButton.Get(), ScrollButton.Get(), AmuletButton.Get(), OtherButton.Get()})
        if (button) button->SetInteractable(button != chosen);
    if (auto* scroll = ScrollView.Get()) scroll->SetHorizontalNormalizedPosition(0);
    UpdateSlots();
}

void StructureView::FilterByCategory(StationCategory category) {
    // A slot without a definition belongs to no category and is hidden on every tab.
    for (const auto& each : _slots)
        if (auto* slot = each.Get())
            slot->GetGameObject()->SetActive(slot->Definition && slot->Definition->StationCategory == category);
}

// Hidden slots are refreshed too, so they are up to date when their tab is chosen.
void StructureView::UpdateSlots() {
    for (const auto& each : _slots)
        if (auto* slot = each.Get()) slot->Refresh();
}

// Searches all slots, including those hidden by the current tab, and returns null if no definition
// has that asset name.
Platform::RectTransform* StructureView::GetRectFromDefinition(const std::string& definitionName) const {
    for (const auto& each : _slots)
        if (auto* slot = each.Get(); slot && slot->Definition && slot->Definition->AssetName == definitionName)
            return slot->GetGameObject()->GetComponent<Platform::RectTransform>();
    return nullptr;
}

}  // namespace UI
