/*
 * Computes a station's times, prices and yields by stacking bonuses from its creature, the
 * workshop and the inventory on the base values of its definition, and runs the two coroutines
 * that use these figures. LinkStation starts both coroutines; each holds the station only weakly
 * and locks it anew after every wait, so a station can be dropped in the middle of a cycle.
 * Figures are worked out on demand rather than stored, so a changed bonus counts from the next
 * calculation. The other game systems are fetched on first use and cached.
 */
#include "game/world/station.h"

#include <algorithm>
#include <limits>

#include "game/architecture/engine.h"
#include "game/architecture/remote_config/remote_config.h"
#include "game/architecture/signals/inventory_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/common/coroutine_runner.h"
#include "game/common/number_extensions.h"
#include "game/creatures/creature.h"
#include "game/creatures/creature_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/recipe_manager.h"
#include "game/world/workshop.h"
#include "game/world/world_station.h"
#include "platform/core/random.h"

namespace World {

namespace {

using ::Architecture::Extensions::NumberExtensions;
using Statistics::Statistic;

// t reduced by a percentage: t + t x (value / -100).
float Reduce(float t, float percent) { return t + t * (percent / -100.0f); }

// p raised by a percentage and rounded: round(percent / 100 x p + p).
int Increase(int p, float percent) {
    // For p = 80 and percent = 25 this gives 0.25 x 80 + 80 = 100.
    const float price = static_cast<float>(p);
    return NumberExtensions::ToRoundedInt(percent / 100.0f * price + price);
}

// Fills the caller's cache through the reference. A failed lookup stays null and is repeated on
// the next call, so a station may be created before the systems exist.
template <class T>
T* Fetch(T*& cache, const ::Architecture::ICanGetSystem& owner) {
    if (!cache) {
        auto* architecture = owner.GetArchitecture();
        cache = architecture ? architecture->GetSystem<T>() : nullptr;
    }
    return cache;
}

}  // namespace

Station::~Station() {
    // A dropped station must not keep producing.
    _creationRoutine.Stop();
    _xpRoutine.Stop();
}

::Architecture::IArchitecture* Station::GetArchitecture() const { return ::Architecture::Engine::Interface(); }

Inventory::RecipeManager* Station::RecipeManager() const { return Fetch(_recipeManager, *this); }
Inventory::InventoryManager* Station::InventoryManager() const { return Fetch(_inventoryManager, *this); }
Creatures::CreatureManager* Station::CreatureManager() const { return Fetch(_creatureManager, *this); }
World::Workshop* Station::Workshop() const { return Fetch(_workshopManager, *this); }

// The guid decides whether there is a creature; the pointer is only a cache resolved from it on
// demand, as after a load. A guid the roster cannot resolve gives null and is looked up again next
// time, so HasCreature can be true while this returns null.
std::shared_ptr<Creatures::Creature> Station::GetCreature() const {
    if (CurrentCreatureGuid.empty()) return nullptr;
    if (_currentCreature) return _currentCreature;
    if (auto* roster = CreatureManager()) _currentCreature = roster->GetCreatureFromGuid(CurrentCreatureGuid);
    return _currentCreature;
}

// Replacing a creature fires CreatureChanged twice, first with null from the removal and then with
// the new one. Passing null just empties the station.
void Station::AssignCreature(const std::shared_ptr<Creatures::Creature>& creature) {
    if (HasCreature()) RemoveCreature();
    if (!creature) return;
    CurrentCreatureGuid = creature->Guid;
    _currentCreature = creature;
    // shared_from_this needs the station to be owned by a shared_ptr already, so this must not run
    // on a station built on the stack.
    creature->AssignStation(shared_from_this());
    CreatureChanged.Dispatch(creature);
}

void Station::RemoveCreature() {
    if (auto creature = GetCreature()) {
        // Only this station's own link is cleared.
        if (creature->GetCurrentStation().get() == this) creature->AssignStation(nullptr);
    }
    // Dispatched before the fields are cleared, so listeners that call GetCreature during the
    // signal still get the departing creature. The signal fires even if the station was empty.
    CreatureChanged.Dispatch(nullptr);
    _currentCreature.reset();
    CurrentCreatureGuid.clear();
}

// The level does not affect the result. Reductions compound instead of adding up: a base of 10 s
// with 20 and then 10 percent gives 8 s and then 7.2 s, not 7 s.
float Station::GetTotalCraftTime(int /*level*/) const {
    if (!TargetDefinition) return MIN_INTERVAL_SECONDS;
    const auto& statistics = TargetDefinition->LinkedProductionStatistic;
    float t = TargetDefinition->ItemProductBaseCraftTime;
    if (auto creature = GetCreature()) {
        const float c = creature->GetStatistic(statistics);
        const float r =
            creature->Definition ? Workshop()->GetRaceRelatedProductionGlobalBoost(creature->Definition->Race) : 0.0f;
        t = Reduce(t, c);
        t = Reduce(t, r);
    }
    // Workshop and item bonuses apply only when positive, whereas the creature's values above
    // apply with either sign.
    const float g = Workshop()->GetGlobalStatistic(statistics);
    if (g > 0) t = Reduce(t, g);
    const float i = InventoryManager()->GetItemStatistic(statistics);
    if (i > 0) t = Reduce(t, i);
    // Stacked bonuses of 100 percent or more would make a cycle free.
    return std::max(t, MIN_INTERVAL_SECONDS);
}

// The craft time has a floor of one second, so the divisor is never zero and the rate never
// exceeds 60.
float Station::ProductionPerMinute(int level) const { return 60.0f / GetTotalCraftTime(level); }

// Each bonus is rounded before the next one builds on it, so the order and number of steps matter.
// A price of 10 with two bonuses of 12 percent goes to 11 and then 12, while 12.544 rounded once
// would give 13.
int Station::GetSellPriceForLevel(int level) const {
    if (!TargetDefinition || !TargetDefinition->ItemProduct) return 0;
    const auto& statistics = TargetDefinition->LinkedSellPriceStatistic;
    int p = TargetDefinition->GetBaseSellPriceForLevel(level);
    if (!CurrentCreatureGuid.empty()) {
        if (auto creature = GetCreature()) {
            const float s = creature->GetStatistic(statistics);
            if (s > 0) p = Increase(p, s);
            const float b =
                creature->Definition ? Workshop()->GetRaceRelatedPriceIncreaseBoost(creature->Definition->Race) : 0.0f;
            p = Increase(p, b);
        }
    }
    const float g = Workshop()->GetGlobalStatistic(statistics);
    if (g > 0) p = Increase(p, g);
    const float i = InventoryManager()->GetItemStatistic(statistics);
    if (i > 0) p = Increase(p, i);
    return p;
}

// At the largest int the current level is priced again, since adding one would overflow.
int Station::NextLevelSellPrice() const {
    return GetSellPriceForLevel(CurrentLevel < std::numeric_limits<int>::max() ? CurrentLevel + 1 : CurrentLevel);
}

// A craft time of 4 s and a price of 10 give 15 x 10 = 150. Only the final product is rounded
// here, not the rate.
int Station::EarningsPerMinute(int level) const {
    return NumberExtensions::ToRoundedInt(60.0f / GetTotalCraftTime(level) *
                                          static_cast<float>(GetSellPriceForLevel(level)));
}

// Stacks bonuses as the craft time does and keeps the same floor, but takes no race boost.
float Station::GetTotalXpTime() const {
    if (!TargetDefinition) return MIN_INTERVAL_SECONDS;
    float t = TargetDefinition->XpBaseCraftTime;
    if (auto creature = GetCreature()) t = Reduce(t, creature->GetStatistic(Statistic::XpGenerationBoos));
    const std::vector<Statistic> xp{Statistic::XpGenerationBoos};
    const float g = Workshop()->GetGlobalStatistic(xp);
    if (g > 0) t = Reduce(t, g);
    const float i = InventoryManager()->GetItemStatistic(xp);
    if (i > 0) t = Reduce(t, i);
    return std::max(t, MIN_INTERVAL_SECONDS);
}

int Station::GetXpPerInterval() const { return TargetDefinition ? TargetDefinition->GetXpForLevel(CurrentLevel) : 0; }

// Works from the base interval without bonuses: 30 s, level 2 and 5 per interval give 2 x 2 x 5 =
// 20.
float Station::XpProductionPerMinute() const {
    if (!TargetDefinition) return 0.0f;
    return 60.0f / TargetDefinition->XpBaseCraftTime * static_cast<float>(CurrentLevel) *
           static_cast<float>(TargetDefinition->XpPerInterval);
}

// Adds the creature's value to the level, then applies the workshop percentage to the sum: level 3
// plus 2 with 10 percent gives 5.5. A guid that resolves to no creature counts as 1.
float Station::GetGlobalStatistic() const {
    float a = static_cast<float>(CurrentLevel);
    const Statistic handled = TargetDefinition ? TargetDefinition->HandlesWorldStatistic : Statistic::None;
    if (!CurrentCreatureGuid.empty()) {
        auto creature = GetCreature();
        a += creature ? creature->GetStatistic(handled) : 1.0f;
    }
    const float g = Workshop()->GetGlobalStatistic(std::vector<Statistic>{handled});
    if (g > 0) a = a + a * (g / 100.0f);
    return a;
}

int Station::RawUpgradeCost() const {
    return TargetDefinition ? TargetDefinition->GetUpgradeCostsForLevel(CurrentLevel) : 0;
}

std::map<Inventory::ResourceType, int> Station::GetAdjustedUpgradeCosts() const {
    return {{Inventory::ResourceType::Currency, RawUpgradeCost()}};
}

void Station::UpgradeLevel() {
    // The level stops at the largest int instead of overflowing.
    if (CurrentLevel < std::numeric_limits<int>::max()) ++CurrentLevel;
}

void Station::LinkStation(WorldStation* worldStation) {
    // A second link must not double the production.
    _creationRoutine.Stop();
    _xpRoutine.Stop();
    // Set before the routines start, because the experience routine reaches the scene object
    // through it.
    _worldStation = worldStation;
    // After a load the creature learns its station again here.
    if (auto creature = GetCreature()) creature->AssignStation(shared_from_this());
    _creationRoutine = ::Architecture::Core::CoroutineRunner::RunCoroutine(CreationRoutine(weak_from_this()));
    _xpRoutine = ::Architecture::Core::CoroutineRunner::RunCoroutine(XpRoutine(weak_from_this()));
}

// The weak pointer is taken by value so that it lives in the coroutine's frame. Each locked
// pointer sits in its own block and is released before the next co_await; holding one across a
// wait would keep a dropped station alive.
Platform::Routine Station::CreationRoutine(std::weak_ptr<Station> weak) {
    // Shortens only the first cycle, so stations with equal craft times need not finish together:
    // a 20 s craft with a head start of 5 waits 15 s.
    int headStart = Platform::Random::Range(3, 10);
    for (;;) {
        {
            auto self = weak.lock();
            if (!self) co_return;
            if (self->Workshop()->HasCompletedTutorial) break;
        }
        co_await Platform::NextFrame();
    }
    for (;;) {
        float wait = 0;
        bool idle = true;
        {
            auto self = weak.lock();
            if (!self) co_return;
            // Without a creature or a product the station checks again every frame, and the head
            // start stays unspent until an item is made.
            idle = self->CurrentCreatureGuid.empty() || !self->TargetDefinition || !self->TargetDefinition->ItemProduct;
            if (!idle) wait = self->GetTotalCraftTime(self->CurrentLevel) - static_cast<float>(headStart);
        }
        if (idle) {
            co_await Platform::NextFrame();
            continue;
        }
        co_await Platform::WaitForSeconds(wait);
        {
            auto self = weak.lock();
            if (!self) co_return;
            const auto item = self->TargetDefinition->ItemProduct;
            // A matching recipe takes the item first; only otherwise does it go to the tray. The
            // price is worked out now, after the wait, so a level gained during the cycle already
            // counts.
            if (!self->RecipeManager()->TryAndFulfillRecipe(item))
                ::Architecture::Signals::SignalRegistry::Get<::Architecture::Signals::AddItemToTray>().Dispatch(
                    item, self->GetSellPriceForLevel(self->CurrentLevel));
        }
        headStart = 0;
        co_await Platform::NextFrame();
    }
}

// Waits for a definition, then ends for good if that definition yields no experience; only another
// LinkStation starts it again.
Platform::Routine Station::XpRoutine(std::weak_ptr<Station> weak) {
    for (;;) {
        {
            auto self = weak.lock();
            if (!self) co_return;
            if (self->TargetDefinition) {
                if (!self->TargetDefinition->GeneratesXp) co_return;
                break;
            }
        }
        co_await Platform::NextFrame();
    }
    for (;;) {
        float interval = 0;
        {
            auto self = weak.lock();
            if (!self) co_return;
            // Read anew each round, so a changed bonus takes effect from the next interval, not
            // the one already running.
            interval = self->GetTotalXpTime();
        }
        co_await Platform::WaitForSeconds(interval);
        {
            auto self = weak.lock();
            if (!self) co_return;
            if (auto* worldStation = self->GetWorldStation()) worldStation->SpawnUIParticle(self->GetXpPerInterval());
        }
        // This pause adds to the interval: 30 s plus a popup lifetime of 5 s makes a round of 35
        // s.
        co_await Platform::WaitForSeconds(
            ::Architecture::Core::RemoteConfig::WorkshopSettings.XpPopupLifetimeInSeconds);
    }
}

}  // namespace World
