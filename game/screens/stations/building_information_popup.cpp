/*
 * Draws one station's figures into a popup and carries out its upgrade and the change of its
 * creature. Open picks the station out of the view data and SetUI draws everything from it.
 * Choosing or removing a creature takes two steps: a picker or a confirmation popup is opened with
 * this object, and the work is done in OnCreatureFetched or OnConfirmation. Between the steps the
 * station is remembered in _currentStation.
 */
#include "game/screens/stations/building_information_popup.h"

#include <fmt/format.h>

#include "game/architecture/engine.h"
#include "game/common/debug_log.h"
#include "game/common/unique_extensions.h"
#include "game/creatures/creature.h"
#include "game/definitions/enum_names.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/recipe_manager.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/screen_text/screen_text.h"
#include "game/ui/confirmation_popup.h"
#include "game/ui/screen_opener.h"
#include "game/vocabulary/screen_names.h"
#include "game/world/station.h"
#include "game/world/world_manager.h"
#include "game/world/world_station.h"

namespace UI {

namespace {

// A rate of 0.5 reads ".5/min" and a rate of 12 reads "12/min".
std::string RateText(float perMinute) {
    return fmt::format(BuildingInformationPopup::RATE_TEXT, Screens::ScreenText::UpToTwoDecimals(perMinute));
}

}  // namespace

Architecture::IArchitecture* BuildingInformationPopup::GetArchitecture() const {
    return Architecture::Engine::Interface();
}

// Only a found manager is cached; after a null result the next call looks again.
Inventory::InventoryManager* BuildingInformationPopup::Inventory() {
    if (!_inventory) _inventory = GetArchitecture()->GetSystem<Inventory::InventoryManager>();
    return _inventory;
}

World::WorldManager* BuildingInformationPopup::Worlds() {
    if (!_worldManager) _worldManager = GetArchitecture()->GetSystem<World::WorldManager>();
    return _worldManager;
}

void BuildingInformationPopup::Open(const ScreenManager::ViewData& data) {
    Popup::Open(data);
    // The last world station in the data wins. If there is none, _currentStation stays as it was
    // and is drawn again.
    for (auto* worldStation : data.All<World::WorldStation>()) _currentStation = worldStation->GetStation();
    SetUI(_currentStation);
}

void BuildingInformationPopup::SetUI(const std::shared_ptr<World::Station>& station) {
    // A station without a definition has nothing to draw, so the popup closes before anything
    // below dereferences it.
    if (!station || !station->TargetDefinition) return Close();
    const auto& definition = *station->TargetDefinition;
    const int level = station->CurrentLevel;
    if (auto* label = DisplayNameLabel.Get()) label->SetText(definition.DisplayName);
    if (auto* sprite = ProductionItemSprite.Get()) {
        // A station without a product shows no empty picture.
        sprite->SetEnabled(definition.ItemProduct != nullptr);
        if (definition.ItemProduct)
            sprite->SetSprite(Architecture::Extensions::UniqueExtensions::GetDisplaySprite(*definition.ItemProduct));
        else sprite->ClearSprite();
    }
    const std::string rate = RateText(station->ProductionPerMinute(level));
    if (auto* label = ProductionRateLabel.Get()) label->SetText(rate);
    if (auto* label = CurrentProductionRate.Get()) label->SetText(rate);
    if (auto* label = UpgradeCostLabel.Get()) label->Set(station->GetAdjustedUpgradeCosts(), true);
    if (auto* label = CurrentLevelLabel.Get()) label->SetText(fmt::format(CURRENT_LEVEL_TEXT, level));
    if (auto* label = CurrentSellPriceLabel.Get())
        label->Set(Inventory::ResourceType::Currency, station->CurrentSellPrice());
    if (auto* label = NextSellPriceLabel.Get())
        label->Set(Inventory::ResourceType::Currency, station->NextLevelSellPrice());
    // At level 4 this label reads "Next Level: 5", and the rate below is asked for level 5 too.
    if (auto* label = NextLevelLabel.Get()) label->SetText(fmt::format(NEXT_LEVEL_TEXT, level + 1));
    if (auto* label = NextLevelProductionRate.Get()) label->SetText(RateText(station->ProductionPerMinute(level + 1)));
    if (auto* button = UpgradeButton.Get()) button->SetInteractable(CanUpgradeNow());
    SetCreatureUI(station->GetCreature());
}

// Kept apart from SetUI so that OnConfirmation can redraw the slot alone. The unassign button and
// the hint are opposites: one of them is shown for a creature, the other for an empty slot.
void BuildingInformationPopup::SetCreatureUI(const std::shared_ptr<Creatures::Creature>& creature) {
    if (auto* sprite = CharacterSlotSprite.Get()) {
        sprite->SetEnabled(creature != nullptr);
        if (creature && creature->Definition)
            sprite->SetSprite(Architecture::Extensions::UniqueExtensions::GetDisplaySprite(*creature->Definition));
    }
    if (auto* deselect = DeselectButton.Get()) deselect->GetGameObject()->SetActive(creature != nullptr);
    if (auto* hint = AssignLabel.Get()) hint->GetGameObject()->SetActive(creature == nullptr);
}

void BuildingInformationPopup::SelectCharacter() {
    // Creatures already on a station are filtered out, so picking one never takes it away from
    // another station.
    CreatureFilter offNoStation = [](const Creatures::Creature& creature) { return !creature.IsOnStation(); };
    ScreenOpener::Open(ScreenManager::ScreenNames::CREATURE_PICKER, ScreenManager::ViewData(this, offNoStation));
}

void BuildingInformationPopup::OnCreatureFetched(const std::shared_ptr<Creatures::Creature>& creature) {
    if (!_currentStation || !creature) return;
    _currentStation->AssignCreature(creature);
    // Assigning can change more than the portrait, so the whole popup is drawn again.
    Open(ScreenManager::ViewData(_currentStation));
}

// True needs all of it: a shown station with a definition, a definition marked for recipe
// crafting, and a running recipe in that category. Callers rely on this and use the definition and
// the recipe manager without a check of their own once it has returned true.
bool BuildingInformationPopup::HasActiveRecipe() {
    if (!_currentStation || !_currentStation->TargetDefinition) return false;
    const auto& definition = *_currentStation->TargetDefinition;
    auto* recipes = GetArchitecture()->GetSystem<Inventory::RecipeManager>();
    return definition.IsResponsibleForRecipeCrafting && recipes && recipes->HasActiveRecipe(definition.StationCategory);
}

// Only asks; nothing is removed until OnConfirmation runs.
void BuildingInformationPopup::RequestRemoveCreature() {
    if (!_currentStation) return;
    // A crafting station stops its running craft without a creature, so the player is told.
    const std::string message =
        HasActiveRecipe() ? fmt::format(UNASSIGN_RECIPE_MESSAGE,
                                        std::string(Definitions::StationCategoryNames().NameOf(
                                            static_cast<int>(_currentStation->TargetDefinition->StationCategory))))
                          : UNASSIGN_MESSAGE;
    ScreenManager::ViewManager::OpenPopup<ConfirmationPopup>(
        ScreenManager::ViewData(ConfirmationWindowData{WARNING_HEADER, message, nullptr, "Yes", "No", this}));
}

// Looks the station up by definition, so the result can be another object than the one shown. Also
// logs and returns null when no station is shown.
std::shared_ptr<World::Station> BuildingInformationPopup::FindOwnedStation() {
    std::shared_ptr<World::Station> found;
    if (_currentStation && Worlds())
        found = Worlds()->GetStructureWithDefinition(_currentStation->TargetDefinition.get());
    if (!found) Architecture::Extensions::DebugLog::LogError<World::WorldManager>(NOT_FOUND_ERROR);
    return found;
}

// Removes the creature at once, without a question, a redraw or a recipe being cancelled;
// RequestRemoveCreature is the way that asks first.
void BuildingInformationPopup::DeAssignCharacter() {
    if (auto station = FindOwnedStation()) station->RemoveCreature();
}

void BuildingInformationPopup::OnConfirmation() {
    // Read before the creature leaves, because a crafting station stops its craft without one and
    // the recipe might no longer count as active afterwards.
    const bool cancelsRecipe = HasActiveRecipe();
    auto station = FindOwnedStation();
    if (!station) return;
    station->RemoveCreature();
    SetCreatureUI(station->GetCreature());
    if (cancelsRecipe)
        GetArchitecture()->GetSystem<Inventory::RecipeManager>()->CancelRecipe(
            station->TargetDefinition->StationCategory);
}

// With a MaxLevel of 5, a station at level 4 may be upgraded if the cost can be paid, and one at
// level 5 may not. A true result also means the inventory was found, which Upgrade relies on when
// it deducts the price.
bool BuildingInformationPopup::CanUpgradeNow() {
    if (!_currentStation || !_currentStation->TargetDefinition || !Inventory()) return false;
    const auto& definition = *_currentStation->TargetDefinition;
    return definition.CanBeUpgraded && _currentStation->CurrentLevel < definition.MaxLevel &&
           Inventory()->CanAfford(_currentStation->GetAdjustedUpgradeCosts());
}

void BuildingInformationPopup::Upgrade() {
    if (!_currentStation) return;
    // Everything is checked again at the press: the wallet may have changed since the popup drew.
    if (!CanUpgradeNow() ||
        Worlds()->GetStructureWithDefinition(_currentStation->TargetDefinition.get()) != _currentStation) {
        // Nothing has been paid yet. The redraw brings the costs and the button in line with the
        // present state.
        SetUI(_currentStation);
        return;
    }
    // Taken before the level rises, so the amount deducted is the one CanUpgradeNow has just
    // tested.
    const auto price = _currentStation->GetAdjustedUpgradeCosts();
    Inventory()->DeductResource(price, Inventory::SpendLocation::UPGRADE_STRUCTURE);
    _currentStation->UpgradeLevel();
    // Reopening draws the figures of the new level, and the flash then plays over them.
    Open(ScreenManager::ViewData(_currentStation));
    ShowLevelupSprites();
}

void BuildingInformationPopup::ShowLevelupSprites() {
    if (auto* flash = LevelUp.Get()) flash->Play();
}

}  // namespace UI
