/*
 * Carries a growth from the draw of a species to the finished creature, and converts slots to and
 * from JSON. BeginGrowth sets a species and an end time, CollectGrowth hands the species to the
 * factory once that time has passed, and Cancel drops it. A null TargetDefinition means the slot
 * is idle. Progress is not counted but read from the clock, so a saved growth needs no updates to
 * advance.
 */
#include "game/creatures/growth_slot.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "game/architecture/definition_library.h"
#include "game/architecture/engine.h"
#include "game/architecture/remote_config/remote_config.h"
#include "game/common/collection_extension.h"
#include "game/common/debug_log.h"
#include "game/common/time_manager.h"
#include "game/creatures/creature_factory.h"
#include "game/creatures/creature_manager.h"
#include "game/definitions/saved_reference.h"
#include "platform/persistence/record_fields.h"
#include "platform/persistence/utc_time_json.h"

namespace Creatures {

namespace {

// End times are both set and tested through this one function, which keeps them on the same clock.
Platform::UtcTime Now() { return ::Architecture::Core::TimeManager::LocalTime(); }

}  // namespace

// Looks at the time alone, so an idle slot with a past time also counts as finished; CollectGrowth
// therefore checks for a species as well. The comparison is strict: at the exact end time the
// growth is still running.
bool GrowthSlot::IsFinished() const { return CompletionTime < Now(); }

// Keeps fractions, so 90 seconds left gives 1.5, and turns negative once the end time has passed.
double GrowthSlot::TotalMinutesUntilCompletion() const {
    const auto left = std::chrono::duration_cast<std::chrono::duration<double, std::ratio<60>>>(CompletionTime - Now());
    return left.count();
}

int GrowthSlot::FinishImmediatelyCost() const {
    const auto& settings = ::Architecture::Core::RemoteConfig::WorkshopSettings;
    // The price follows the hours left, cut to a whole number: 90 minutes at a multiplier of 5 is
    // 1.5 * 5 = 7.5, so 7. With a minimum of 10 that becomes 10.
    const double raw = std::trunc(TotalMinutesUntilCompletion() / 60.0 * settings.PerHourFinishCostMultiplier);
    double cost = raw;
    if (cost > settings.PerHourFinishCostMax) cost = settings.PerHourFinishCostMax;
    // Applied after the maximum, so the minimum wins if the two settings contradict each other.
    if (raw < settings.PerHourFinishCostMin) cost = settings.PerHourFinishCostMin;
    // Converting a double outside the range of int is undefined behaviour, so the value is limited
    // before the cast.
    cost = std::clamp(cost, static_cast<double>(std::numeric_limits<int>::min()),
                      static_cast<double>(std::numeric_limits<int>::max()));
    return static_cast<int>(cost);
}

std::map<Inventory::ResourceType, int> GrowthSlot::UnlockCost() const {
    return {{Inventory::ResourceType::PremiumCurrency, PremiumUnlockCost}};
}

bool GrowthSlot::BeginGrowth(int minutes) {
    // A locked slot grows nothing, and a running growth is never drawn again.
    if (!IsUnlocked || IsActive()) {
        ::Architecture::Extensions::DebugLog::LogWarning<GrowthSlot>(
            fmt::format("Growth slot {0} cannot start a growth: it is {1}.", Index, IsUnlocked ? "busy" : "locked"));
        return false;
    }
    const auto species = ::Architecture::Core::DefinitionLibrary::instance()->GetAll<Definitions::CreatureDefinition>();
    std::vector<std::shared_ptr<Definitions::CreatureDefinition>> pool;
    CreatureManager* roster = Manager();
    // Species the roster does not hold yet come first. If no roster can be reached, every species
    // enters the pool.
    for (const auto& s : species)
        if (!roster || !roster->HasCreatureWithDefinition(s.get())) pool.push_back(s);
    // Once the roster holds every species, repeats are drawn from those marked CanBeGrown, and
    // from all species if none is marked.
    if (pool.empty())
        for (const auto& s : species)
            if (s->CanBeGrown) pool.push_back(s);
    if (pool.empty()) pool = species;
    // Still empty only when the library returned no species. No field of the slot has been changed
    // by now, so the caller finds it as it was.
    if (pool.empty()) {
        ::Architecture::Extensions::DebugLog::LogError<CreatureManager>(
            "Could not resolve definition for new creature!");
        return false;
    }
    TargetDefinition = ::Architecture::Extensions::CollectionExtension::RandomItem(pool);
    // Stored as a point in time, not a duration: 90 minutes begun at 10:00 ends at 11:30.
    CompletionTime = Now() + std::chrono::minutes(minutes);
    return true;
}

void GrowthSlot::CollectGrowth() {
    // An idle slot has nothing to hand out, and a growing one nothing yet.
    if (!TargetDefinition || !IsFinished()) return;
    // The factory needs the species, so the slot is emptied only afterwards. A second call then
    // stops at the check above and hands out nothing more.
    CreatureFactory::CreateAddAndNotify(TargetDefinition, nullptr, nullptr);
    TargetDefinition = nullptr;
    CompletionTime = Now();
}

// Empties the slot at any stage of the growth. No creature is made, and nothing is refunded here.
void GrowthSlot::Cancel() {
    TargetDefinition = nullptr;
    CompletionTime = Now();
}

std::vector<std::shared_ptr<GrowthSlot>> GrowthSlot::DefaultSlots() {
    // Fresh copies: the slots change in play, the settings record must not.
    std::vector<std::shared_ptr<GrowthSlot>> slots;
    for (const auto& row : ::Architecture::Core::RemoteConfig::WorkshopSettings.DefaultGrowthSlots) {
        // The species and end time are not set from the row, so each default slot starts idle.
        auto slot = std::make_shared<GrowthSlot>();
        slot->Index = row.Index;
        slot->IsUnlocked = row.IsUnlocked;
        slot->RequiredLevel = row.RequiredLevel;
        slot->PremiumUnlockCost = row.PremiumUnlockCost;
        slots.push_back(std::move(slot));
    }
    return slots;
}

// Looked up on first use and then kept. A failed lookup is not remembered, so the next call tries
// again, and callers have to cope with null.
CreatureManager* GrowthSlot::Manager() {
    if (!_creatureManager) {
        auto* architecture = ::Architecture::Engine::Interface();
        _creatureManager = architecture ? architecture->GetSystem<CreatureManager>() : nullptr;
    }
    return _creatureManager;
}

// The species is written as a reference and the time as ISO 8601 text. The key names must match
// those in from_json, or the field is not found on loading.
void to_json(Platform::Json& j, const GrowthSlot& slot) {
    j = Platform::Json{{"Index", slot.Index},
                       {"IsUnlocked", slot.IsUnlocked},
                       {"RequiredLevel", slot.RequiredLevel},
                       {"PremiumUnlockCost", slot.PremiumUnlockCost},
                       {"TargetDefinition", Definitions::SavedReference::Write(slot.TargetDefinition.get())},
                       {"CompletionTime", Platform::Clock::ToIso8601(slot.CompletionTime)}};
}

void from_json(const Platform::Json& j, GrowthSlot& slot) {
    using Platform::RecordFields;
    slot.Index = std::max(0, RecordFields::Value(j, "Index", 0, "GrowthSlot"));
    slot.IsUnlocked = RecordFields::Value(j, "IsUnlocked", false, "GrowthSlot");
    // Not raised to 0 like the index and the price, because -1 is a valid level here.
    slot.RequiredLevel = RecordFields::Value(j, "RequiredLevel", 0, "GrowthSlot");
    slot.PremiumUnlockCost = std::max(0, RecordFields::Value(j, "PremiumUnlockCost", 0, "GrowthSlot"));
    slot.TargetDefinition = Definitions::SavedReference::Read<Definitions::CreatureDefinition>(
        j.value("TargetDefinition", Platform::Json()), "GrowthSlot.TargetDefinition");
    RecordFields::Read(j, "CompletionTime", slot.CompletionTime, "GrowthSlot");
}

}  // namespace Creatures
