/*
 * Runs the paid replacement of a creature's traits. RefreshUI is where a new or cleared creature
 * arrives: it rebuilds one row per trait slot, and a tap on a row leads to OnSelectionChanged,
 * which prices the marked rows into _costs. BeginRoll prices them once more, takes the payment,
 * swaps the traits and hands the result to another popup. These steps share _creature,
 * _traitSelections and _costs, so the rows must be rebuilt whenever the creature changes.
 */
#include "game/screens/creatures/trait_reroll_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/architecture/definition_library.h"
#include "game/architecture/engine.h"
#include "game/architecture/remote_config/remote_config.h"
#include "game/common/collection_extension.h"
#include "game/common/helper.h"
#include "game/common/number_extensions.h"
#include "game/creatures/creature_manager.h"
#include "game/creatures/puppet_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/creatures/creature_select_popup.h"
#include "game/screens/creatures/reroll_trait_popup.h"
#include "game/ui/rows/trait_selection_display.h"
#include "game/vocabulary/tracked_game_stat.h"
#include "game/world/station.h"
#include "game/world/world_manager.h"
#include "platform/runtime/game_object.h"

namespace UI {

using Inventory::ResourceType;
using TraitPtr = std::shared_ptr<Definitions::TraitDefinition>;

Architecture::IArchitecture* RespecView::GetArchitecture() const { return Architecture::Engine::Interface(); }

Inventory::InventoryManager* RespecView::InventoryManager() {
    // Looked up on first use and kept; a null result is not kept, so the next call asks again.
    if (!_inventoryManager) _inventoryManager = GetArchitecture()->GetSystem<Inventory::InventoryManager>();
    return _inventoryManager;
}

// The strength acts as a percentage off: a base of 200 at strength 25 gives 200 - 0.25 * 200 =
// 150. At strength 150 the sum is -100 and max lifts it to 0. A strength of 0 or less leaves the
// base price as it is.
int RespecView::GoldPerSlot(int baseGold, float stationStrength) {
    int gold = baseGold;
    if (stationStrength > 0) {
        const float base = static_cast<float>(baseGold);
        gold = Architecture::Extensions::NumberExtensions::ToRoundedInt(base + (stationStrength / -100.0f) * base);
    }
    return std::max(0, gold);
}

// Traits are matched by pointer, not by content, so OwnedTraits must hold the library's own
// objects for the exclusion to work. Without a library the pool is empty.
std::vector<TraitPtr> RespecView::DrawPool(const Creatures::Creature& creature) {
    std::vector<TraitPtr> pool;
    if (auto* library = Architecture::Core::DefinitionLibrary::instance())
        for (const auto& trait : library->GetAll<Definitions::TraitDefinition>())
            if (std::find(creature.OwnedTraits.begin(), creature.OwnedTraits.end(), trait) ==
                creature.OwnedTraits.end())
                pool.push_back(trait);
    return pool;
}

// The rows are held as raw pointers, so the list is emptied together with the objects; a leftover
// entry would be dereferenced by the next OnSelectionChanged.
void RespecView::ClearRows() {
    if (auto* parent = TraitDisplayParent.Get())
        for (auto* child : parent->Children()) Platform::Destroy(child);
    _traitSelections.clear();
}

void RespecView::RefreshUI(const ScreenManager::ViewData& data) {
    Popup::RefreshUI(data);
    // The station is searched for again on each refresh until one is found, then kept.
    if (!_linkedStation && TargetDefinition)
        if (auto* world = GetArchitecture()->GetSystem<World::WorldManager>())
            _linkedStation = world->GetStructureWithDefinition(TargetDefinition.get());
    auto* stage = GetArchitecture()->GetMono<Creatures::PuppetManager>();
    if (stage) stage->ClearImmediately();
    // Null when the data carries no creature, as from ClearCharacter; the branch below then shows
    // the empty state and returns before any row is made.
    _creature = data.LastShared<Creatures::Creature>();
    ClearRows();
    auto show = [](auto& ref, bool shown) {
        if (auto* component = ref.Get()) component->GetGameObject()->SetActive(shown);
    };
    if (!_creature) {
        if (auto* label = CreatureNameLabel.Get()) label->SetText("Tap here to select creature");
        if (auto* label = CostLabel.Get()) label->Hide();
        show(UpgradeButton, false);
        show(CharacterImageUI, false);
        if (auto* button = ClearButton.Get()) button->SetActive(false);
        show(CreatureLevelLabel, false);
        return;
    }
    // The button stays hidden until OnSelectionChanged finds a marked row.
    show(UpgradeButton, false);
    if (stage) stage->RequestCharacter(_creature, false);
    if (auto* label = CreatureNameLabel.Get()) label->SetPlainText(_creature->Name());
    show(CreatureLevelLabel, true);
    show(CharacterImageUI, true);
    if (auto* button = ClearButton.Get()) button->SetActive(true);
    if (auto* label = CreatureLevelLabel.Get()) label->SetText(fmt::format("Level : {0}", _creature->CurrentLevel));
    if (auto* image = CharacterImageUI.Get())
        if (_creature->Definition && _creature->Definition->DisplaySprite)
            image->SetSprite(_creature->Definition->DisplaySprite);
    if (!TraitDisplayPrefab || !TraitDisplayParent) return;
    // The listeners hold Refs instead of raw pointers and test them on each tap, since a row or
    // the view may be gone by then.
    Platform::Ref<RespecView> self(this);
    for (int i = 0; i < TRAIT_SLOTS; ++i) {
        auto* object = TraitDisplayPrefab(TraitDisplayParent.Get());
        auto* row = object ? object->GetComponent<TraitSelectionDisplay>() : nullptr;
        if (!row) continue;
        const auto index = static_cast<std::size_t>(i);
        // A creature with one trait fills slot 0 and passes null for slots 1 and 2, so empty slots
        // get a row too.
        std::shared_ptr<Definitions::TraitDefinition> trait =
            index < _creature->OwnedTraits.size() ? _creature->OwnedTraits[index] : nullptr;
        row->SetUI(trait, ScreenManager::ViewData(_creature->CurrentLevel));
        _traitSelections.push_back(row);
        if (auto* button = object->GetComponent<Platform::Button>()) {
            Platform::Ref<TraitSelectionDisplay> rowRef(row);
            button->onClick.AddListener([self, rowRef] {
                // The mark is flipped first, because OnSelectionChanged reads IsSelected from the
                // rows to work out the price.
                if (auto* tapped = rowRef.Get()) tapped->ToggleSelect();
                if (auto* view = self.Get()) view->OnSelectionChanged();
            });
        }
    }
}

void RespecView::RequestCharacter() {
    ScreenManager::ViewManager::OpenPopup<CreatureSelectPopup>(
        ScreenManager::ViewData(static_cast<ICanRequestCreature*>(this)));
}

void RespecView::OnCreatureFetched(const std::shared_ptr<Creatures::Creature>& creature) {
    RefreshUI(ScreenManager::ViewData(creature));
}

void RespecView::ClearCharacter() {
    _creature.reset();
    RefreshUI(ScreenManager::ViewData());
}

void RespecView::Close() {
    Popup::Close();
    // Drops _creature and the rows, so a caller that goes on after closing needs its own copies.
    ClearCharacter();
}

// Recomputes everything from the rows instead of adjusting a running total, so repeated calls
// don't add up. With a slot price of 90, two marked rows give 180 Currency, plus twice
// BaseRespecUpgradeCost in UnlockCurrency.
void RespecView::OnSelectionChanged() {
    // Both entries exist even with no row marked, so the label gets two zeros rather than an empty
    // map.
    _costs = {{ResourceType::Currency, 0}, {ResourceType::UnlockCurrency, 0}};
    if (auto* button = UpgradeButton.Get()) button->GetGameObject()->SetActive(false);
    const auto& settings = Architecture::Core::RemoteConfig::Globals;
    // A missing respec station counts as no strength.
    const float strength = _linkedStation ? _linkedStation->GetGlobalStatistic() : 0.0f;
    for (auto* row : _traitSelections) {
        if (!row->IsSelected()) continue;
        _costs[ResourceType::Currency] += GoldPerSlot(settings.BaseRespecGoldCost, strength);
        _costs[ResourceType::UnlockCurrency] += settings.BaseRespecUpgradeCost;
        if (auto* button = UpgradeButton.Get()) button->GetGameObject()->SetActive(true);
    }
    if (auto* label = CostLabel.Get()) label->Set(_costs, true);
    if (auto* button = UpgradeButton.Get())
        button->SetInteractable(InventoryManager() && InventoryManager()->CanAfford(_costs));
}

void RespecView::BeginRoll() {
    auto* wallet = InventoryManager();
    // A local share keeps the creature reachable after Close resets _creature.
    auto creature = _creature;
    auto* roster = GetArchitecture()->GetSystem<Creatures::CreatureManager>();
    // The creature must still be known to the roster by its Guid; otherwise nothing is charged.
    if (!creature || !wallet || !roster || !roster->GetCreatureFromGuid(creature->Guid)) return;
    // The price is worked out again now: the station or the wallet may have changed.
    OnSelectionChanged();
    const bool anySelected =
        std::any_of(_traitSelections.begin(), _traitSelections.end(), [](auto* row) { return row->IsSelected(); });
    if (!anySelected || !wallet->CanAfford(_costs)) return;
    wallet->DeductResource(_costs, Inventory::SpendLocation::RESPEC_CREATURE);
    RerollData roll;
    roll.Creature = creature;
    for (auto* row : _traitSelections)
        if (row->IsSelected())
            roll.OldTraits.push_back(std::dynamic_pointer_cast<Definitions::TraitDefinition>(row->Target));
    // The marked traits come off before the pool is built, so DrawPool no longer counts them as
    // owned and a roll can bring the same trait back.
    for (const auto& old : roll.OldTraits) creature->RemoveTrait(old);
    auto pool = DrawPool(*creature);
    // Each drawn entry leaves the pool, so it can't be drawn twice in one roll. The loop makes one
    // draw per marked row and ends early if the pool runs out.
    for (std::size_t i = 0; i < roll.OldTraits.size() && !pool.empty(); ++i) {
        auto trait = Architecture::Extensions::CollectionExtension::RandomItemRemove(pool);
        creature->AddTrait(trait);
        roll.NewTraits.push_back(trait);
        Architecture::Core::Helper::SendChallengeStat(World::TrackedGameStat::TraitsRerolled);
    }
    // Clears the rows and the creature; roll carries its own lists and share of the creature to
    // the next popup.
    Close();
    ScreenManager::ViewManager::OpenPopup<RerollTraitPopup>(ScreenManager::ViewData(roll));
    // With the rows gone, this sets both costs back to zero.
    OnSelectionChanged();
}

}  // namespace UI
