#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "game/vocabulary/i_am_clickable.h"
#include "game/vocabulary/i_require_confirmation.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/routine.h"

namespace Definitions {
class GlobalBoostDefinition;
}
namespace Platform {
class GameObject;
}

namespace World::WorkshopBoosts {

// A beetle on the workshop floor offering one global boost for a watched ad. It stays while the
// player answers and leaves once its time on screen is over.
class WorldGlobalBoost : public Platform::Component, public UI::IRequireConfirmation, public World::IAmClickable {
public:
    static constexpr std::string_view TypeFullName = "World.WorkshopBoosts.WorldGlobalBoost";
    static constexpr const char* DEFAULT_LOOK = "GreenBeetle_DurationBoost";
    static constexpr const char* SOUND = "Beetle";
    static constexpr const char* PLACEMENT = "BEETLEBOOST";

    // Inactive children named after the boost definitions' asset names: the beetle's looks.
    Platform::Ref<Platform::GameObject> BoosterParent;

    void Setup(const std::shared_ptr<Definitions::GlobalBoostDefinition>& definition);
    void Click() override;
    void OnConfirmation() override;
    void OnCancellation() override;

    const std::shared_ptr<Definitions::GlobalBoostDefinition>& Offer() const { return _worldBoost; }
    bool HasBeenClicked() const { return _hasBeenClicked; }
    bool IsLeaving() const { return _leaving; }
    // The message of the offer's question.
    std::string OfferMessage() const;

    std::string TypeName() const override { return "WorldGlobalBoost"; }

private:
    Platform::Routine LeaveAfterTimeOnScreen();
    void Grant();

    std::shared_ptr<Definitions::GlobalBoostDefinition> _worldBoost;
    bool _hasBeenClicked = false;
    bool _leaving = false;
    bool _granted = false;
    // Only the newest ad request may grant; an older one answering late is ignored.
    std::uint64_t _adRequest = 0;
};

}  // namespace World::WorkshopBoosts
