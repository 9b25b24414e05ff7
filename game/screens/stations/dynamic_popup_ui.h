#pragma once

#include <string>

#include "game/architecture/i_system.h"
#include "game/world/station_menu.h"
#include "platform/core/math.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/object.h"
#include "platform/ui/rect_transform.h"

namespace World {
class WorldStation;
}

namespace UI {

// The small panel of buttons over a tapped station: the way into every station's screens. Its
// template decides which buttons a station offers; each button closes the panel and opens one screen.
class DynamicPopupUI : public Platform::Component, public Architecture::ICanGetSystem, public World::IStationMenu {
public:
    Platform::Ref<Platform::GameObject> CreatureButton;

    Architecture::IArchitecture* GetArchitecture() const override;

    void LinkStructure(World::WorldStation* station) override;
    void Open();
    void Close();
    bool IsOpen() const;
    // The world tap opens and closes it through its station.
    void OpenMenu() override { Open(); }
    void CloseMenu() override { Close(); }
    bool IsMenuOpen() const override { return IsOpen(); }
    World::WorldStation* TargetStation() const { return _targetStation.Get(); }

    // Places the panel's pivot over a point given in viewport units (0..1 across the screen).
    void PlaceAtViewport(Platform::Vector2 viewport);
    Platform::Vector2 ViewportPosition() const { return _viewPortPos; }
    Platform::Vector2 CanvasPosition() const { return _canvasPos; }

    // The buttons.
    void OpenInspectBuilding();
    void OpenInspectCharacter();
    void OpenRespecView();
    void OpenTreasureChest();
    void OpenPotionsView();
    void OpenScrollsView();
    void OpenTalismansView();
    void OpenGrowthStation();

    std::string TypeName() const override { return "UI.DynamicPopupUI"; }

protected:
    void Awake() override;
    // After the camera has moved for the frame: the panel follows the station on screen.
    void LateUpdate() override;

private:
    Platform::Ref<Platform::RectTransform> _root;
    Platform::Ref<Platform::RectTransform> _canvas;
    Platform::Ref<World::WorldStation> _targetStation;
    Platform::Vector2 _viewPortPos{};
    Platform::Vector2 _canvasPos{};
};

}  // namespace UI
