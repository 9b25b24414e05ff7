#pragma once

#include "game/architecture/engine.h"
#include "game/creatures/creature_manager.h"
#include "game/screen_manager/popup.h"
#include "game/vocabulary/i_can_request_creature.h"
#include "platform/runtime/game_object.h"

namespace TestSupport {

// The creature picker as the station screens see it: opened by its type name with a receiver and
// a filter; its one button hands over the first creature the filter lets through.
class CreatureSelectPopup : public ScreenManager::Popup {
public:
    IDLE_TYPE_NAME("TestSupport.CreatureSelectPopup")

    void Open(const ScreenManager::ViewData& data) override {
        Popup::Open(data);
        Receiver = data.Last<UI::ICanRequestCreature>();
        const auto* filter = data.Last<UI::CreatureFilter>();
        Filter = filter ? *filter : UI::CreatureFilter();
    }
    void PickFirst() {
        auto* roster = Architecture::Engine::Interface()->GetSystem<Creatures::CreatureManager>();
        for (const auto& creature : roster->AllCreatures())
            if (!Filter || Filter(*creature)) {
                Close();
                if (Receiver) Receiver->OnCreatureFetched(creature);
                return;
            }
    }

    UI::ICanRequestCreature* Receiver = nullptr;
    UI::CreatureFilter Filter;

    static void Build(Platform::GameObject* canvas);
};

}  // namespace TestSupport
