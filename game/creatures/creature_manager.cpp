/*
 * Owns the roster of creatures and the growth slots, and saves and loads both. The roster lives in
 * a list that keeps the order and in a guid index for lookups, and whatever changes the list has
 * to bring the index along. Loading reads the records, repairs their guids, releases stations that
 * name unknown creatures, and then builds the index. Adding and removing announce the new total
 * through a signal.
 */
#include "game/creatures/creature_manager.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "game/architecture/signals/inventory_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/common/debug_log.h"
#include "game/common/helper.h"
#include "game/creatures/creature_factory.h"
#include "game/world/station.h"
#include "game/world/world_manager.h"
#include "platform/persistence/load_report.h"

namespace Creatures {

namespace {

using ::Architecture::Extensions::DebugLog;
using ::Architecture::Signals::SignalRegistry;

std::string SpeciesName(const Creature& creature) {
    return creature.Definition ? creature.Definition->DisplayName : std::string();
}

}  // namespace

// Sets up the state of a new game: no creatures and the default growth slots. Load later replaces
// both.
void CreatureManager::Initialise() {
    _ownedCreatures.clear();
    _savedCreatures.Clear();
    _byGuid.clear();
    _growthSlots = GrowthSlot::DefaultSlots();
}

std::string CreatureManager::Key(const char* name) const {
    return ::Architecture::Core::Helper::GetSaveKey(*this, name);
}

void CreatureManager::Save(const Platform::SaveFileSettings& settings) {
    {
        // The inner block ends the writer's life before SaveRecords below is given the list it
        // fills.
        Platform::SavedRecordList<SavedCreature>::Writer records(_savedCreatures);
        for (const auto& creature : _ownedCreatures)
            records.Add([&creature](SavedCreature& saved) { saved.Take(*creature); });
    }
    Platform::SaveSerializer::SaveRecords(Key("OwnedCreatures"), _savedCreatures, settings);
    Platform::Json slots = Platform::Json::array();
    for (const auto& slot : _growthSlots) slots.push_back(*slot);
    Platform::SaveSerializer::SaveJson(Key("NewGrowthSlots"), std::move(slots), settings);
}

void CreatureManager::Load(const Platform::SaveFileSettings& settings) {
    // Both containers are emptied before reading, so a second Load replaces the roster and does
    // not append to it.
    _ownedCreatures.clear();
    _byGuid.clear();
    // Read in place: the roster is among the largest keys of the file.
    const Platform::Json* stored = Platform::SaveSerializer::FindJson(Key("OwnedCreatures"), settings);
    // Declared outside the condition because stored may point into it for the rest of the
    // function.
    std::optional<Platform::Json> copy;
    // The copy is loaded only when the key cannot be found in place.
    if (!stored && (copy = Platform::SaveSerializer::LoadJson(Key("OwnedCreatures"), settings))) stored = &*copy;
    if (stored && stored->is_array()) {
        for (const auto& entry : *stored) {
            if (!entry.is_object()) {
                Platform::LoadReport::Dropped(Key("OwnedCreatures"), "a creature that is not a record");
                continue;
            }
            auto creature = std::make_shared<Creature>();
            // The try surrounds a single entry, so an unreadable creature costs only itself and
            // the rest still load.
            try {
                from_json(entry, *creature);
            } catch (const std::exception& e) {
                Platform::LoadReport::Dropped(Key("OwnedCreatures"),
                                              std::string("a creature that could not be read: ") + e.what());
                continue;
            }
            // A creature whose species is gone cannot be shown or staffed.
            if (!creature->Definition) continue;
            _ownedCreatures.push_back(std::move(creature));
        }
    }
    if (stored && !stored->is_array()) Platform::LoadReport::NotAList(Key("OwnedCreatures"));
    // The order matters: guids are settled first, and the resulting set decides which station
    // links hold. The index follows because it is keyed by the final guids. Stations are checked
    // as they stand now, so worlds loaded later are not covered.
    ReleaseUnknownStaff(GiveEveryCreatureAGuid());
    IndexGuids();
    _growthSlots.clear();
    auto storedSlots = Platform::SaveSerializer::LoadJson(Key("NewGrowthSlots"), settings);
    if (storedSlots && storedSlots->is_array()) {
        for (const auto& entry : *storedSlots) {
            if (!entry.is_object()) {
                Platform::LoadReport::Dropped(Key("NewGrowthSlots"), "a growth slot that is not a record");
                continue;
            }
            auto slot = std::make_shared<GrowthSlot>();
            try {
                from_json(entry, *slot);
            } catch (const std::exception& e) {
                Platform::LoadReport::Dropped(Key("NewGrowthSlots"),
                                              std::string("a growth slot that could not be read: ") + e.what());
                continue;
            }
            _growthSlots.push_back(std::move(slot));
        }
    } else {
        if (storedSlots) Platform::LoadReport::NotAList(Key("NewGrowthSlots"));
        // Defaults apply when the key is missing or is not a list. A stored empty list is
        // respected and leaves no slots.
        _growthSlots = GrowthSlot::DefaultSlots();
    }
}

// Returns the guids of the whole roster after repair. For saved guids A, empty, A, the first
// creature keeps A and the other two get fresh ones, so a station naming A still leads to the
// first.
std::unordered_set<std::string> CreatureManager::GiveEveryCreatureAGuid() {
    std::unordered_set<std::string> seen;
    for (const auto& creature : _ownedCreatures) {
        if (creature->Guid.empty() || seen.count(creature->Guid)) {
            const std::string fresh = CreatureFactory::NewGuid();
            Platform::LoadReport::Warn("Save key '" + Key("OwnedCreatures") + "': a creature without a usable Guid ('" +
                                       creature->Guid + "') was given " + fresh);
            // Replaced only after the warning, which quotes the old guid.
            creature->Guid = fresh;
        }
        seen.insert(creature->Guid);
    }
    return seen;
}

void CreatureManager::ReleaseUnknownStaff(const std::unordered_set<std::string>& roster) const {
    ::Architecture::IArchitecture* architecture = GetArchitecture();
    if (!architecture) return;
    for (World::WorldManager* world : architecture->GetSystemsOfType<World::WorldManager>()) {
        for (const auto& station : world->OwnedStations()) {
            // An empty guid means the station is unstaffed, so there is nothing to release.
            if (station->CurrentCreatureGuid.empty() || roster.count(station->CurrentCreatureGuid)) continue;
            Platform::LoadReport::Warn("Save key '" +
                                       ::Architecture::Core::Helper::GetSaveKey(*world, "OwnedStructures") +
                                       "': a station named the creature '" + station->CurrentCreatureGuid +
                                       "', which is not in the roster; it is left unstaffed");
            station->CurrentCreatureGuid.clear();
        }
    }
}

void CreatureManager::AddCreature(const std::shared_ptr<Creature>& creature) {
    if (!creature) return;
    _ownedCreatures.push_back(creature);
    // try_emplace keeps an existing entry, so with equal guids the creature added first stays the
    // one found.
    _byGuid.try_emplace(creature->Guid, creature);
    // Sent once the list and the index both hold the creature, so listeners can already look it
    // up.
    SignalRegistry::Get<::Architecture::Signals::OnCreatureCountChanged>().Dispatch(TotalCreatureCount());
    DebugLog::Log<CreatureManager>("Added creature " + SpeciesName(*creature) + "!");
}

void CreatureManager::RemoveCreature(const std::shared_ptr<Creature>& creature) {
    if (!creature) return;
    // Finds the creature by pointer; another object with the same guid does not match.
    auto it = std::find(_ownedCreatures.begin(), _ownedCreatures.end(), creature);
    if (it != _ownedCreatures.end()) {
        _ownedCreatures.erase(it);
        // Rebuilding, rather than erasing one key, lets a remaining creature with the same guid
        // become findable.
        IndexGuids();
    }
    // Sent even when the creature was not in the roster; the total is then unchanged.
    SignalRegistry::Get<::Architecture::Signals::OnCreatureCountChanged>().Dispatch(TotalCreatureCount());
    DebugLog::Log<CreatureManager>("Removed creature " + SpeciesName(*creature) + "!");
}

// Compares definition pointers, so a null species counts the creatures that have no definition.
int CreatureManager::CreatureCount(const Definitions::CreatureDefinition* species) const {
    return static_cast<int>(std::count_if(_ownedCreatures.begin(), _ownedCreatures.end(),
                                          [&](const auto& c) { return c->Definition.get() == species; }));
}

int CreatureManager::CreatureRaceCount(Definitions::CreatureRace race) const {
    return static_cast<int>(std::count_if(_ownedCreatures.begin(), _ownedCreatures.end(),
                                          [&](const auto& c) { return c->Definition && c->Definition->Race == race; }));
}

bool CreatureManager::HasCreatureWithDefinition(const Definitions::CreatureDefinition* species) const {
    if (!species) return false;
    // Uses the definition's own Equals, whereas CreatureCount goes by pointer identity.
    return std::any_of(_ownedCreatures.begin(), _ownedCreatures.end(),
                       [&](const auto& c) { return species->Equals(c->Definition.get()); });
}

// A null cosmetic gives false, because HasEquipment refuses it for each creature.
bool CreatureManager::DoesAnyCreatureHaveCosmeticEquipped(const Definitions::EquipmentDefinition* cosmetic) const {
    return std::any_of(_ownedCreatures.begin(), _ownedCreatures.end(),
                       [&](const auto& c) { return c->HasEquipment(cosmetic); });
}

// Answers from the index without walking the roster; an unknown guid gives null.
std::shared_ptr<Creature> CreatureManager::GetCreatureFromGuid(const std::string& guid) const {
    const auto found = _byGuid.find(guid);
    return found == _byGuid.end() ? nullptr : found->second;
}

void CreatureManager::IndexGuids() {
    _byGuid.clear();
    // Goes in roster order and keeps the first creature per guid, the same rule AddCreature
    // follows.
    for (const auto& creature : _ownedCreatures) _byGuid.try_emplace(creature->Guid, creature);
}

// Matches the slot's own Index field, not its position in the list, since entries dropped on
// loading can shift positions.
std::shared_ptr<GrowthSlot> CreatureManager::GetGrowthSlot(int index) const {
    for (const auto& slot : _growthSlots)
        if (slot->Index == index) return slot;
    return nullptr;
}

}  // namespace Creatures
