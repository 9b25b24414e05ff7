/*
 * Holds the rules of a single creature: its traits, cosmetics, level, costs and portrait, and how
 * its record is written and read. The level scales the statistics and enters both the upgrade and
 * the destroy cost. Writing goes through a SavedCreature filled from the creature, while reading
 * fills the creature straight from the JSON fields and repairs or drops what does not fit.
 */
#include "game/creatures/creature.h"
#include "game/creatures/saved_creature.h"

#include "game/creatures/creature_texture_manager.h"
#include "game/creatures/player_name.h"

#include <algorithm>

#include "game/architecture/engine.h"
#include "game/architecture/remote_config/remote_config.h"
#include "game/common/helper.h"
#include "game/common/number_extensions.h"
#include "game/definitions/saved_reference.h"
#include "platform/persistence/record_fields.h"

namespace Creatures {

using Architecture::Extensions::NumberExtensions;

::Architecture::IArchitecture* Creature::GetArchitecture() const { return ::Architecture::Engine::Interface(); }

std::string Creature::Name() const {
    // A custom name wins over the species name; with neither, the answer is an empty string.
    if (!CustomName.empty()) return CustomName;
    return Definition ? Definition->DisplayName : std::string();
}

// The link is weak, so this turns false by itself once the station object is destroyed.
bool Creature::IsOnStation() const { return CurrentStation.lock() != nullptr; }

void Creature::AddTrait(const std::shared_ptr<Definitions::TraitDefinition>& trait) {
    if (!trait) return;
    // Traits are compared by pointer, so the same definition object is not added twice and cannot
    // count double in GetStatistic.
    if (std::find(OwnedTraits.begin(), OwnedTraits.end(), trait) != OwnedTraits.end()) return;
    OwnedTraits.push_back(trait);
}

void Creature::RemoveTrait(const std::shared_ptr<Definitions::TraitDefinition>& trait) {
    auto it = std::find(OwnedTraits.begin(), OwnedTraits.end(), trait);
    if (it != OwnedTraits.end()) OwnedTraits.erase(it);
}

void Creature::SetEquipment(const std::shared_ptr<Definitions::EquipmentDefinition>& cosmetic) {
    if (!cosmetic) return;
    // One cosmetic per slot: the new one replaces whatever was worn there.
    Equipment[cosmetic->EquipSlot] = cosmetic;
    // Sent after the store, so a listener that calls GetEquipment for this slot gets the new item.
    // It is also sent when the same item is put on again.
    EquipmentChanged.Dispatch(cosmetic->EquipSlot);
}

std::shared_ptr<Definitions::EquipmentDefinition> Creature::GetEquipment(Definitions::EquipSlotType slot) const {
    const auto* worn = Equipment.TryGet(slot);
    return worn ? *worn : nullptr;
}

bool Creature::HasEquipment(const Definitions::EquipmentDefinition* cosmetic) const {
    if (!cosmetic) return false;
    const auto* worn = Equipment.TryGet(cosmetic->EquipSlot);
    // Matches the very definition object worn in that slot, not one that merely looks alike.
    return worn && worn->get() == cosmetic;
}

void Creature::AssignStation(const std::shared_ptr<World::Station>& station) { CurrentStation = station; }

// Adds amount times level over the matching traits: two traits of 0.5 and 0.25 at level 4 give 2 +
// 1 = 3. With no match the sum is 0.
float Creature::GetStatistic(Statistics::Statistic statistic) const {
    float sum = 0.0f;
    for (const auto& trait : OwnedTraits)
        if (trait && trait->TargetStatistics == statistic) sum += trait->Amount * static_cast<float>(CurrentLevel);
    return sum;
}

float Creature::GetStatistic(const std::vector<Statistics::Statistic>& statistics) const {
    float sum = 0.0f;
    for (const auto& trait : OwnedTraits) {
        if (!trait) continue;
        // The test is made per trait, so a statistic listed twice does not count its traits twice.
        if (std::find(statistics.begin(), statistics.end(), trait->TargetStatistics) != statistics.end())
            sum += trait->Amount * static_cast<float>(CurrentLevel);
    }
    return sum;
}

void Creature::UpgradeCreature() {
    // Stops at the largest int, since incrementing past it would be undefined behaviour.
    if (CurrentLevel < std::numeric_limits<int>::max()) ++CurrentLevel;
}

int Creature::DestroyCost() const {
    // Added in 64 bits and then capped, so a level near the int limit cannot overflow. Level 5
    // with two traits costs 7.
    const long long cost = static_cast<long long>(CurrentLevel) + static_cast<long long>(OwnedTraits.size());
    return static_cast<int>(std::min<long long>(cost, std::numeric_limits<int>::max()));
}

std::map<Inventory::ResourceType, int> Creature::GetUpgradeCosts() const {
    const auto& settings = ::Architecture::Core::RemoteConfig::Globals;
    const float gold = ::Architecture::Core::Helper::GetQuadraticScaledForLevel(
        static_cast<float>(settings.BaseCreatureUpgradeCost), settings.CreatureUpgradeCostMod, CurrentLevel);
    // Both prices use the level before the upgrade: at level 5 the unlock currency part is 5.
    // Callers therefore need the costs before UpgradeCreature raises the level.
    return {{Inventory::ResourceType::Currency, NumberExtensions::ToRoundedInt(gold)},
            {Inventory::ResourceType::UnlockCurrency, CurrentLevel}};
}

std::shared_ptr<const Platform::Sprite> Creature::GetPortraitSprite() {
    // A creature never marked dirty shows its species' sprite. A dirty one asks the texture
    // manager by guid and shows the species' sprite while none comes back.
    if (_portraitDirty) {
        auto* portraits = GetArchitecture() ? GetArchitecture()->GetSystem<CreatureTextureManager>() : nullptr;
        if (auto sprite = portraits ? portraits->RequestOrCreateSprite(Guid) : nullptr) {
            _customPortraitSprite = sprite;
            return sprite;
        }
    } else if (_customPortraitSprite) {
        return _customPortraitSprite;
    }
    return Definition ? Definition->DisplaySprite : nullptr;
}

void to_json(Platform::Json& j, const Creature& creature) {
    SavedCreature saved;
    saved.Take(creature);
    to_json(j, saved);
}

void from_json(const Platform::Json& j, Creature& creature) {
    using Platform::RecordFields;
    const std::string saved = RecordFields::Value(j, "CustomName", std::string(), "Creature");
    // The save is outside input: its names follow the rule of a rename.
    creature.CustomName = PlayerName::Clean(saved);
    // The warning gives byte counts only, so the rejected text itself does not reach the report.
    if (creature.CustomName != saved)
        Platform::LoadReport::Warn("Saved field 'Creature.CustomName' was cleaned: " + std::to_string(saved.size()) +
                                   " bytes kept as " + std::to_string(creature.CustomName.size()));
    creature.Guid = RecordFields::Value(j, "Guid", std::string(), "Creature");
    // A missing field is passed on as JSON null. CreatureManager::Load leaves out a creature whose
    // definition ends up null.
    creature.Definition = Definitions::SavedReference::Read<Definitions::CreatureDefinition>(
        j.value("Definition", Platform::Json()), "Creature.Definition");
    // Emptied first, so that reading into a creature already in use does not mix old and saved
    // traits. AddTrait then skips unresolved and repeated references.
    creature.OwnedTraits.clear();
    for (const auto& entry : RecordFields::Value(j, "OwnedTraits", Platform::Json::array(), "Creature"))
        creature.AddTrait(
            Definitions::SavedReference::Read<Definitions::TraitDefinition>(entry, "Creature.OwnedTraits"));
    // A missing level reads as 1 and a stored 0 or -3 is raised to 1, so statistics and costs are
    // not multiplied by zero or a negative number.
    creature.CurrentLevel = std::max(1, RecordFields::Value(j, "CurrentLevel", 1, "Creature"));
    creature.Equipment.Clear();
    for (const auto& entry : RecordFields::Value(j, "Equipment", Platform::Json::array(), "Creature")) {
        if (!entry.is_object()) {
            Platform::LoadReport::Warn("Saved field 'Creature.Equipment' dropped an entry that is not a record");
            continue;
        }
        auto cosmetic = Definitions::SavedReference::Read<Definitions::EquipmentDefinition>(
            entry.value("Item", Platform::Json()), "Creature.Equipment");
        // The slot comes from the record itself, so a tampered slot number cannot misfile it.
        if (cosmetic) creature.Equipment[cosmetic->EquipSlot] = cosmetic;
    }
}

}  // namespace Creatures
