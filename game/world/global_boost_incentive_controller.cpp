/*
 * Runs a coroutine that waits for the tutorial to end and then repeatedly decides whether to place
 * a boost object on the floor. Each pass counts up a number kept in the workshop, and either that
 * count or a chance roll leads to GenerateNewBoost, which picks a definition, instantiates the
 * template and saves the game. Start loads the definitions before the coroutine begins, because
 * both picking and placing draw on them. Separately, a signal subscription held while the
 * component is enabled places experience bubbles.
 */
#include "game/world/global_boost_incentive_controller.h"

#include <cmath>
#include <numbers>

#include "game/architecture/definition_library.h"
#include "game/architecture/engine.h"
#include "game/architecture/remote_config/remote_config.h"
#include "game/architecture/signals/boost_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/architecture/system_extensions.h"
#include "game/common/collection_extension.h"
#include "game/common/debug_log.h"
#include "game/common/helper.h"
#include "game/definitions/global_boost_definition.h"
#include "game/vocabulary/i_xp_bubble.h"
#include "game/world/workshop.h"
#include "game/world/world_global_boost.h"
#include "game/world/world_manager.h"
#include "platform/core/random.h"
#include "platform/runtime/game_object.h"

namespace World::WorkshopBoosts {

using Architecture::Core::Helper;
using Architecture::Core::RemoteConfig;
using Log = Architecture::Extensions::DebugLog;
constexpr double MINUTE = 60.0;

// The square root spreads points evenly over the disc; a plain linear draw would crowd them near
// the centre. With radius 12, a draw of 0.25 gives distance 6, and the disc within 6 holds exactly
// a quarter of the area.
Platform::Vector3 RandomPointNearOrigin(float radius) {
    const float angle = Platform::Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    const float distance = radius * std::sqrt(Platform::Random::Range(0.0f, 1.0f));
    return {distance * std::cos(angle), distance * std::sin(angle), 0};
}

::Architecture::IArchitecture* GlobalBoostIncentiveController::GetArchitecture() const {
    return ::Architecture::Engine::Interface();
}

// The pointer is cached once found. A null result is not remembered, so the coroutine can call
// this every frame until the system exists.
Workshop* GlobalBoostIncentiveController::GetWorkshop() {
    if (!_workshop) _workshop = ::Architecture::SystemExtensions::GetSystem<Workshop>(*this);
    return _workshop;
}

WorldManager* GlobalBoostIncentiveController::GetWorldManager() {
    if (!_worldManager) _worldManager = ::Architecture::SystemExtensions::GetSystem<WorldManager>(*this);
    return _worldManager;
}

WorldGlobalBoost* GlobalBoostIncentiveController::CurrentBoost() const { return _currentBoostObject.Get(); }

// Without a definition library the list stays empty; the coroutine still runs, but
// GenerateNewBoost then returns null.
void GlobalBoostIncentiveController::Start() {
    if (auto* library = Architecture::Core::DefinitionLibrary::instance())
        _boosts = library->GetAll<Definitions::GlobalBoostDefinition>();
    StartCoroutine(CheckForNewBoost());
}

void GlobalBoostIncentiveController::OnEnable() {
    _xpBubbles = ::Architecture::Signals::SignalRegistry::Get<::Architecture::Signals::SpawnXpBoost>().AddListener(
        *this, [this](const Platform::Vector3& position, std::int32_t amount) { SpawnXpPopup(position, amount); });
}

// Assigning an empty subscription lets go of the listener that OnEnable registered.
void GlobalBoostIncentiveController::OnDisable() { _xpBubbles = {}; }

// A missing template or a failed instantiation means no bubble, without an error.
void GlobalBoostIncentiveController::SpawnXpPopup(const Platform::Vector3& worldPosition, int xpAmount) {
    if (!XpPopupPrefab) return;
    Platform::GameObject* bubble = XpPopupPrefab->Instantiate(Canvas.Get());
    if (!bubble) return;
    // Placed at once: a bubble made after this frame's late pass would be drawn once at its
    // template's place.
    if (auto* popup = bubble->GetComponent<UI::IXpBubble>()) popup->PlaceAt(xpAmount, worldPosition);
}

// Polls once per frame until the workshop exists and its tutorial is done, then waits a further
// minute before the first check.
Platform::Routine GlobalBoostIncentiveController::CheckForNewBoost() {
    while (!GetWorkshop() || !GetWorkshop()->HasCompletedTutorial) co_await Platform::NextFrame();
    co_await Platform::WaitForSeconds(MINUTE);
    while (true) {
        const auto& settings = RemoteConfig::PickupSettings;
        Log::Log("Checking for new global boost");
        Workshop* workshop = GetWorkshop();
        if (!workshop) co_return;
        // Held by reference, so the increment below changes the workshop's own count and not a
        // copy.
        int& counter = workshop->MinutesSinceLastGlobalIncentiveBoost;
        // Stops at the largest int, since one more increment would be signed overflow.
        if (counter < Helper::INT_MAX_VALUE) ++counter;
        if (counter < settings.MinTimeInMinutesBetweenBoostOpportunity)
            co_await Platform::WaitForSeconds(settings.MinTimeInMinutesBetweenBoostOpportunity);

        bool placed = false;
        // Past the maximum no roll is needed. The comparison is strict: with a maximum of 60, a
        // count of 60 still rolls and 61 places a boost at once.
        if (workshop->MinutesSinceLastGlobalIncentiveBoost > settings.MaxTimeWithoutBoost) {
            GenerateNewBoost();
            placed = true;
        } else if (Helper::RollChance(settings.PercentageChancePerMinuteForBoostOpportunity +
                                      _rollChanceCompensation)) {
            GenerateNewBoost();
            placed = true;
        }
        if (placed) {
            // The setting is in minutes: a value of 2 waits 120 seconds here, and the minute below
            // puts the next check 180 seconds after the placement.
            co_await Platform::WaitForSeconds(RemoteConfig::PickupSettings.MaxBoostOnScreenTime * MINUTE);
        } else {
            // Each failed roll makes later ones likelier: after four misses the configured chance
            // is raised by 2.
            _rollChanceCompensation += COMPENSATION_STEP;
        }
        co_await Platform::WaitForSeconds(MINUTE);
    }
}

// Candidates are boosts that need no station plus those whose required station stands on the
// floor. If that leaves none, the choice is made from all definitions. The caller must make sure
// that _boosts is not empty, as GenerateNewBoost does.
std::shared_ptr<Definitions::GlobalBoostDefinition> GlobalBoostIncentiveController::PickBoost() const {
    std::vector<std::shared_ptr<Definitions::GlobalBoostDefinition>> candidates;
    // GetWorldManager fills its cache on first use and so is not const, hence the cast in this
    // const method.
    auto* worldManager = const_cast<GlobalBoostIncentiveController*>(this)->GetWorldManager();
    for (const auto& boost : _boosts)
        if (boost->RequiresStation && worldManager &&
            worldManager->HasStructureWithDefinition(boost->RequiresStation.get()))
            candidates.push_back(boost);
    for (const auto& boost : _boosts)
        if (!boost->RequiresStation) candidates.push_back(boost);
    if (candidates.empty()) candidates = _boosts;
    return Architecture::Extensions::CollectionExtension::GetRandomElement(candidates);
}

WorldGlobalBoost* GlobalBoostIncentiveController::GenerateNewBoost() {
    Log::Log("Attempting to Generate a new Boost!");
    auto* worldManager = GetWorldManager();
    const auto freeCell = worldManager ? worldManager->GetRandomFreeSlotPosition() : std::nullopt;
    if (_boosts.empty()) return nullptr;
    const auto boost = PickBoost();
    if (!boost || !BoostPrefab) return nullptr;
    Platform::GameObject* object = BoostPrefab->Instantiate(GetGameObject());
    auto* beetle = object ? object->GetComponent<WorldGlobalBoost>() : nullptr;
    if (!beetle) {
        Log::LogError("The beetle template has no WorldGlobalBoost");
        // The copy is already in the scene at this point, so it is destroyed to keep a template
        // without the component from leaving a stray object behind.
        if (object) Platform::Destroy(object);
        return nullptr;
    }
    // With no world manager or no free cell, the object still appears, somewhere within 12 units
    // of the origin.
    object->GetTransform().SetPosition(freeCell ? *freeCell : RandomPointNearOrigin(FALLBACK_RADIUS));
    beetle->Setup(boost);
    _currentBoostObject = beetle;
    Helper::SaveGame();
    return beetle;
}

}  // namespace World::WorkshopBoosts
