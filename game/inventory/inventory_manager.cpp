/*
 * Holds the player's wallet, cosmetics and decorations, and works out which cosmetic bonuses
 * apply. Initialise fills in the defaults, Load replaces them with saved data, and Save writes the
 * same members under the same keys. In play, the wallet changes through AddResource and
 * DeductResource, which refuse bad input, store the new total and then signal it. Bonus queries
 * start from one filtered list of cosmetics and either add the values into a single number or
 * merge them into one adjuster per statistic.
 */
#include "game/inventory/inventory_manager.h"
#include "game/creatures/creature.h"
#include "game/world/station.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "game/architecture/game_analytics/game_events.h"
#include "game/architecture/game_analytics/resource_spend.h"
#include "game/architecture/remote_config/remote_config.h"
#include "game/architecture/signals/inventory_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/common/debug_log.h"
#include "game/common/definition_refs.h"
#include "game/common/helper.h"
#include "game/definitions/stat_modifier.h"
#include "game/definitions/stat_multiplier.h"
#include "game/definitions/statistic_extensions.h"
#include "game/world/time_of_day.h"
#include "platform/persistence/record_fields.h"

namespace Inventory {

namespace {

constexpr int MAX_AMOUNT = std::numeric_limits<int>::max();

const char* TypeName(ResourceType type) {
    switch (type) {
        case ResourceType::None: return "None";
        case ResourceType::Currency: return "Currency";
        case ResourceType::UnlockCurrency: return "UnlockCurrency";
        case ResourceType::PremiumCurrency: return "PremiumCurrency";
    }
    return "Unknown";
}

// A value outside the enum is shown as its number, so a log line about currency 7 says "7" and not
// just "Unknown".
std::string TypeText(ResourceType type) {
    const int value = static_cast<int>(type);
    return value >= 0 && value <= 3 ? TypeName(type) : std::to_string(value);
}

void Warn(const std::string& text) { Architecture::Extensions::DebugLog::LogWarning<InventoryManager>(text); }

// Saved as key/value pairs like every map of the save file.
Platform::Json WalletToJson(const ResourceMap& wallet) {
    Platform::Json out = Platform::Json::array();
    // The type is stored as a number, so renumbering ResourceType would change what existing saves
    // mean.
    for (const auto& [type, amount] : wallet) out.push_back({{"Key", static_cast<int>(type)}, {"Value", amount}});
    return out;
}

// Entries with a type outside the wallet or an amount that is not a number are dropped; the others
// stay. An amount out of range saturates to 0 .. MAX_AMOUNT.
ResourceMap WalletFromJson(const Platform::Json& json, ResourceMap wallet) {
    for (const auto& entry : json) {
        // Read as 64-bit values so that an amount beyond the int range can reach the clamp below:
        // 3000000000 becomes 2147483647, and -5 becomes 0.
        long long type = 0;
        long long amount = 0;
        const bool readable = entry.is_object() && Platform::RecordFields::Read(entry, "Key", type, "Wallet") &&
                              Platform::RecordFields::Read(entry, "Value", amount, "Wallet");
        // The same range as IsWalletType, tested before the cast to ResourceType. Type 0, None, is
        // dropped as well.
        if (!readable || type < 1 || type > 3) {
            Warn(fmt::format("Dropped an unreadable wallet entry: {0}", entry.dump()));
            Platform::LoadReport::Note();
            continue;
        }
        if (amount < 0 || amount > MAX_AMOUNT) Warn(fmt::format("Saturated the wallet entry {0}: {1}", type, amount));
        // A second entry for the same type overwrites the first; amounts are not added up.
        wallet[static_cast<ResourceType>(type)] = static_cast<int>(std::clamp<long long>(amount, 0, MAX_AMOUNT));
    }
    return wallet;
}

Platform::Json EquipmentToJson(const std::vector<std::shared_ptr<UnlockedEquipment>>& list) {
    Platform::Json out = Platform::Json::array();
    for (const auto& entry : list) {
        // Entries without a definition have no identifier to be found by again, so they are not
        // saved.
        if (!entry || !entry->Definition) continue;
        out.push_back({{"Definition", entry->Definition->InternalIdentifier},
                       {"CurrentLevel", entry->CurrentLevel},
                       {"TotalUnlocked", entry->TotalUnlocked}});
    }
    return out;
}

std::vector<std::shared_ptr<UnlockedEquipment>> EquipmentFromJson(const Platform::Json& json, const std::string& key) {
    std::vector<std::shared_ptr<UnlockedEquipment>> list;
    for (const auto& entry : json) {
        if (!entry.is_object()) {
            Platform::LoadReport::Dropped(key, "an entry that is not a record");
            continue;
        }
        // Only the identifier is in the save; the definition itself comes from the loaded content.
        // An entry whose identifier finds no definition is left out, and the rest of the list
        // still loads.
        auto definition = Definitions::Refs::Resolve<Definitions::EquipmentDefinition>(
            entry.value("Definition", Platform::Json()), InventoryManager::TypeFullName);
        if (!definition) continue;
        auto unlocked = std::make_shared<UnlockedEquipment>(std::move(definition));
        // A saved level below 1 is raised to 1, and a negative count below is raised to 0, so
        // later code can rely on these lower limits after a load.
        unlocked->CurrentLevel =
            std::max(1, Platform::RecordFields::Value(entry, "CurrentLevel", 1, "UnlockedEquipment"));
        unlocked->TotalUnlocked =
            std::max(0, Platform::RecordFields::Value(entry, "TotalUnlocked", 1, "UnlockedEquipment"));
        list.push_back(std::move(unlocked));
    }
    return list;
}

}  // namespace

// The flag starts as true, so a Save made before any Load still records the legacy transfer as
// outstanding.
InventoryManager::InventoryManager() : _transferOldEquipment(true) {}

// The starting wallet and cosmetics hold from the start, so no caller depends on Load having run.
void InventoryManager::Initialise() {
    _totalResources = DefaultResources();
    _ownedDecorations = DefaultDecorations();
    _unlockedEquipment = DefaultEquipment();
}

// Tells the currencies that can be held from None and from numbers outside the enum. Adding and
// deducting both depend on it to keep other keys out of the wallet.
bool InventoryManager::IsWalletType(ResourceType type) {
    const int value = static_cast<int>(type);
    return value >= 1 && value <= 3;
}

bool InventoryManager::CanAfford(ResourceType type, int amount) const {
    // A currency without an entry holds 0.
    auto it = _totalResources.find(type);
    return (it == _totalResources.end() ? 0 : it->second) >= amount;
}

// Each cost is compared with the full balance of its own currency, which works because a map has
// one entry per currency. An empty price list is affordable.
bool InventoryManager::CanAfford(const ResourceMap& costs) const {
    return std::all_of(costs.begin(), costs.end(),
                       [this](const auto& cost) { return CanAfford(cost.first, cost.second); });
}

int InventoryManager::GetResource(ResourceType type) const {
    auto it = _totalResources.find(type);
    return it == _totalResources.end() ? 0 : it->second;
}

void InventoryManager::AddResource(ResourceType type, int amount, const std::string& location) {
    // A negative amount would lower the balance without the checks and the spend record of
    // DeductResource. Zero is accepted and still sends the signal.
    if (!IsWalletType(type) || amount < 0) {
        Warn(fmt::format("Refused to add {0} of currency {1} from '{2}'", amount, TypeText(type), location));
        return;
    }
    const int held = GetResource(type);
    int total = 0;
    // Compared by subtraction because held + amount could overflow. With 2147483000 held and 1000
    // added, the limit is 2147482647, so the total becomes MAX_AMOUNT and the excess is lost.
    if (held > MAX_AMOUNT - amount) {
        total = MAX_AMOUNT;
        Warn(fmt::format("Currency {0} has exceeded max value", TypeName(type)));
    } else {
        total = held + amount;
    }
    // Stored before the signal goes out, so a listener that calls GetResource sees the new total.
    _totalResources[type] = total;
    Architecture::Signals::SignalRegistry::Get<Architecture::Signals::OnResourceChanged>().Dispatch(type, total);
}

void InventoryManager::AddResources(const ResourceMap& amounts, const std::string& location) {
    for (const auto& [type, amount] : amounts) AddResource(type, amount, location);
}

void InventoryManager::DeductResource(ResourceType type, int amount, SpendLocation location) {
    // Subtracting a negative amount would raise the balance, so it is refused here.
    if (!IsWalletType(type) || amount < 0) {
        Warn(fmt::format("Refused to deduct {0} of currency {1}", amount, TypeText(type)));
        return;
    }
    // A type without an entry counts as holding nothing.
    const int balance = GetResource(type);
    // Together with the test above, this keeps the new total between 0 and the old balance.
    if (amount > balance) {
        Warn(fmt::format("Refused to deduct {0} of currency {1}: only {2} held", amount, TypeText(type), balance));
        return;
    }
    const int total = balance - amount;
    _totalResources[type] = total;
    Architecture::Signals::SignalRegistry::Get<Architecture::Signals::OnResourceChanged>().Dispatch(type, total);
    // The spend is recorded only after the deduction has gone through; the refusals above return
    // before this point.
    Architecture::GameAnalytics::ResourceSpend spend;
    spend.SetSpendLocation(location);
    spend.SetCurrencyType(type);
    spend.SetCurrencyAmount(amount);
    Architecture::GameAnalytics::Record(spend);
}

void InventoryManager::DeductResource(const ResourceMap& amounts, SpendLocation location) {
    // All or nothing: a price is never half paid.
    for (const auto& [type, amount] : amounts)
        if (IsWalletType(type) && amount > GetResource(type)) {
            Warn(fmt::format("Refused to deduct {0} of currency {1}: only {2} held", amount, TypeText(type),
                             GetResource(type)));
            return;
        }
    // Runs only after the first pass has found every wallet currency sufficient. A price of 100
    // gold and 5 seeds against 100 gold and 4 seeds therefore leaves both balances alone. Each
    // currency paid sends its own signal and spend record.
    for (const auto& [type, amount] : amounts) DeductResource(type, amount, location);
}

// A cosmetic is listed once however many copies are owned: a repeat raises the count of the
// existing entry, which stops at MAX_AMOUNT instead of overflowing.
void InventoryManager::AddEquipment(const std::shared_ptr<Definitions::EquipmentDefinition>& definition) {
    if (!definition) return;
    if (auto existing = GetEquipment(definition.get())) {
        if (existing->TotalUnlocked < MAX_AMOUNT) ++existing->TotalUnlocked;
        return;
    }
    _unlockedEquipment.push_back(std::make_shared<UnlockedEquipment>(definition));
}

// Searches with Equals, not by pointer. The result is the stored entry itself, so a change made
// through it changes the inventory; AddEquipment uses this to raise the count. Null means not
// owned or no definition given.
std::shared_ptr<UnlockedEquipment> InventoryManager::GetEquipment(
    const Definitions::EquipmentDefinition* definition) const {
    if (!definition) return nullptr;
    for (const auto& entry : _unlockedEquipment)
        if (entry->Definition && entry->Definition->Equals(definition)) return entry;
    return nullptr;
}

// Tests for an entry, not for copies: a cosmetic loaded with a count of 0 is unlocked here while
// TotalOwned gives 0.
bool InventoryManager::HasUnlockedEquipment(const Definitions::EquipmentDefinition* definition) const {
    return GetEquipment(definition) != nullptr;
}

int InventoryManager::TotalOwned(const Definitions::EquipmentDefinition* definition) const {
    auto entry = GetEquipment(definition);
    return entry ? entry->TotalUnlocked : 0;
}

// Unlike cosmetics, decorations have no count: adding the same one twice makes two entries in the
// list.
void InventoryManager::AddDecoration(const std::shared_ptr<Definitions::DecorationDefinition>& definition) {
    if (!definition) return;
    _ownedDecorations.push_back(definition);
}

bool InventoryManager::HasDecoration(const Definitions::DecorationDefinition* definition) const {
    if (!definition) return false;
    return std::any_of(_ownedDecorations.begin(), _ownedDecorations.end(),
                       [definition](const auto& owned) { return owned->Equals(definition); });
}

// The pointers belong to _unlockedEquipment and are meant for immediate use, since Initialise and
// Load replace that list. Cosmetics that are unlocked by default give no bonus.
std::vector<const UnlockedEquipment*> InventoryManager::BonusCosmetics() const {
    std::vector<const UnlockedEquipment*> result;
    for (const auto& entry : _unlockedEquipment) {
        const auto& definition = entry->Definition;
        if (!definition || !definition->Bonus || definition->UnlockedByDefault) continue;
        // Written as a negation so that a NaN value is rejected along with zero and negative ones.
        if (!(definition->Bonus->Value > 0.0f)) continue;
        result.push_back(entry.get());
    }
    return result;
}

// Adds the level-scaled bonuses whose target is in the given list. Two matching cosmetics worth 5
// and 2.5 give 7.5, and no match gives 0. A statistic listed twice still counts once per cosmetic,
// because the list is only searched for the target.
float InventoryManager::GetItemStatistic(const std::vector<Statistics::Statistic>& statistics) const {
    float sum = 0.0f;
    for (const auto* entry : BonusCosmetics()) {
        const auto target = entry->Definition->Bonus->TargetStatistic;
        if (std::find(statistics.begin(), statistics.end(), target) == statistics.end()) continue;
        // A time-of-day bonus only counts inside its own window.
        if (!World::TimeOfDay::IsStatisticActive(target)) continue;
        sum += entry->GetScaledStatistic();
    }
    return sum;
}

namespace {

bool Listed(const std::vector<Statistics::Statistic>& list, Statistics::Statistic statistic) {
    return std::find(list.begin(), list.end(), statistic) != list.end();
}

// Adds the bonus at a level into the result: into an adjuster on the same statistic, else as a new one
// of the bonus's own kind (a plain base adjuster is never appended).
void Merge(std::vector<std::shared_ptr<Statistics::StatAdjuster>>& result, const Statistics::StatAdjuster& bonus,
           int level) {
    // The level is applied to each bonus before adding, since cosmetics on the same statistic can
    // have different levels. Scaled bonuses of 5 and 3 leave one adjuster with Value 8, which
    // keeps the kind and PerLevelScalar of the first.
    const float scaled = bonus.GetScaledStatistic(level);
    for (const auto& existing : result)
        if (existing->TargetStatistic == bonus.TargetStatistic) {
            existing->Value += scaled;
            return;
        }
    // A fresh object is made instead of sharing the bonus, because later merges change its Value
    // and must not alter the cosmetic's definition.
    std::shared_ptr<Statistics::StatAdjuster> added;
    if (dynamic_cast<const Statistics::StatMultiplier*>(&bonus)) added = std::make_shared<Statistics::StatMultiplier>();
    else if (dynamic_cast<const Statistics::StatModifier*>(&bonus))
        added = std::make_shared<Statistics::StatModifier>();
    else return;
    added->TargetStatistic = bonus.TargetStatistic;
    // This Value already has the level applied, unlike the Value of the bonus it came from.
    added->Value = scaled;
    added->PerLevelScalar = bonus.PerLevelScalar;
    result.push_back(std::move(added));
}

}  // namespace

// Collects the bonuses that concern a race and, if given, a station, in the order in which their
// statistics first appear. The time of day is not tested here, as it is in GetItemStatistic.
std::vector<std::shared_ptr<Statistics::StatAdjuster>> InventoryManager::GetRelatedCosmeticEffects(
    Definitions::CreatureRace race, const Definitions::StationDefinition* station) const {
    std::vector<std::shared_ptr<Statistics::StatAdjuster>> result;
    for (const auto* entry : BonusCosmetics()) {
        const auto& bonus = *entry->Definition->Bonus;
        const auto statistic = bonus.TargetStatistic;
        // Each test that holds counts once, so a cosmetic meeting two of them counts twice.
        const bool tests[] = {
            station && Listed(station->LinkedProductionStatistic, statistic),
            station && Listed(station->LinkedSellPriceStatistic, statistic),
            station && station->HandlesWorldStatistic == statistic,
            Statistics::StatisticExtensions::DoesRaceMatchStatistic(statistic, race),
        };
        // A bonus scaled to 5 that is in the station's production list and is also its world
        // statistic is merged twice and contributes 10.
        for (bool holds : tests)
            if (holds) Merge(result, bonus, entry->CurrentLevel);
    }
    return result;
}

std::vector<std::shared_ptr<Statistics::StatAdjuster>> InventoryManager::GetRelatedCosmeticEffects(
    const Creatures::Creature& creature) const {
    // The race is read from the definition, so a creature without one has no effects. A creature
    // without a station passes null, which switches off the station tests and leaves only the race
    // test.
    if (!creature.Definition) return {};
    const auto station = creature.GetCurrentStation();
    return GetRelatedCosmeticEffects(creature.Definition->Race, station ? station->TargetDefinition.get() : nullptr);
}

std::string InventoryManager::Key(const char* name) const {
    return Architecture::Core::Helper::GetSaveKey(*this, name);
}

// Starting amounts come from the remote settings; a negative one is raised to 0 to keep balances
// from starting below zero.
ResourceMap InventoryManager::DefaultResources() {
    const auto& settings = Architecture::Core::RemoteConfig::WorkshopSettings;
    return ResourceMap{{ResourceType::Currency, std::max(0, settings.StartingGold)},
                       {ResourceType::UnlockCurrency, std::max(0, settings.StartingSeeds)},
                       {ResourceType::PremiumCurrency, std::max(0, settings.StartingPremium)}};
}

// Builds new entries on each call, so level and count changes in one list don't reach another.
std::vector<std::shared_ptr<UnlockedEquipment>> InventoryManager::DefaultEquipment() {
    std::vector<std::shared_ptr<UnlockedEquipment>> list;
    for (auto& definition : Definitions::Refs::AllEnabled<Definitions::EquipmentDefinition>())
        if (definition->UnlockedByDefault) list.push_back(std::make_shared<UnlockedEquipment>(definition));
    return list;
}

std::vector<std::shared_ptr<Definitions::DecorationDefinition>> InventoryManager::DefaultDecorations() {
    std::vector<std::shared_ptr<Definitions::DecorationDefinition>> list;
    for (auto& definition : Definitions::Refs::AllEnabled<Definitions::DecorationDefinition>())
        if (definition->UnlockedByDefault) list.push_back(definition);
    return list;
}

// Each member has its own key, and Load has to use the same names. Cosmetics and decorations are
// written as identifiers, so the content must be available when they are read back.
void InventoryManager::Save(const Platform::SaveFileSettings& settings) {
    using Platform::SaveSerializer;
    SaveSerializer::SaveJson(Key("TotalResources"), WalletToJson(_totalResources), settings);
    SaveSerializer::SaveJson(Key("UnlockedEquipment"), EquipmentToJson(_unlockedEquipment), settings);
    SaveSerializer::SaveJson(Key("OwnedDecorations"), Definitions::Refs::ToIds(_ownedDecorations), settings);
    SaveSerializer::Save(Key("TransferOldEquipment"), _transferOldEquipment, settings);
}

void InventoryManager::Load(const Platform::SaveFileSettings& settings) {
    using Platform::SaveSerializer;
    // A key that is not a list takes its default whole, as a missing one does.
    auto json = SaveSerializer::LoadJson(Key("TotalResources"), settings);
    if (json && !json->is_array()) Platform::LoadReport::NotAList(Key("TotalResources"));
    // A list that is present counts even when it is empty: it gives a wallet holding 0 of
    // everything, not the starting amounts. Currencies missing from a saved list are not filled
    // from the defaults either.
    _totalResources = json && json->is_array() ? WalletFromJson(*json, ResourceMap{}) : DefaultResources();

    json = SaveSerializer::LoadJson(Key("UnlockedEquipment"), settings);
    if (json && !json->is_array()) Platform::LoadReport::NotAList(Key("UnlockedEquipment"));
    _unlockedEquipment =
        json && json->is_array() ? EquipmentFromJson(*json, Key("UnlockedEquipment")) : DefaultEquipment();

    if (auto decorationIds = SaveSerializer::LoadJson(Key("OwnedDecorations"), settings))
        _ownedDecorations =
            Definitions::Refs::FromIds<Definitions::DecorationDefinition>(*decorationIds, Key("OwnedDecorations"));
    else _ownedDecorations = DefaultDecorations();

    // A save without this flag counts as not yet transferred, so its legacy list is still looked
    // for.
    _transferOldEquipment = SaveSerializer::Load(Key("TransferOldEquipment"), true, settings);
    if (!_transferOldEquipment) return;

    // The legacy cosmetic list is carried over once; the flag is stored at once so it never repeats.
    _transferOldEquipment = false;
    SaveSerializer::Save(Key("TransferOldEquipment"), false, settings);
    std::vector<std::shared_ptr<Definitions::EquipmentDefinition>> legacy;
    if (auto legacyIds = SaveSerializer::LoadJson(Key("OwnedEquipment"), settings))
        legacy = Definitions::Refs::FromIds<Definitions::EquipmentDefinition>(*legacyIds, Key("OwnedEquipment"));
    // Has to come after _unlockedEquipment is loaded, because that assignment would discard
    // anything added earlier. Going through AddEquipment means that a cosmetic already in the list
    // gains a copy and is not listed twice.
    for (const auto& definition : legacy) AddEquipment(definition);
}

}  // namespace Inventory
