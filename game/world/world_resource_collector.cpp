/*
 * Carries a pickup from its creation to its removal. The amount is fixed once in Awake, and a
 * coroutine begun in Start waits out the lifetime and then shrinks the object away. A plain tap
 * goes from Click straight to CollectThing, while an ad pickup first passes through the yes/no
 * question, OnConfirmation and the ad's callback. Three flags keep these paths apart:
 * _hasBeenClicked holds the coroutine back, _leaving makes Click ignore taps, and _collected lets
 * the reward be paid at most once.
 */
#include "game/world/world_resource_collector.h"

#include <stdexcept>

#include <fmt/format.h>

#include "game/architecture/engine.h"
#include "game/architecture/remote_config/remote_config.h"
#include "game/architecture/system_extensions.h"
#include "game/common/helper.h"
#include "game/inventory/inventory_manager.h"
#include "game/vocabulary/confirmation_window_data.h"
#include "game/vocabulary/player_port.h"
#include "game/world/workshop.h"
#include "platform/audio/audio_manager.h"
#include "platform/runtime/game_object.h"
#include "platform/tween/tweens.h"

namespace World::WorkshopBoosts {

using Architecture::Core::Helper;
using Architecture::Core::RemoteConfig;
using Inventory::ResourceType;

::Architecture::IArchitecture* WorldResourceCollector::GetArchitecture() const {
    return ::Architecture::Engine::Interface();
}

// The ad flag matters only for UnlockCurrency and PremiumCurrency; Currency depends on the
// workshop level alone.
int WorldResourceCollector::AmountFor(ResourceType type, bool isAdRewarded, int workshopLevel) {
    const auto& settings = RemoteConfig::PickupSettings;
    switch (type) {
        case ResourceType::Currency: return Helper::GetSmallGoldScaledReward(workshopLevel);
        case ResourceType::UnlockCurrency:
            return isAdRewarded ? settings.GlobalPickupTableAdRewardedSeed : settings.GlobalPickupTableSeed;
        case ResourceType::PremiumCurrency:
            return isAdRewarded ? settings.GlobalPickupTableAdRewardedPremium : settings.GlobalPickupTablePremium;
        case ResourceType::None: return 0;
    }
    // Reached only by a value outside the enum cases above: None gives 0, such a value gives 1.
    return 1;
}

void WorldResourceCollector::Awake() {
    auto* workshop = ::Architecture::SystemExtensions::GetSystem<Workshop>(*this);
    // Type and IsAdRewarded must be set before this runs, since later changes leave _amount as it
    // is. Without a workshop the amount is that of level 1.
    _amount = AmountFor(Type, IsAdRewarded, workshop ? workshop->CurrentLevel() : 1);
}

void WorldResourceCollector::Start() { StartCoroutine(Leave()); }

void WorldResourceCollector::OnEnable() {
    if (auto tween = Platform::Tweens::PunchPosition(GetGameObject(), {0, 1, 0}, 0.25f, 1, 1))
        tween->SetEase(Platform::Ease::OutBounce);
}

Platform::Routine WorldResourceCollector::Leave() {
    co_await Platform::WaitForSeconds(RemoteConfig::PickupSettings.GlobalPickupLifetimeInSeconds);
    while (_hasBeenClicked) co_await Platform::NextFrame();
    // Set before the tween starts, so no new question can open on a pickup that is already
    // shrinking.
    _leaving = true;
    Platform::Ref<Platform::GameObject> object(GetGameObject());
    auto tween = Platform::Tweens::Scale(GetGameObject(), 0.0f, 1.0f);
    if (!tween) {
        Platform::Destroy(GetGameObject());
        co_return;
    }
    tween->SetEase(Platform::Ease::InBack).OnComplete([object] {
        if (auto* o = object.Get()) Platform::Destroy(o);
    });
}

std::string WorldResourceCollector::OfferMessage() const {
    // The sprite index counts from 0 and the type from 1: type 2 with an amount of 5 gives
    // index=[1] and "5?".
    return fmt::format("Do you want to watch an ad to get <sprite index=[{0}]> {1}?", static_cast<int>(Type) - 1,
                       _amount);
}

void WorldResourceCollector::Click() {
    if (_leaving || _collected) return;
    if (!IsAdRewarded) {
        CollectThing();
        return;
    }
    const int type = static_cast<int>(Type);
    if (type < 1 || type > 3) throw std::out_of_range(fmt::format("Pickup type {0} is not a currency", type));
    ::Architecture::PlayerPort::Get().AskYesNo("", OfferMessage(), this);
    _hasBeenClicked = true;
}

void WorldResourceCollector::OnConfirmation() {
    // Each confirmation takes a new number, and only the newest may answer. After two
    // confirmations, the callback of request 1 finds _adRequest at 2 and does nothing.
    const std::uint64_t request = ++_adRequest;
    Platform::Ref<WorldResourceCollector> self(this);
    Helper::RequestRewardedAd(PLACEMENT, [self, request](bool watched) {
        auto* pickup = self.Get();
        if (!pickup || request != pickup->_adRequest) return;
        if (watched) pickup->CollectThing();
        else pickup->OnCancellation();
    });
}

void WorldResourceCollector::OnCancellation() { _hasBeenClicked = false; }

void WorldResourceCollector::CollectThing() {
    if (_collected) return;
    auto* inventory = ::Architecture::SystemExtensions::GetSystem<Inventory::InventoryManager>(*this);
    // Checked before _collected is set, so without an inventory nothing is paid and the pickup is
    // not marked as collected.
    if (!inventory) return;
    _collected = true;
    _hasBeenClicked = false;
    switch (Type) {
        case ResourceType::PremiumCurrency:
            Helper::SpawnPremium(_amount);
            Platform::AudioManager::Play("Premiums");
            break;
        case ResourceType::UnlockCurrency:
            Helper::SpawnSeed(_amount);
            Platform::AudioManager::Play("Seeds");
            break;
        case ResourceType::Currency:
            Helper::SpawnGold(_amount);
            Platform::AudioManager::Play("coins");
            break;
        case ResourceType::None: break;
    }
    inventory->AddResource(Type, _amount, SOURCE);
    Platform::Destroy(GetGameObject());
}

}  // namespace World::WorkshopBoosts
