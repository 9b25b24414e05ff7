/*
 * Holds two popups: one shows an owned piece of equipment and levels it up, the other puts a
 * cosmetic on a random creature of the preview stage. In the first, SetUi draws everything from
 * the entry; Open calls it once and Upgrade calls it again after raising the level. The entry is
 * held by shared pointer, so a level-up changes that very object and not a copy made for the
 * popup.
 */
#include "game/screens/creatures/equipment_info_popup.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/architecture/engine.h"
#include "game/common/collection_extension.h"
#include "game/common/debug_log.h"
#include "game/creatures/creature_manager.h"
#include "game/creatures/puppet_manager.h"
#include "game/inventory/inventory_manager.h"
#include "platform/runtime/game_object.h"

namespace UI {

Architecture::IArchitecture* EquipmentInfoPopup::GetArchitecture() const { return Architecture::Engine::Interface(); }

void EquipmentInfoPopup::Open(const ScreenManager::ViewData& data) {
    Popup::Open(data);
    _targetEquipment = data.LastShared<Inventory::UnlockedEquipment>();
    if (auto* row = data.Last<GenericListItemUI>()) _listItem = row;
    // SetUi reads through Definition without a check of its own, so an entry lacking one has to be
    // turned away here.
    if (!_targetEquipment || !_targetEquipment->Definition) {
        Architecture::Extensions::DebugLog::LogError<EquipmentInfoPopup>("Failed to get equipment preview!");
        Close();
        return;
    }
    SetUi(*_targetEquipment);
}

void EquipmentInfoPopup::Close() {
    _targetEquipment.reset();
    Popup::Close();
}

void EquipmentInfoPopup::SetUi(const Inventory::UnlockedEquipment& entry) {
    // Hidden first and shown again only below, so equipment limited to one copy doesn't keep the
    // counter of an entry drawn earlier.
    if (auto* slider = CountSlider.Get()) slider->GetGameObject()->SetActive(false);
    if (auto* label = NameLabel.Get()) label->SetText(entry.Definition->DisplayName);
    if (auto* label = LevelText.Get()) label->SetText(fmt::format("Level : {0}", entry.CurrentLevel));
    // A default that the last step replaces when the definition has a bonus.
    if (auto* label = InfoLabel.Get()) label->SetText("No Bonus");
    if (auto* button = UpgradeButton.Get()) button->SetInteractable(entry.CanLevelUp());
    auto* slider = CountSlider.Get();
    if (entry.Definition->MaximumAllowedToOwn >= 2 && slider) {
        slider->GetGameObject()->SetActive(true);
        const int requirement = Inventory::UnlockedEquipment::RequirementForLevel(entry.CurrentLevel);
        slider->SetMaxValue(static_cast<float>(requirement));
        // With a requirement of 5, 7 copies are drawn as 5/5 and 3 copies as 3/5. The inner max
        // keeps the upper bound at 1 or more, since std::clamp needs a lower bound that isn't
        // above the upper one.
        slider->SetValueWithoutNotify(static_cast<float>(std::clamp(entry.TotalUnlocked, 1, std::max(1, requirement))));
        if (auto* label = CountLabel.Get())
            label->SetText(fmt::format("{0}/{1}", static_cast<int>(slider->Value()), requirement));
    }
    if (entry.Definition->Bonus)
        if (auto* label = InfoLabel.Get()) label->SetText(entry.GetBonusDisplayString() + "\n");
}

void EquipmentInfoPopup::Upgrade() {
    // The button is not the only guard: the copies are counted again now.
    if (!_targetEquipment || !_targetEquipment->CanLevelUp()) return;
    // Only the level goes up; TotalUnlocked stays as it is, and SetUi then measures it against the
    // requirement of the new level.
    ++_targetEquipment->CurrentLevel;
    SetUi(*_targetEquipment);
    if (auto* row = _listItem.Get()) row->Refresh();
}

void CosmeticsPreviewPopup::Open(const ScreenManager::ViewData& data) {
    Popup::Open(data);
    // Every opening shows its own cosmetic or none: never the one of an earlier opening.
    _definition = data.LastShared<Definitions::EquipmentDefinition>();
    auto* architecture = Architecture::Engine::Interface();
    auto* roster = architecture->GetSystem<Creatures::CreatureManager>();
    auto* stage = architecture->GetMono<Creatures::PuppetManager>();
    // The roster must hold someone before the random pick below; if anything needed is absent, the
    // popup closes instead of showing a bare stage.
    if (!_definition || !roster || roster->AllCreatures().empty() || !stage) {
        Close();
        return;
    }
    auto creature = Architecture::Extensions::CollectionExtension::RandomItem(roster->AllCreatures());
    stage->RequestEquipmentOnCreature(creature, _definition);
}

}  // namespace UI
