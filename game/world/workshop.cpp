/*
 * Keeps the workshop's saved progression running: experience, timed boosts, treasure chests, daily
 * pickup counters and redeem codes. Initialise sets defaults, Load replaces them from the save and
 * brings timers and counters up to date, and AfterLoad settles a tutorial flag that could not be
 * read. During play OnSecondTick retires boosts and checks the shop timer. Boosts that come and go
 * are announced as signals, while a level-up arrives through the handler on Xp, which records it
 * and saves the game. Shop and chest times are compared with the validated server time, boosts
 * with local and running time together.
 */
#include "game/world/workshop.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include <fmt/format.h>

#include "game/architecture/game_analytics/game_events.h"
#include "game/architecture/game_analytics/work_shop_level_up.h"
#include "game/architecture/remote_config/remote_config.h"
#include "game/architecture/signals/boost_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/common/debug_log.h"
#include "game/common/definition_refs.h"
#include "game/common/helper.h"
#include "game/common/time_manager.h"
#include "game/creatures/creature_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/world/boost_json.h"
#include "game/world/challenge_manager.h"
#include "game/world/time_of_day.h"
#include "game/world/world_manager.h"
#include "platform/runtime/runtime.h"

namespace World {

namespace {

using Statistics::Statistic;

constexpr auto ONE_DAY = std::chrono::hours(24);

// The game's running time: unlike the device clock it never goes back.
double RunningTime() { return Platform::Runtime::Current().Time(); }

void LogLine(const std::string& text) { Architecture::Extensions::DebugLog::Log(text); }

std::string DateText(const Platform::LocalDateTime& d) {
    return fmt::format("{:04}-{:02}-{:02}", d.Year, d.Month, d.Day);
}

std::string DateTimeText(const Platform::LocalDateTime& d) {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", d.Year, d.Month, d.Day, d.Hour, d.Minute, d.Second);
}

// Compares calendar dates and ignores the time of day: one minute before midnight is earlier than
// one minute after it, while two moments of the same day are not earlier either way round. The
// year decides first, so December of one year comes before January of the next.
bool EarlierDate(const Platform::LocalDateTime& a, const Platform::LocalDateTime& b) {
    if (a.Year != b.Year) return a.Year < b.Year;
    if (a.Month != b.Month) return a.Month < b.Month;
    return a.Day < b.Day;
}

// The earliest time the save holds when "LastOnlineTime" was never written.
Platform::UtcTime EarliestTime() { return Platform::MakeUtc(1, 1, 1); }

// Sums the boosts aimed at one race. The race's number is added to the first statistic of a block,
// so the five statistics must stand in the enum in the same order as the races: race 2 reads
// firstStatistic + 2. A race outside 0 to 4 gets 0, which keeps the sum from reaching into a
// neighbouring statistic.
float RaceBoost(const std::vector<std::shared_ptr<Boost>>& boosts, Definitions::CreatureRace race, int firstStatistic) {
    const int index = static_cast<int>(race);
    if (index < 0 || index > 4) return 0.0f;
    const auto statistic = static_cast<Statistic>(firstStatistic + index);
    float sum = 0.0f;
    for (const auto& boost : boosts)
        if (boost->StatBoost && boost->StatBoost->TargetStatistic == statistic) sum += boost->StatBoost->Value;
    return sum;
}

}  // namespace

void Workshop::Initialise() {
    _activeBoosts.clear();
    _expiredBoosts.clear();
    // Must come before NewXp, which takes its factor from the settings found here.
    LookUpSettings();
    Xp = NewXp();
    AttachLevelHandler();
    // A workshop never loaded still has sound timers.
    const auto reference = Architecture::Core::TimeManager::LastValidatedServerTime();
    ShopRestockTime = reference + ONE_DAY;
    TreasureChestRefreshTime = reference + ONE_DAY;
    _lastOnlineTime = Architecture::Core::TimeManager::LocalTime();
    _offlinePaidUntil = {};
}

void Workshop::LookUpSettings() {
    _settings = Definitions::Refs::ByName<Definitions::WorkshopDefinition>(Definitions::WorkshopDefinition::ASSET_NAME);
}

// Falls back to the built-in factor while no definition has been found, so experience can be
// created without one.
float Workshop::XpMod() const { return _settings ? _settings->xpMod : DEFAULT_XP_MOD; }

// The new experience carries no level handler yet. The caller stores it in Xp first and then calls
// AttachLevelHandler, which works on whatever Xp holds at that moment.
std::shared_ptr<Creatures::Xp> Workshop::NewXp() const {
    auto xp = std::make_shared<Creatures::Xp>(XpMod(), true);
    xp->MaxLevel = Architecture::Core::RemoteConfig::WorkshopSettings.WorkshopMaxLevel;
    return xp;
}

void Workshop::AttachLevelHandler() {
    // Only the workshop's current experience, while the workshop lives, reports a level-up.
    std::weak_ptr<Platform::LifeToken> life = _life;
    // Kept as a bare pointer because it is compared and not dereferenced. A shared pointer here
    // would make the experience own itself through its own handler, and it would never be freed.
    const Creatures::Xp* own = Xp.get();
    Xp->LevelChanged = [this, life, own](int level) {
        auto alive = life.lock();
        // The lock fails once the token is gone, and Alive is already false from the start of the
        // destructor. The pointer comparison silences an experience that Load has since replaced.
        if (alive && alive->Alive && Xp.get() == own) OnLevelChanged(level);
    };
}

// Runs inside the experience's callback, so adding experience in CollectItem can lead to a save
// before that call returns.
void Workshop::OnLevelChanged(int level) {
    Architecture::GameAnalytics::WorkShopLevelUp levelUp;
    levelUp.SetWorkshopLevel(level);
    Architecture::GameAnalytics::Record(levelUp);
    Architecture::Core::Helper::SaveGame();
}

// Gives 0 until Initialise or Load has created the experience.
int Workshop::CurrentLevel() const { return Xp ? Xp->CurrentLevel() : 0; }

void Workshop::CollectItem() {
    // The definition is required content; without it the record's own default applies.
    const int amount = _settings ? _settings->XpPerCollection : Definitions::WorkshopDefinition{}.XpPerCollection;
    // Needs Xp to exist, so Initialise or Load must have run.
    Xp->AddXp(amount);
}

// Starts the boost's timer, then either merges it into an active boost with the same source and
// statistic or adds it as a new one. A merge adds the values but takes over the newcomer's timing:
// 0.1 with five minutes left plus 0.2 for thirty minutes becomes 0.3 for thirty minutes. Only a
// new entry dispatches OnBoostAdded; a merge calls the active boost's own OnBoostChanged.
void Workshop::AddBoost(const std::shared_ptr<Boost>& boost) {
    // Merging and GetGlobalStatistic read StatBoost directly, so a boost without one is turned
    // away here.
    if (!boost || !boost->StatBoost) return;
    boost->StartTimer(Architecture::Core::TimeManager::LocalTime(), RunningTime());
    for (const auto& active : _activeBoosts) {
        if (active->Source != boost->Source || active->StatBoost->TargetStatistic != boost->StatBoost->TargetStatistic)
            continue;
        active->StatBoost->Value += boost->StatBoost->Value;
        active->ExpiryTime = boost->ExpiryTime;
        active->Duration = boost->Duration;
        active->LatestEnd = boost->LatestEnd;
        if (active->OnBoostChanged) active->OnBoostChanged();
        return;
    }
    // Each new boost takes 15 minutes off the counter, which may go below zero: from 10 it drops
    // to -5. Near the smallest int it stops at that value, because signed overflow is undefined.
    // Merged boosts return above and leave the counter alone.
    MinutesSinceLastGlobalIncentiveBoost =
        MinutesSinceLastGlobalIncentiveBoost < std::numeric_limits<int>::min() + MINUTES_PER_NEW_BOOST
            ? std::numeric_limits<int>::min()
            : MinutesSinceLastGlobalIncentiveBoost - MINUTES_PER_NEW_BOOST;
    _activeBoosts.push_back(boost);
    Architecture::Signals::SignalRegistry::Get<Architecture::Signals::OnBoostAdded>().Dispatch(boost);
}

// Adds up the values of active boosts whose statistic is in the list. A statistic listed twice
// still counts once per boost, and an empty list gives 0.
float Workshop::GetGlobalStatistic(const std::vector<Statistic>& statistics) const {
    float sum = 0.0f;
    for (const auto& boost : _activeBoosts) {
        const auto target = boost->StatBoost->TargetStatistic;
        if (std::find(statistics.begin(), statistics.end(), target) == statistics.end()) continue;
        // A time-of-day boost counts only inside its own window.
        if (!TimeOfDay::IsStatisticActive(target)) continue;
        sum += boost->StatBoost->Value;
    }
    return sum;
}

// Passes the first production statistic of the block, from which RaceBoost counts up by race. The
// time-of-day windows are not consulted.
float Workshop::GetRaceRelatedProductionGlobalBoost(Definitions::CreatureRace race) const {
    return RaceBoost(_activeBoosts, race, static_cast<int>(Statistic::PlantProductionDecrease));
}

float Workshop::GetRaceRelatedPriceIncreaseBoost(Definitions::CreatureRace race) const {
    return RaceBoost(_activeBoosts, race, static_cast<int>(Statistic::PlantSellPriceIncrease));
}

// Refills the day's chests once the refresh time has passed. The amount is set, not added, so
// several missed days still give one refill.
void Workshop::HandleTreasureChestRefresh() {
    // Measured against the run's own reference, never the device clock: setting the clock back and
    // forth during a run pays no extra day.
    const auto reference = Architecture::Core::TimeManager::LastValidatedServerTime();
    TreasureChestRefreshTime =
        Architecture::Core::TimeManager::WithinOneInterval(TreasureChestRefreshTime, reference, ONE_DAY, ONE_DAY);
    // At exactly the refresh time nothing happens yet; the refill needs a later moment.
    if (reference <= TreasureChestRefreshTime) return;
    AdTreasureChestsRemaining = Architecture::Core::RemoteConfig::Globals.MaxAmountOfAdChestsPerDay;
    // The next day is counted from the moment of the refill, not from the time it was due: a
    // refill at hour 30 sets the next one for hour 54.
    TreasureChestRefreshTime = reference + ONE_DAY;
}

// Codes are compared exactly, so a different case or an extra space makes a different code.
bool Workshop::HasUsedRedeem(const std::string& code) const {
    return std::find(_usedRedeems.begin(), _usedRedeems.end(), code) != _usedRedeems.end();
}

// Appends without looking for a duplicate; HasUsedRedeem is the check to make beforehand.
void Workshop::ConsumeRedeem(const std::string& code) { _usedRedeems.push_back(code); }

::Inventory::InventoryManager* Workshop::Inventory() {
    // Looked up on first use and then kept. A null result is not remembered as final, so the next
    // call tries again.
    if (!_inventory) _inventory = GetSystem<::Inventory::InventoryManager>();
    return _inventory;
}

World::ChallengeManager* Workshop::ChallengeManager() {
    if (!_challengeManager) _challengeManager = GetSystem<World::ChallengeManager>();
    return _challengeManager;
}

void Workshop::OnSecondTick() {
    if (Architecture::Core::TimeManager::LastValidatedServerTime() > ShopRestockTime) HandleShopRefresh(false);
    const auto now = Architecture::Core::TimeManager::LocalTime();
    // Expired boosts are only collected here and erased afterwards, because erasing from the list
    // during this loop would invalidate its iterator.
    for (const auto& boost : _activeBoosts)
        if (boost->HasExpired(now, RunningTime())) _expiredBoosts.push_back(boost);
    RemoveExpiredBoosts();
}

void Workshop::OnMinuteTick() {}

void Workshop::RemoveExpiredBoosts() {
    // Works on a list of its own, so a listener that reaches this workshop during a dispatch
    // cannot change the list being walked.
    const auto expired = std::move(_expiredBoosts);
    _expiredBoosts.clear();
    for (const auto& boost : expired) {
        // Dispatched before the erase, so listeners still find the boost among the active ones and
        // a total read at that moment still includes it.
        Architecture::Signals::SignalRegistry::Get<Architecture::Signals::OnBoostRemoved>().Dispatch(boost);
        auto it = std::find(_activeBoosts.begin(), _activeBoosts.end(), boost);
        if (it != _activeBoosts.end()) _activeBoosts.erase(it);
    }
}

// Save and Load both build their keys here, so a name has to be spelled the same in both or the
// value falls back to its default.
std::string Workshop::Key(const char* name) const { return Architecture::Core::Helper::GetSaveKey(*this, name); }

// Writes each value under its own key. Xp must exist. Some keys differ from their members, such as
// ShopResetTime for ShopRestockTime, and renaming one would lose the value in existing saves.
void Workshop::Save(const Platform::SaveFileSettings& settings) {
    using Definitions::Refs::TimeToJson;
    using Definitions::Refs::ToIds;
    using Platform::SaveSerializer;
    LogLine(
        fmt::format("Saving counters - Premiums: {0}, Seeds: {1}", TotalPremiumPickupsToday, TotalSeedPickupsToday));
    // A boost is saved with what is really left of it, also after the device clock was set back.
    const auto now = Architecture::Core::TimeManager::LocalTime();
    // Must come before BoostsToJson, so the list is written with the corrected expiry times.
    for (const auto& boost : _activeBoosts) boost->ExpiryTime = now + boost->Remaining(now, RunningTime());
    SaveSerializer::SaveJson(Key("ActiveBoosts"), BoostsToJson(_activeBoosts), settings);
    // Writes the present moment and not _lastOnlineTime, so the next Load takes the time of this
    // save as the last time online.
    SaveSerializer::SaveJson(Key("LastOnlineTime"), TimeToJson(Architecture::Core::TimeManager::LocalTime()), settings);
    SaveSerializer::SaveJson(Key("ShopResetTime"), TimeToJson(ShopRestockTime), settings);
    SaveSerializer::SaveJson(Key("XP"), Creatures::XpToJson(*Xp), settings);
    SaveSerializer::SaveJson(Key("ShopSaleItems"), ToIds(_shopSaleItems), settings);
    SaveSerializer::SaveJson(Key("EquipmentSaleItems"), ToIds(_equipmentSaleItems), settings);
    SaveSerializer::SaveJson(Key("DecorationSaleItems"), ToIds(_decorationSaleItems), settings);
    SaveSerializer::Save(Key("HasRefreshedShopToday"), HasRefreshedShopToday, settings);
    SaveSerializer::Save(Key("HasRefreshedChallengesToday"), HasRefreshedChallengesToday, settings);
    SaveSerializer::Save(Key("MinutesSinceLastGlobalIncentiveBoost"), MinutesSinceLastGlobalIncentiveBoost, settings);
    SaveSerializer::Save(Key("TotalPremiumPickupsToday"), TotalPremiumPickupsToday, settings);
    SaveSerializer::Save(Key("TotalSeedPickupsToday"), TotalSeedPickupsToday, settings);
    SaveSerializer::Save(Key("HasCompletedTutorial"), HasCompletedTutorial, settings);
    SaveSerializer::Save(Key("AdTreasureChestsRemaining"), AdTreasureChestsRemaining, settings);
    SaveSerializer::SaveJson(Key("TreasureChestRefreshTime"), TimeToJson(TreasureChestRefreshTime), settings);
    SaveSerializer::Save(Key("UsedRedeems"), _usedRedeems, settings);
    // How far returns have paid offline gold, so a clock moved back and forth pays once.
    SaveSerializer::SaveJson(Key("OfflinePaidUntil"), TimeToJson(_offlinePaidUntil), settings);
}

// Restores the workshop in steps that build on each other: settings, saved values, level handler,
// boost signals, and last the refreshes that compare the restored times with the present.
void Workshop::Load(const Platform::SaveFileSettings& settings) {
    using Definitions::Refs::FromIds;
    using Definitions::Refs::LoadTime;
    using Platform::SaveSerializer;
    const auto reference = Architecture::Core::TimeManager::LastValidatedServerTime();

    LookUpSettings();
    // Looks at the raw value because Load below gives false both for a saved false and for a
    // missing flag. AfterLoad needs to tell the two apart.
    const auto* flag = SaveSerializer::FindJson(Key("HasCompletedTutorial"), settings);
    _tutorialFlagRead = flag && flag->is_boolean();
    HasCompletedTutorial = SaveSerializer::Load(Key("HasCompletedTutorial"), false, settings);
    _activeBoosts.clear();
    if (auto json = SaveSerializer::LoadJson(Key("ActiveBoosts"), settings)) _activeBoosts = BoostsFromJson(*json);
    // Running time belongs to the current run, so the boosts read from the save have their timers
    // started against it again.
    for (const auto& boost : _activeBoosts)
        boost->StartTimer(Architecture::Core::TimeManager::LocalTime(), RunningTime());

    // Each list's default is a fresh roll made just before its read.
    RefreshSaleItems();
    if (auto json = SaveSerializer::LoadJson(Key("ShopSaleItems"), settings))
        _shopSaleItems =
            FromIds<Definitions::DecorationDefinition, Definitions::CoreDefinition>(*json, Key("ShopSaleItems"));
    RefreshEquipmentShop();
    if (auto json = SaveSerializer::LoadJson(Key("EquipmentSaleItems"), settings))
        _equipmentSaleItems = FromIds<Definitions::EquipmentDefinition>(*json, Key("EquipmentSaleItems"));
    RefreshDecorationShop();
    if (auto json = SaveSerializer::LoadJson(Key("DecorationSaleItems"), settings))
        _decorationSaleItems = FromIds<Definitions::DecorationDefinition>(*json, Key("DecorationSaleItems"));

    HasRefreshedShopToday = SaveSerializer::Load(Key("HasRefreshedShopToday"), false, settings);
    HasRefreshedChallengesToday = SaveSerializer::Load(Key("HasRefreshedChallengesToday"), false, settings);
    AdTreasureChestsRemaining =
        SaveSerializer::Load(Key("AdTreasureChestsRemaining"), DEFAULT_AD_TREASURE_CHESTS, settings);
    TreasureChestRefreshTime = LoadTime(Key("TreasureChestRefreshTime"), reference + ONE_DAY, settings);
    // Without a saved time the last time online is now, so a first start shows no time away.
    _lastOnlineTime = LoadTime(Key("LastOnlineTime"), Architecture::Core::TimeManager::LocalTime(), settings);
    _offlinePaidUntil = LoadTime(Key("OfflinePaidUntil"), Platform::UtcTime{}, settings);
    ShopRestockTime = LoadTime(Key("ShopResetTime"), reference + ONE_DAY, settings);
    Xp = NewXp();
    if (auto json = SaveSerializer::LoadJson(Key("XP"), settings)) Creatures::XpFromJson(*json, *Xp);
    // The default is the member's present value, so a save without this key leaves the counter
    // unchanged.
    MinutesSinceLastGlobalIncentiveBoost = SaveSerializer::Load(Key("MinutesSinceLastGlobalIncentiveBoost"),
                                                                MinutesSinceLastGlobalIncentiveBoost, settings);
    TotalPremiumPickupsToday = SaveSerializer::Load(Key("TotalPremiumPickupsToday"), 0, settings);
    TotalSeedPickupsToday = SaveSerializer::Load(Key("TotalSeedPickupsToday"), 0, settings);
    _usedRedeems = SaveSerializer::Load(Key("UsedRedeems"), std::vector<std::string>{}, settings);

    if (!_settings) LookUpSettings();
    // Applied after the saved experience is read, so the definition's factor has the last word.
    if (_settings) Xp->SetMod(_settings->xpMod);
    // The level limit always follows the settings, with or without the definition.
    Xp->MaxLevel = Architecture::Core::RemoteConfig::WorkshopSettings.WorkshopMaxLevel;
    // Attached after the saved experience is in place, so restoring a level is not recorded as a
    // level-up and does not start a save in the middle of loading.
    AttachLevelHandler();

    RemoveExpiredBoosts();
    // Listeners learn of restored boosts through the same signal as new ones. AddBoost is not used
    // here, so the incentive counter stays as loaded.
    for (const auto& boost : _activeBoosts)
        Architecture::Signals::SignalRegistry::Get<Architecture::Signals::OnBoostAdded>().Dispatch(boost);

    HandleShopRefresh(true);
    HandleTreasureChestRefresh();
    ApplyDailyCounters(settings);
}

// Decides the tutorial flag when the save held no readable one. It counts structures and
// creatures, so the world and the roster must be loaded by then. A flag saved as false is
// respected, however far the player has come.
void Workshop::AfterLoad() {
    if (_tutorialFlagRead || HasCompletedTutorial) return;
    auto* architecture = GetArchitecture();
    auto* world = architecture ? architecture->GetSystem<WorldManager>() : nullptr;
    auto* roster = architecture ? architecture->GetSystem<Creatures::CreatureManager>() : nullptr;
    // Nothing is saved during the tutorial: a save that holds progress comes from a player past it.
    const bool progressed =
        CurrentLevel() > 1 || (world && world->StructureCount() > 0) || (roster && roster->TotalCreatureCount() > 0);
    if (!progressed) return;
    HasCompletedTutorial = true;
    Architecture::Extensions::DebugLog::LogWarning<Workshop>(
        "The save's tutorial flag is missing or unreadable, but the workshop has progressed: the tutorial counts as "
        "completed");
}

// Clears the pickup counters on a new local day, or else reads them again and holds them to the
// configured limits.
void Workshop::ApplyDailyCounters(const Platform::SaveFileSettings& settings) {
    using Platform::SaveSerializer;
    // Read again because _lastOnlineTime falls back to the present. Here a missing time falls back
    // to the earliest one, which counts as a past day and clears the counters.
    const auto lastSave = Definitions::Refs::LoadTime(Key("LastOnlineTime"), EarliestTime(), settings);
    const auto& pickups = Architecture::Core::RemoteConfig::PickupSettings;
    const auto today = Platform::Clock::LocalNow();
    // Both moments are compared as local calendar dates.
    if (EarlierDate(Platform::Clock::ToLocal(lastSave), today)) {
        TotalPremiumPickupsToday = 0;
        TotalSeedPickupsToday = 0;
        SaveSerializer::Save(Key("LastSaveDate"), DateTimeText(today), settings);
        LogLine(fmt::format("Daily reset executed. New date: {0}", DateText(today)));
    } else {
        // A limit lowered since the save takes effect at once: 12 saved pickups under a limit of
        // 10 load as 10.
        TotalPremiumPickupsToday = std::min(SaveSerializer::Load(Key("TotalPremiumPickupsToday"), 0, settings),
                                            pickups.GlobalPickupMaxPremiumPerDay);
        TotalSeedPickupsToday = std::min(SaveSerializer::Load(Key("TotalSeedPickupsToday"), 0, settings),
                                         pickups.GlobalPickupMaxSeedsPerDay);
    }
    LogLine(fmt::format("Loaded counters - Premiums: {0}/{1}, ", TotalPremiumPickupsToday,
                        pickups.GlobalPickupMaxPremiumPerDay) +
            fmt::format("Seeds: {0}/{1} ", TotalSeedPickupsToday, pickups.GlobalPickupMaxSeedsPerDay) +
            fmt::format("(Last save: {0})", Platform::Clock::ToIso8601(lastSave)));
}

}  // namespace World
