// The shop rotation of the workshop: three rolled lists, the timed restock and the ad restock.
#include <algorithm>
#include <chrono>
#include <exception>

#include "game/architecture/remote_config/remote_config.h"
#include "game/architecture/remote_config/setting_ranges.h"
#include "game/architecture/system_extensions.h"
#include "game/common/collection_extension.h"
#include "game/common/debug_log.h"
#include "game/common/definition_refs.h"
#include "game/common/helper.h"
#include "game/common/time_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/world/challenge_manager.h"
#include "game/world/workshop.h"

namespace World {

namespace {

// Compares with Equals rather than by pointer, and skips null entries, so a list with gaps can be
// searched. The list may hold another kind of definition than the one looked for.
template <class List>
bool Contains(const List& list, const Definitions::CoreDefinition* definition) {
    return std::any_of(list.begin(), list.end(),
                       [definition](const auto& item) { return item && item->Equals(definition); });
}

// The settings record can be written without its reader (console, tests): bound the interval here
// too, so that a negative one cannot restock every second.
std::chrono::hours RestockInterval() {
    const auto range = Architecture::Core::SettingRanges::Of("ShopRefreshIntervalInHours").value();
    const double hours =
        std::clamp<double>(Architecture::Core::RemoteConfig::Globals.ShopRefreshIntervalInHours, range.Min, range.Max);
    // The cast drops the fraction, so a setting of 4.5 that lies within the range gives 4 hours.
    return std::chrono::hours(static_cast<int>(hours));
}

// A template because the shop lists have different element types; each shared pointer converts to
// the element type of the exclusion list.
template <class List>
void Append(Workshop::DefinitionList& exclusion, const List& list) {
    exclusion.insert(exclusion.end(), list.begin(), list.end());
}

}  // namespace

// Fills the sale slots, first from purchasable decorations that are neither excluded nor owned.
// Once that pool is used up, the remaining slots draw from all enabled decorations, so they can
// repeat an item or show an owned one.
const Workshop::DefinitionList& Workshop::RefreshSaleItems(const DefinitionList& exclusionList) {
    // The old list is emptied before the exclusions are read, so a caller that wants the old items
    // kept out must pass a copy of them, as SafeRefreshShop does.
    _shopSaleItems.clear();
    auto* inventory = Inventory();
    const auto all = Definitions::Refs::AllEnabled<Definitions::DecorationDefinition>();
    DecorationList pool;
    for (const auto& decoration : all)
        if (decoration->CanBePurchased && !Contains(exclusionList, decoration.get()) &&
            !inventory->HasDecoration(decoration.get()))
            pool.push_back(decoration);
    const int slots = Architecture::Core::RemoteConfig::Globals.MaxSaleShopItems;
    for (int i = 0; i < slots; ++i) {
        // With 3 slots, 2 decorations in the pool and 10 enabled, the first two slots empty the
        // pool and the third is drawn from the 10.
        if (!pool.empty())
            _shopSaleItems.push_back(Architecture::Extensions::CollectionExtension::RandomItemRemove(pool));
        else if (!all.empty()) _shopSaleItems.push_back(Architecture::Extensions::CollectionExtension::RandomItem(all));
        // Content without any decoration leaves the sale list short.
    }
    return _shopSaleItems;
}

// Reads _shopSaleItems to avoid offering the same thing twice, so the sale list has to be rolled
// first. There is no fallback: with 4 slots and a pool of 3, three items are listed.
const Workshop::EquipmentList& Workshop::RefreshEquipmentShop(const DefinitionList& exclusionList) {
    EquipmentList pool;
    for (const auto& equipment : Definitions::Refs::AllEnabled<Definitions::EquipmentDefinition>())
        if (equipment->CanBePurchased && !Contains(exclusionList, equipment.get()) &&
            !Contains(_shopSaleItems, equipment.get()))
            pool.push_back(equipment);
    _equipmentSaleItems.clear();
    const int slots = Architecture::Core::RemoteConfig::Globals.MaxCosmeticsForSale;
    for (int i = 0; i < slots; ++i)
        if (!pool.empty())
            _equipmentSaleItems.push_back(Architecture::Extensions::CollectionExtension::RandomItemRemove(pool));
    return _equipmentSaleItems;
}

// Like the equipment roll, this must follow RefreshSaleItems. A short pool is topped up from every
// purchasable decoration not yet in this list, which sets aside ownership, the exclusions and the
// sale list but still avoids repeats.
const Workshop::DecorationList& Workshop::RefreshDecorationShop(const DefinitionList& exclusionList) {
    auto* inventory = Inventory();
    DecorationList purchasable;
    for (const auto& decoration : Definitions::Refs::AllEnabled<Definitions::DecorationDefinition>())
        if (decoration->CanBePurchased) purchasable.push_back(decoration);
    DecorationList pool;
    for (const auto& decoration : purchasable)
        if (!Contains(exclusionList, decoration.get()) && !Contains(_shopSaleItems, decoration.get()) &&
            !inventory->HasDecoration(decoration.get()))
            pool.push_back(decoration);
    _decorationSaleItems.clear();
    const int slots = Architecture::Core::RemoteConfig::Globals.MaxDecorationsForSale;
    for (int i = 0; i < slots; ++i) {
        if (!pool.empty()) {
            _decorationSaleItems.push_back(Architecture::Extensions::CollectionExtension::RandomItemRemove(pool));
            continue;
        }
        if (purchasable.empty()) continue;
        // Rebuilt for each slot because the previous pick has just joined the list. With 3 slots,
        // a pool of 1 and 2 purchasable decorations, the second slot takes the other decoration
        // and the third finds nothing left.
        DecorationList notListed;
        for (const auto& decoration : purchasable)
            if (!Contains(_decorationSaleItems, decoration.get())) notListed.push_back(decoration);
        if (auto pick = Architecture::Extensions::CollectionExtension::GetRandomElement(notListed))
            _decorationSaleItems.push_back(pick);
    }
    return _decorationSaleItems;
}

// The order matters: the second and third rolls read the sale list that the first one has just
// made.
void Workshop::RefreshShop() {
    RefreshSaleItems();
    RefreshEquipmentShop();
    RefreshDecorationShop();
}

// Rerolls the shop while keeping the items on show out of the regular pools. The three current
// lists are copied before the first roll overwrites them, and each new list joins the exclusions
// for the next roll.
void Workshop::SafeRefreshShop() {
    DefinitionList exclusion;
    Append(exclusion, _decorationSaleItems);
    Append(exclusion, _equipmentSaleItems);
    Append(exclusion, _shopSaleItems);
    Append(exclusion, RefreshSaleItems(exclusion));
    Append(exclusion, RefreshEquipmentShop(exclusion));
    RefreshDecorationShop(exclusion);
    HasRefreshedShopToday = true;
}

void Workshop::HandleShopRefresh() { HandleShopRefresh(false); }

void Workshop::HandleShopRefresh(bool atLoad) {
    // Measured against the run's own reference, never the device clock: setting the clock back and
    // forth during a run restocks nothing extra.
    const auto reference = Architecture::Core::TimeManager::LastValidatedServerTime();
    const auto interval = RestockInterval();
    // A new game's first restock is a day away, which may be longer than the restock interval.
    const auto longest = std::max<std::chrono::hours>(std::chrono::hours(24), interval);
    ShopRestockTime = Architecture::Core::TimeManager::WithinOneInterval(ShopRestockTime, reference, interval, longest);
    // A reference equal to the restock time is not yet due.
    if (reference <= ShopRestockTime) return;
    RefreshShop();
    // Counted from the reference and not from the missed due time, so a long absence brings one
    // restock. With a 4 hour interval and a restock made at 15:00, the next is due at 19:00. It is
    // set before the notification is scheduled, which reads it.
    ShopRestockTime = reference + interval;
    // Clears the flag that SafeRefreshShop sets, so each timed restock starts with it down.
    HasRefreshedShopToday = false;
    ScheduleRefreshNotification(atLoad);
}

// Schedules one notification per call, for whichever reset comes first; on a tie the challenge one
// is chosen.
void Workshop::ScheduleRefreshNotification(bool atLoad) {
    if (!_notifier) return;
    // The restock is already done at this point, so a failing notification is logged and does not
    // undo or interrupt it.
    try {
        // At load the challenge reset time is not read yet, so the loaded restock time decides.
        if (atLoad || ShopRestockTime < ChallengeManager()->ResetTime)
            _notifier->ScheduleNotification(SHOP_REFRESH_NOTIFICATION, ShopRestockTime);
        else _notifier->ScheduleNotification(CHALLENGE_REFRESH_NOTIFICATION, ChallengeManager()->ResetTime);
    } catch (const std::exception&) {
        Architecture::Extensions::DebugLog::LogError("Error attempting to set notifications for refreshes");
    }
}

}  // namespace World
