/*
 * Runs one slot of the build menu, which shows either a definition still to be built or a station
 * already standing. SetFromDefinition puts the slot in the first form and SetFromStructure in the
 * second, while Refresh chooses between them from the cached station or a lookup in the world.
 * Button presses check their conditions again before spending or entering build mode, as the drawn
 * state may be old. Removing a creature through the popup goes from RequestRemoveCreature to
 * OnConfirmation, which also cancels a recipe that is running at the station. Most paths end in a
 * redraw, so the labels follow the station's state.
 */
#include "game/screens/building/structure_slot.h"

#include <map>

#include <fmt/format.h>

#include "game/architecture/engine.h"
#include "game/common/debug_log.h"
#include "game/creatures/creature.h"
#include "game/definitions/enum_names.h"
#include "game/definitions/number_text.h"
#include "game/definitions/statistic_extensions.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/recipe_manager.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/screen_text/screen_text.h"
#include "game/ui/confirmation_popup.h"
#include "game/ui/screen_opener.h"
#include "game/vocabulary/screen_names.h"
#include "game/world/station.h"
#include "game/world/workshop.h"
#include "game/world/world_manager.h"

namespace UI {

namespace {

using Statistics::Statistic;

// Gathers the unlock costs into the map form that CanAfford takes. Amounts are assigned and not
// summed, so a type listed twice keeps its last amount.
Inventory::ResourceMap UnlockPrice(const Definitions::StructureDefinition& definition) {
    Inventory::ResourceMap price;
    for (const auto& [type, amount] : definition.UnlockCosts()) price[type] = amount;
    return price;
}

// Does nothing when the reference resolves to null, so a scene may leave a widget unset.
void Show(const Platform::Ref<Platform::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}
// For components it switches the whole game object on or off, not just the component.
template <class C>
void Show(const Platform::Ref<C>& component, bool shown) {
    if (auto* c = component.Get()) c->GetGameObject()->SetActive(shown);
}

}  // namespace

Architecture::IArchitecture* StructureSlot::GetArchitecture() const { return Architecture::Engine::Interface(); }

// Looked up on first use and then kept. A null result is not kept, so the next call asks again;
// callers have to allow for null. The three getters below work the same way.
World::WorldManager* StructureSlot::Worlds() {
    if (!_worldManager) _worldManager = GetArchitecture()->GetSystem<World::WorldManager>();
    return _worldManager;
}
Inventory::InventoryManager* StructureSlot::Inventory() {
    if (!_inventory) _inventory = GetArchitecture()->GetSystem<Inventory::InventoryManager>();
    return _inventory;
}
World::Workshop* StructureSlot::Workshops() {
    if (!_workshop) _workshop = GetArchitecture()->GetSystem<World::Workshop>();
    return _workshop;
}
Inventory::RecipeManager* StructureSlot::Recipes() {
    if (!_recipeManager) _recipeManager = GetArchitecture()->GetSystem<Inventory::RecipeManager>();
    return _recipeManager;
}

// Puts the slot in its unbuilt form and can be called again to reuse the slot for another
// definition. A null definition still switches the panes and clears the state, but leaves the old
// texts and listener in place; Build then refuses, since CanBuildNow needs a definition.
void StructureSlot::SetFromDefinition(const std::shared_ptr<Definitions::StationDefinition>& definition,
                                      EnterBuildMode buildController) {
    // Dropped first because Refresh trusts a cached station before anything else; a leftover one
    // would bring back the previous station's view.
    _targetStation = nullptr;
    Definition = definition;
    _buildController = std::move(buildController);
    // The slot's own image is enabled just for stations that handle a world statistic, and
    // SetFromStructure applies the same rule.
    if (auto* image = GetGameObject()->GetComponent<Platform::Image>())
        image->SetEnabled(definition && definition->HandlesWorldStatistic != Statistic::None);
    Show(BottomStructure, false);
    Show(BottomDefinition, true);
    Show(CharacterSlotButton, false);
    Show(DeselectButton, false);
    if (!definition) return;
    if (auto* name = NameLabel.Get()) name->SetText(definition->DisplayName);
    if (auto* image = DisplayImage.Get()) image->SetSprite(definition->DisplaySprite);
    RedrawBuildPrice();
    const int required = definition->RequiredWorkshopLevel;
    if (auto* label = RequiredLevelLabel.Get()) {
        // Level 1 is no real requirement, so its label is hidden: required 1 shows nothing,
        // required 2 shows "Required Level : 2".
        label->GetGameObject()->SetActive(required > 1);
        label->SetText(fmt::format(REQUIRED_LEVEL_TEXT, required));
    }
    if (auto* button = BuildButton.Get()) {
        // One listener however often the slot is set up.
        button->onClick.RemoveListener(_buildListener);
        // The handler keeps a Ref instead of a bare this pointer and resolves it at the press, so
        // a null result turns the press into nothing.
        Platform::Ref<StructureSlot> self(this);
        _buildListener = button->onClick.AddListener([self] {
            if (auto* slot = self.Get()) slot->Build();
        });
    }
}

// Updates just the cost label and whether the button can be pressed, which is what changes with
// the wallet and the workshop level. Refresh relies on it for a slot that is not built.
void StructureSlot::RedrawBuildPrice() {
    if (!Definition) return;
    if (auto* label = BuildCostDisplayLabel.Get()) label->Set(Definition->UnlockCosts(), true);
    if (auto* button = BuildButton.Get()) button->SetInteractable(CanBuildNow());
}

// Needs both the price and the workshop level. The level test is inclusive: a requirement of 3
// passes at workshop level 3 and fails at 2. A missing definition or manager counts as not
// buildable.
bool StructureSlot::CanBuildNow() {
    if (!Definition || !Inventory() || !Workshops()) return false;
    return Inventory()->CanAfford(UnlockPrice(*Definition)) &&
           Workshops()->CurrentLevel() >= Definition->RequiredWorkshopLevel;
}

// Refuses a second station of the same definition. In that case Refresh finds the standing one and
// turns the slot to its built form.
void StructureSlot::Build() {
    // The price and level are checked again at the press; build mode takes the price on placing.
    if (!CanBuildNow() || FindBuiltStationQuietly()) {
        Refresh();
        return;
    }
    if (_buildController) _buildController(Definition);
    else Architecture::Extensions::DebugLog::LogWarning<StructureSlot>("No build mode to enter");
}

// Lookup for places where "not built yet" is a normal answer; it returns null without logging.
std::shared_ptr<World::Station> StructureSlot::FindBuiltStationQuietly() {
    return Definition && Worlds() ? Worlds()->GetStructureWithDefinition(Definition.get()) : nullptr;
}

// Puts the slot in its built form. A null station, or one without a definition, leaves the slot
// exactly as it was.
void StructureSlot::SetFromStructure(const std::shared_ptr<World::Station>& station) {
    if (!station || !station->TargetDefinition) return;
    // Taken from the station so that later lookups, which go by Definition, find this same
    // station.
    Definition = station->TargetDefinition;
    const auto& d = *Definition;
    _targetStation = station;
    if (auto* image = GetGameObject()->GetComponent<Platform::Image>())
        image->SetEnabled(d.HandlesWorldStatistic != Statistic::None);
    Show(BottomStructure, true);
    Show(BottomDefinition, false);
    Show(CharacterSlotButton, d.CanAssignCreature);
    if (auto* name = NameLabel.Get()) name->SetText(d.DisplayName);
    if (auto* image = DisplayImage.Get()) image->SetSprite(d.DisplaySprite);
    if (auto* level = LevelLabel.Get()) {
        level->SetText(fmt::format(LEVEL_TEXT, station->CurrentLevel));
        // The level text sits in a parent line that is hidden as a whole for stations that cannot
        // be upgraded.
        if (auto* line = level->GetGameObject()->Parent()) line->SetActive(d.CanBeUpgraded);
    }
    // XP and item output share one image and one rate label. The item block runs second, so a
    // station with both ends up showing its item and earnings.
    const bool produces = d.ItemProduct || d.GeneratesXp;
    Show(ItemCreationImage, produces);
    Show(ProducePerSecond, produces);
    if (d.GeneratesXp) {
        if (auto* image = ItemCreationImage.Get()) image->SetSprite(XP_SPRITE);
        if (auto* rate = ProducePerSecond.Get())
            rate->SetText(
                fmt::format(XP_RATE_TEXT, Screens::ScreenText::UpToTwoDecimals(station->XpProductionPerMinute())));
    }
    if (d.ItemProduct) {
        if (auto* image = ItemCreationImage.Get()) image->SetSprite(d.ItemProduct->DisplaySprite);
        if (auto* rate = ProducePerSecond.Get())
            rate->SetText(
                fmt::format(GOLD_RATE_TEXT, Screens::ScreenText::UpToTwoDecimals(station->CurrentEarningsPerMinute())));
    }
    if (auto* service = SpecialStatInformation.Get()) {
        service->GetGameObject()->SetActive(d.HandlesWorldStatistic != Statistic::None);
        service->SetText(fmt::format(SERVICE_TEXT, Definitions::ToDefaultText(station->GetGlobalStatistic()),
                                     Statistics::StatisticExtensions::GetString(d.HandlesWorldStatistic)));
    }
    if (auto* cost = UpgradeCostDisplayLabel.Get()) cost->Set(station->GetAdjustedUpgradeCosts(), true);
    if (auto* upgrade = UpgradeButton.Get()) {
        // Visibility depends on the level and pressing depends on the wallet. With MaxLevel 5, a
        // station at level 4 shows the button, greyed out if the cost is too high, and at level 5
        // the button is gone.
        upgrade->GetGameObject()->SetActive(d.CanBeUpgraded && station->CurrentLevel < d.MaxLevel);
        upgrade->SetInteractable(Inventory() && Inventory()->CanAfford(station->GetAdjustedUpgradeCosts()));
    }
    // Has to come after _targetStation is set, because the unassign button is shown only when
    // there is a station.
    SetCreatureUI(station->GetCreature());
}

// Swaps between portrait and assign label: a creature shows the first, null shows the second and
// clears the old sprite.
void StructureSlot::SetCreatureUI(const std::shared_ptr<Creatures::Creature>& creature) {
    if (auto* sprite = CharacterSlotSprite.Get()) {
        if (creature) sprite->SetSprite(creature->GetPortraitSprite());
        else sprite->ClearSprite();
        sprite->GetGameObject()->SetActive(creature != nullptr);
    }
    Show(AssignLabel, creature == nullptr);
    // Only a built station that holds a creature has one to unassign.
    Show(DeselectButton, creature != nullptr && _targetStation);
}

// Tries the cached station, then the world, then the unbuilt view. The middle step is how a slot
// notices that its station has been built since it was drawn. Once a station is cached, only
// SetFromDefinition lets go of it.
void StructureSlot::Refresh() {
    if (_targetStation) return SetFromStructure(_targetStation);
    if (auto built = FindBuiltStationQuietly()) return SetFromStructure(built);
    RedrawBuildPrice();
}

// For actions that make sense only on a built station: the same lookup, but a miss is logged as an
// error. Callers still have to test for null.
std::shared_ptr<World::Station> StructureSlot::FindBuiltStation() {
    auto found = FindBuiltStationQuietly();
    if (!found) Architecture::Extensions::DebugLog::LogError<World::WorldManager>(NOT_FOUND_ERROR);
    return found;
}

// Opens the creature picker with this slot as the requester; the choice comes back through
// OnCreatureFetched. The filter passes creatures that have no current station, so one at work
// elsewhere is not offered.
void StructureSlot::SelectCharacter() {
    CreatureFilter free = [](const Creatures::Creature& creature) { return creature.GetCurrentStation() == nullptr; };
    ScreenManager::ViewData data(this, free);
    if (_targetStation) data.Add(_targetStation);
    ScreenOpener::Open(ScreenManager::ScreenNames::CREATURE_PICKER, data);
}

// The station is looked up by definition and not taken from the cache, so a missing one is logged.
// A null creature changes nothing.
void StructureSlot::OnCreatureFetched(const std::shared_ptr<Creatures::Creature>& creature) {
    auto station = FindBuiltStation();
    if (!station || !creature) return;
    station->AssignCreature(creature);
    SetFromStructure(station);
}

// True only for a station that is responsible for crafting. A true result also proves that
// Definition and Recipes() are not null, which OnConfirmation relies on.
bool StructureSlot::HasActiveRecipe() {
    return Definition && Definition->IsResponsibleForRecipeCrafting && Recipes() &&
           Recipes()->HasActiveRecipe(Definition->StationCategory);
}

// Only asks; nothing is removed until the popup calls OnConfirmation. The text warns of a lost
// recipe when one is active at this moment.
void StructureSlot::RequestRemoveCreature() {
    if (!Definition) return;
    const std::string message =
        HasActiveRecipe() ? fmt::format(UNASSIGN_RECIPE_MESSAGE, std::string(Definitions::StationCategoryNames().NameOf(
                                                                     static_cast<int>(Definition->StationCategory))))
                          : UNASSIGN_MESSAGE;
    ScreenManager::ViewManager::OpenPopup<ConfirmationPopup>(
        ScreenManager::ViewData(ConfirmationWindowData{WARNING_HEADER, message, nullptr, "Yes", "No", this}));
}

// Removes the creature at once, without a question and without touching the recipe; OnConfirmation
// adds the recipe step.
void StructureSlot::DeAssignCharacter() {
    auto station = FindBuiltStation();
    if (!station) return;
    station->RemoveCreature();
    Refresh();
}

// Without a built station it returns before the recipe step. The active recipe is tested afresh
// here, since the popup's text was chosen earlier and the craft may have changed meanwhile.
void StructureSlot::OnConfirmation() {
    DeAssignCharacter();
    auto station = FindBuiltStation();
    if (!station) return;
    SetCreatureUI(station->GetCreature());
    Refresh();
    if (HasActiveRecipe()) Recipes()->CancelRecipe(Definition->StationCategory);
}

// Besides level and price, the world must still return this very station for the definition. A
// station that was removed or replaced fails the last test, so no resources go to an upgrade
// nobody would see.
bool StructureSlot::CanUpgradeNow() {
    if (!_targetStation || !Definition || !Inventory()) return false;
    return Definition->CanBeUpgraded && _targetStation->CurrentLevel < Definition->MaxLevel &&
           Inventory()->CanAfford(_targetStation->GetAdjustedUpgradeCosts()) &&
           FindBuiltStationQuietly() == _targetStation;
}

void StructureSlot::Upgrade() {
    if (!_targetStation) return;
    // Checked again at the press: the wallet may have fallen since the slot was drawn.
    if (!CanUpgradeNow()) return Refresh();
    // Read before UpgradeLevel so that the amount paid is the one for the current level, as shown
    // on the button.
    const auto price = _targetStation->GetAdjustedUpgradeCosts();
    Inventory()->DeductResource(price, Inventory::SpendLocation::UPGRADE_STRUCTURE);
    _targetStation->UpgradeLevel();
    // The redraw comes before the event, so listeners of OnUpgraded find the slot already showing
    // the new level.
    Refresh();
    OnUpgraded.Invoke();
    ShowLevelupSprites();
}

void StructureSlot::ShowLevelupSprites() {
    if (auto* flash = LevelUp.Get()) flash->Play();
}

}  // namespace UI
