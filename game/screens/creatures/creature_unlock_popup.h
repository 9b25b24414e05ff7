#pragma once

#include <functional>
#include <memory>

#include "game/architecture/i_system.h"
#include "game/creatures/creature.h"
#include "game/screen_manager/popup.h"
#include "platform/tween/sequence.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace World {
class Station;
}

namespace UI {

// The reveal of a new creature: its silhouette lights up, its traits fade in, and it can go straight
// to work at the station it came with.
class CreatureUnlockPopup : public ScreenManager::Popup, public Architecture::ICanGetSystem {
public:
    IDLE_TYPE_NAME("UI.CreatureUnlockPopup")
    using RowTemplate = std::function<Platform::GameObject*(Platform::GameObject* parent)>;

    Platform::Ref<Platform::GameObject> CollectButton;
    RowTemplate TraitDisplayPrefabUI;
    Platform::Ref<Platform::CanvasGroup> TraitWindow;
    Platform::Ref<Platform::GameObject> TraitParent;
    Platform::Ref<Platform::Image> PreviewImage;
    Platform::Ref<Platform::Label> NameLabel;
    Platform::Ref<Platform::GameObject> EquipButton;

    Architecture::IArchitecture* GetArchitecture() const override;
    void Open(const ScreenManager::ViewData& data) override;
    void Close() override;
    void Equip();

private:
    void KillSequence();
    void ClearTraits();

    std::shared_ptr<Creatures::Creature> _linkedCreature;
    std::shared_ptr<World::Station> _createdStationForThisCreature;
    Platform::SequencePtr _sequence;
};

}  // namespace UI
