/*
 * Declares the system that holds the player's level, boosts, shop offers, daily counters and
 * refresh times, and saves and loads them together. Initialise must run first, because it creates
 * the experience that Save and CollectItem rely on; Load then replaces that object, so a pointer
 * to the old Xp goes stale. Public fields are plain saved state that other code may read and
 * write, while boosts, offers and paid offline time change through methods.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/architecture/a_system.h"
#include "game/creatures/xp.h"
#include "game/definitions/decoration_definition.h"
#include "game/definitions/equipment_definition.h"
#include "game/definitions/statistic.h"
#include "game/definitions/workshop_definition.h"
#include "game/vocabulary/definition_enums.h"
#include "game/vocabulary/i_persistent.h"
#include "game/vocabulary/i_tick.h"
#include "game/vocabulary/refresh_notifier.h"
#include "game/world/boost.h"
#include "platform/core/clock.h"
#include "platform/runtime/object.h"

namespace Inventory {
class InventoryManager;
}

namespace World {

class ChallengeManager;

// The player's progression apart from grid and wallet: level, boosts, shop rotation, counters, timers.
class Workshop : public ::Architecture::ASystem, public ::Architecture::IPersistent, public ::Architecture::ITick {
public:
    IDLE_TYPE_NAME("World.Workshop")

    using DefinitionList = std::vector<std::shared_ptr<Definitions::CoreDefinition>>;
    using DecorationList = std::vector<std::shared_ptr<Definitions::DecorationDefinition>>;
    using EquipmentList = std::vector<std::shared_ptr<Definitions::EquipmentDefinition>>;

    // Used when no workshop definition is found.
    static constexpr float DEFAULT_XP_MOD = 0.0575f;
    // Starting amount, also used when the save has no count; the daily refill takes its amount
    // from the remote settings instead.
    static constexpr int DEFAULT_AD_TREASURE_CHESTS = 5;
    static constexpr int MINUTES_PER_NEW_BOOST = 15;

    // Marks the workshop as gone before its members are destroyed, so a level handler on a still
    // shared Xp does nothing.
    ~Workshop() override { _life->Alive = false; }

    void Initialise() override;
    void Save(const Platform::SaveFileSettings& settings) override;
    void Load(const Platform::SaveFileSettings& settings) override;
    void AfterLoad() override;
    void OnSecondTick() override;
    void OnMinuteTick() override;

    int CurrentLevel() const;
    void CollectItem();
    void AddBoost(const std::shared_ptr<Boost>& boost);
    float GetGlobalStatistic(const std::vector<Statistics::Statistic>& statistics) const;
    float GetRaceRelatedProductionGlobalBoost(Definitions::CreatureRace race) const;
    float GetRaceRelatedPriceIncreaseBoost(Definitions::CreatureRace race) const;
    void HandleTreasureChestRefresh();
    bool HasUsedRedeem(const std::string& code) const;
    void ConsumeRedeem(const std::string& code);

    // The shop rotation.
    const DefinitionList& RefreshSaleItems(const DefinitionList& exclusionList = {});
    // The returned reference is to a list kept by the workshop, so a later refresh can change what
    // it shows.
    const EquipmentList& RefreshEquipmentShop(const DefinitionList& exclusionList = {});
    const DecorationList& RefreshDecorationShop(const DefinitionList& exclusionList = {});
    void RefreshShop();
    void SafeRefreshShop();
    void HandleShopRefresh();

    // Refers to the live list. Adding or expiring a boost changes it, so copy it before doing
    // either inside a loop.
    const std::vector<std::shared_ptr<Boost>>& ActiveBoosts() const { return _activeBoosts; }
    Platform::UtcTime LastOnline() const { return _lastOnlineTime; }
    // Offline earnings (workshop_offline_earnings.cpp).
    void UpdateLastOnlineTime();
    // Where the time away of a return starts: the last time online, or later when an earlier
    // return already paid beyond it (a clock set forward and back pays once).
    Platform::UtcTime OfflineAwaySince();
    // A return counted the time away up to `now`.
    void MarkOfflinePaid(Platform::UtcTime now);
    // Adds the per-minute earnings of owned stations that have both a product and a creature,
    // multiplies by the minutes and divides by the remote divisor: 120 minutes at 50 with divisor
    // 10 give 600. The division drops fractions, a divisor of 0 gives 0, and the 64-bit result is
    // clamped to the int range.
    int GetBaseOfflineEarnings(int minutes);
    const DefinitionList& SaleItems() const { return _shopSaleItems; }
    const DecorationList& DecorationShopItems() const { return _decorationSaleItems; }
    const EquipmentList& CosmeticShopItems() const { return _equipmentSaleItems; }
    const std::vector<std::string>& UsedRedeems() const { return _usedRedeems; }
    ::Inventory::InventoryManager* Inventory();
    // The method hides the class of the same name inside this scope, so the type needs its
    // namespace.
    World::ChallengeManager* ChallengeManager();

    // The refresh reminders go here; none set means none are scheduled.
    void SetRefreshNotifier(std::shared_ptr<IRefreshNotifier> notifier) { _notifier = std::move(notifier); }

    // Lowered by MINUTES_PER_NEW_BOOST for each newly added boost, so negative values are normal.
    int MinutesSinceLastGlobalIncentiveBoost = 1;
    int TotalPremiumPickupsToday = 0;
    int TotalSeedPickupsToday = 0;
    bool HasRefreshedShopToday = false;
    bool HasRefreshedChallengesToday = false;
    // Compared with the validated server time, not the device clock.
    Platform::UtcTime ShopRestockTime{};
    Platform::UtcTime TreasureChestRefreshTime{};
    int AdTreasureChestsRemaining = DEFAULT_AD_TREASURE_CHESTS;
    bool HasCompletedTutorial = false;
    std::shared_ptr<Creatures::Xp> Xp;

private:
    // Whether the save held a readable tutorial flag.
    bool _tutorialFlagRead = false;

    void LookUpSettings();
    float XpMod() const;
    std::shared_ptr<Creatures::Xp> NewXp() const;
    void AttachLevelHandler();
    void OnLevelChanged(int level);
    void RemoveExpiredBoosts();
    void HandleShopRefresh(bool atLoad);
    void ScheduleRefreshNotification(bool atLoad);
    void ApplyDailyCounters(const Platform::SaveFileSettings& settings);
    std::string Key(const char* name) const;

    std::vector<std::shared_ptr<Boost>> _activeBoosts;
    // Boosts found expired during a tick, waiting for RemoveExpiredBoosts to announce and erase
    // them.
    std::vector<std::shared_ptr<Boost>> _expiredBoosts;
    Platform::UtcTime _lastOnlineTime{};
    // Offline gold is already paid up to here. MarkOfflinePaid only moves it forward;
    // OfflineAwaySince pulls it back to now when it lies more than a day ahead.
    Platform::UtcTime _offlinePaidUntil{};
    DefinitionList _shopSaleItems;
    DecorationList _decorationSaleItems;
    EquipmentList _equipmentSaleItems;
    // Null when the definition is not found; users of it need a fallback.
    std::shared_ptr<Definitions::WorkshopDefinition> _settings;
    std::vector<std::string> _usedRedeems;
    // Read by the level handler, which a shared Xp may call after this workshop is gone.
    std::shared_ptr<Platform::LifeToken> _life = std::make_shared<Platform::LifeToken>();
    ::Inventory::InventoryManager* _inventory = nullptr;
    World::ChallengeManager* _challengeManager = nullptr;
    std::shared_ptr<IRefreshNotifier> _notifier;
};

}  // namespace World
