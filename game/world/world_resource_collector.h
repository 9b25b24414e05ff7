#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/architecture/i_system.h"
#include "game/vocabulary/i_am_clickable.h"
#include "game/vocabulary/i_require_confirmation.h"
#include "game/vocabulary/resource_type.h"
#include "platform/runtime/component.h"
#include "platform/runtime/routine.h"

namespace World::WorkshopBoosts {

// A currency pickup on the workshop floor: tapped, it is collected, or, for an ad pickup, collected
// after a watched ad. It shrinks away when its lifetime is over and nobody is answering its question.
class WorldResourceCollector : public Platform::Component,
                               public UI::IRequireConfirmation,
                               public ::Architecture::ICanGetSystem,
                               public World::IAmClickable {
public:
    static constexpr std::string_view TypeFullName = "World.WorkshopBoosts.WorldResourceCollector";
    static constexpr const char* PLACEMENT = "GLOBALWORLDPICKUP";
    static constexpr const char* SOURCE = "Global_Currency_Pickup";

    Inventory::ResourceType Type = Inventory::ResourceType::Currency;
    bool IsAdRewarded = false;

    ::Architecture::IArchitecture* GetArchitecture() const override;

    void Click() override;
    void CollectThing();
    void OnConfirmation() override;
    void OnCancellation() override;

    int Amount() const { return _amount; }
    bool HasBeenClicked() const { return _hasBeenClicked; }
    bool IsLeaving() const { return _leaving; }
    // The amount a pickup of this kind carries at a workshop level.
    static int AmountFor(Inventory::ResourceType type, bool isAdRewarded, int workshopLevel);
    // "Do you want to watch an ad to get <sprite index=[n]> amount?"
    std::string OfferMessage() const;

    std::string TypeName() const override { return "WorldResourceCollector"; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    Platform::Routine Leave();

    int _amount = 0;
    bool _hasBeenClicked = false;
    bool _leaving = false;
    bool _collected = false;
    std::uint64_t _adRequest = 0;
};

}  // namespace World::WorkshopBoosts
