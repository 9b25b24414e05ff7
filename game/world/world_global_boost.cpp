/*
 * Runs a clickable boost offer from its appearance to its removal. Setup picks the look and starts
 * the timer; Click asks the player, a yes requests an ad, and a watched ad leads to Grant. The
 * click flag holds the timer's removal back while an answer is pending, and the leaving and
 * granted flags close the offer to further clicks.
 */
#include "game/world/world_global_boost.h"

#include <chrono>

#include "game/architecture/engine.h"
#include "game/architecture/remote_config/remote_config.h"
#include "game/common/helper.h"
#include "game/definitions/global_boost_definition.h"
#include "game/vocabulary/confirmation_window_data.h"
#include "game/vocabulary/player_port.h"
#include "game/world/boost.h"
#include "game/world/workshop.h"
#include "platform/audio/audio_manager.h"
#include "platform/core/clock.h"
#include "platform/runtime/game_object.h"

namespace World::WorkshopBoosts {

using Architecture::Core::Helper;
using Architecture::Core::RemoteConfig;

void WorldGlobalBoost::Setup(const std::shared_ptr<Definitions::GlobalBoostDefinition>& definition) {
    _worldBoost = definition;
    if (auto* looks = BoosterParent.Get()) {
        Platform::GameObject* look = definition ? looks->Find(definition->AssetName) : nullptr;
        // A missing definition or an unknown asset name falls back to the default look; if that is
        // absent too, no child is switched on.
        if (!look) look = looks->Find(DEFAULT_LOOK);
        if (look) look->SetActive(true);
    }
    Platform::AudioManager::Play(SOUND);
    StartCoroutine(LeaveAfterTimeOnScreen());
}

Platform::Routine WorldGlobalBoost::LeaveAfterTimeOnScreen() {
    // The setting is in minutes: a value of 2 waits 120 seconds. If a question or ad is open by
    // then, the loop below checks again each frame until the flag drops.
    co_await Platform::WaitForSeconds(RemoteConfig::PickupSettings.MaxBoostOnScreenTime * 60.0);
    while (_hasBeenClicked) co_await Platform::NextFrame();
    _leaving = true;
    Platform::Destroy(GetGameObject());
}

std::string WorldGlobalBoost::OfferMessage() const {
    const std::string bonus =
        _worldBoost && _worldBoost->StatAdjuster ? _worldBoost->StatAdjuster->GetDisplayString() : "";
    return "Do you want to watch an ad to get " + bonus + "?";
}

void WorldGlobalBoost::Click() {
    if (_leaving || _granted) return;
    Platform::AudioManager::Play(SOUND);
    ::Architecture::PlayerPort::Get().AskYesNo("", OfferMessage(), this);
    _hasBeenClicked = true;
}

void WorldGlobalBoost::OnConfirmation() {
    // Each confirmation takes a new number. If requests 1 and 2 are both open, the answer to 1
    // finds _adRequest at 2 and is dropped.
    const std::uint64_t request = ++_adRequest;
    // The ad may outlast the beetle, so the callback holds a reference it can test instead of a
    // bare this.
    Platform::Ref<WorldGlobalBoost> self(this);
    Helper::RequestRewardedAd(PLACEMENT, [self, request](bool watched) {
        auto* beetle = self.Get();
        if (!beetle || request != beetle->_adRequest) return;
        if (watched) beetle->Grant();
        else beetle->OnCancellation();
    });
}

// Also reached when the ad was not watched; lowering the flag lets the beetle be clicked again or
// leave.
void WorldGlobalBoost::OnCancellation() { _hasBeenClicked = false; }

void WorldGlobalBoost::Grant() {
    if (_granted || !_worldBoost || !_worldBoost->StatAdjuster) return;
    auto* workshop = Architecture::Engine::Interface()->GetSystem<Workshop>();
    if (!workshop) return;
    // Raised before the boost is added, so a second call stops at the first check and cannot add
    // another.
    _granted = true;
    const auto duration = std::chrono::seconds(_worldBoost->DurationInSeconds);
    auto boost = std::make_shared<Boost>(*_worldBoost->StatAdjuster, Platform::Clock::UtcNow() + duration,
                                         BoostSource::TableBoost);
    // The duration bounds the boost by running time too, so a clock set back never lengthens it.
    boost->Duration = duration;
    workshop->AddBoost(boost);
    _hasBeenClicked = false;
    _leaving = true;
    Platform::Destroy(GetGameObject());
    // Saving comes last, after the workshop has received the boost.
    Helper::SaveGame();
}

}  // namespace World::WorkshopBoosts
