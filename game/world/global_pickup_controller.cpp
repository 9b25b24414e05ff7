/*
 * Places one currency pickup at a time on the floor, in a coroutine that starts once the tutorial
 * is over. A weighted draw picks the currency; gold is placed directly, while seeds and premium go
 * through PlaceCounted, which applies the daily counts kept in the workshop and may choose an ad
 * version. Every path ends in SpawnPickup, which records the new object in _lastPickup, and the
 * coroutine waits for that object to be gone before placing the next.
 */
#include "game/world/global_pickup_controller.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/architecture/engine.h"
#include "game/architecture/remote_config/remote_config.h"
#include "game/architecture/system_extensions.h"
#include "game/common/helper.h"
#include "game/world/global_boost_incentive_controller.h"
#include "game/world/workshop.h"
#include "game/world/world_manager.h"
#include "platform/audio/audio_manager.h"
#include "platform/core/random.h"
#include "platform/runtime/game_object.h"

namespace World::WorkshopBoosts {

using Architecture::Core::Helper;
using Architecture::Core::RemoteConfig;

::Architecture::IArchitecture* GlobalPickupController::GetArchitecture() const {
    return ::Architecture::Engine::Interface();
}

Workshop* GlobalPickupController::GetWorkshop() {
    if (!_workshop) _workshop = ::Architecture::SystemExtensions::GetSystem<Workshop>(*this);
    return _workshop;
}

WorldManager* GlobalPickupController::GetWorldManager() {
    if (!_worldManager) _worldManager = ::Architecture::SystemExtensions::GetSystem<WorldManager>(*this);
    return _worldManager;
}

void GlobalPickupController::Start() { StartCoroutine(CheckRoutine()); }

// The weights are laid end to end and one draw falls into one of the stretches. With 70, 20 and
// 10, a draw of 75 is not below 70 but is below 90, so it gives Seed. The sums use 64 bits because
// three int weights can add up to more than an int holds.
GlobalPickupController::RandomType GlobalPickupController::SelectType(int gold, int seed, int premium) {
    std::int64_t a = std::max(gold, 0);
    std::int64_t b = std::max(seed, 0);
    std::int64_t c = std::max(premium, 0);
    // Halve all three until the sum fits the draw; the odds stay as they were, near enough.
    while (a + b + c > std::numeric_limits<int>::max()) {
        // Three weights of 2147483647 take two rounds and end at 536870911 each, a sum of
        // 1610612733. Division drops remainders, so a weight of 1 beside such large ones becomes
        // 0.
        a /= 2;
        b /= 2;
        c /= 2;
    }
    const std::int64_t total = a + b + c;
    // Returning here also keeps an empty range from reaching the random draw.
    if (total <= 0) return RandomType::Gold;
    const std::int64_t d = Platform::Random::Range(0, static_cast<int>(total));
    if (d < a) return RandomType::Gold;
    if (d < a + b) return RandomType::Seed;
    return RandomType::Premium;
}

// Returns null without touching _lastPickup when there is no template or the copy fails, so the
// coroutine does not wait for an object that was never made.
Platform::GameObject* GlobalPickupController::SpawnPickup(
    const std::shared_ptr<const Platform::ObjectTemplate>& pickupTemplate) {
    if (!pickupTemplate) return nullptr;
    auto* worldManager = GetWorldManager();
    const auto freeCell = worldManager ? worldManager->GetRandomFreeSlotPosition() : std::nullopt;
    Platform::GameObject* pickup = pickupTemplate->Instantiate(GetGameObject());
    if (!pickup) return nullptr;
    // CheckRoutine watches this reference to know when the floor is clear for the next pickup.
    _lastPickup = pickup;
    pickup->GetTransform().SetPosition(freeCell ? *freeCell : RandomPointNearOrigin(FALLBACK_RADIUS));
    return pickup;
}

// The counter refers to the workshop's own daily count, and only plain pickups raise it. With a
// maximum of 3, plain pickups are placed at counts 0 to 3; at 4 each call gives gold instead, with
// no ad roll and no save.
Platform::GameObject* GlobalPickupController::PlaceCounted(int& counter, int maximum,
                                                           const std::shared_ptr<const Platform::ObjectTemplate>& plain,
                                                           const std::shared_ptr<const Platform::ObjectTemplate>& ad) {
    // "Greater than": a day allows one plain pickup more than the maximum.
    if (counter > maximum) return SpawnPickup(GoldPrefab);
    Platform::GameObject* pickup = nullptr;
    // The chance is a percentage: at 25, draws 0 to 24 choose the ad version, and at 0 none does.
    if (Platform::Random::Range(0, 100) < RemoteConfig::PickupSettings.GlobalPickupAdChance) {
        pickup = SpawnPickup(ad);
    } else {
        pickup = SpawnPickup(plain);
        // Held at the largest int, because a further increment would overflow.
        if (counter < Helper::INT_MAX_VALUE) ++counter;
    }
    Helper::SaveGame();
    return pickup;
}

Platform::GameObject* GlobalPickupController::PlaceNext() {
    const auto& settings = RemoteConfig::PickupSettings;
    Workshop* workshop = GetWorkshop();
    if (!workshop) return nullptr;
    switch (SelectType(settings.GlobalPickupGoldChance, settings.GlobalPickupSeedChance,
                       settings.GlobalPickupPremiumChance)) {
        case RandomType::Gold: {
            auto* pickup = SpawnPickup(GoldPrefab);
            Platform::AudioManager::Play("coins");
            return pickup;
        }
        case RandomType::Seed:
            return PlaceCounted(workshop->TotalSeedPickupsToday, settings.GlobalPickupMaxSeedsPerDay, SeedPrefab,
                                SeedAdPrefab);
        case RandomType::Premium:
            return PlaceCounted(workshop->TotalPremiumPickupsToday, settings.GlobalPickupMaxPremiumPerDay,
                                PremiumPrefab, PremiumAdPrefab);
    }
    // Each enumerator returns above, so this covers only a value outside the enumeration.
    return nullptr;
}

Platform::Routine GlobalPickupController::CheckRoutine() {
    while (!GetWorkshop() || !GetWorkshop()->HasCompletedTutorial) co_await Platform::NextFrame();
    co_await Platform::WaitForSeconds(RemoteConfig::PickupSettings.GlobalPickupTimeBetween);
    while (true) {
        while (_lastPickup.Get()) co_await Platform::NextFrame();
        // The result can be ignored because SpawnPickup has already stored the object that the
        // wait above looks at.
        PlaceNext();
        const auto& settings = RemoteConfig::PickupSettings;
        // The cast makes the addition run in double, so large settings cannot overflow an int.
        // With 60 between pickups and a lifetime of 30, the next placement comes after 90 seconds
        // at the earliest, and later if the last pickup is still there.
        co_await Platform::WaitForSeconds(static_cast<double>(settings.GlobalPickupTimeBetween) +
                                          settings.GlobalPickupLifetimeInSeconds);
    }
}

}  // namespace World::WorkshopBoosts
