#include "game/scenes/floor_controls_builder.h"

#include <functional>
#include <string>

#include "game/scenes/kit/widget_kit.h"
#include "game/world/build_controller.h"
#include "game/world/build_edit_controller.h"

namespace Scenes {

namespace {

using Platform::GameObject;
using Platform::Vector2;

constexpr float BUTTON_HEIGHT = 150;

// A bar across the bottom of the screen; its plate takes the taps that land between its buttons.
GameObject* Bar(const std::string& name, GameObject* canvas) {
    auto* bar = Kit::Placed(name, canvas, {0.5f, 0}, {1080, FloorControlsBuilder::BAR_HEIGHT},
                            {0, FloorControlsBuilder::BAR_HEIGHT / 2});
    Kit::Plate(bar, Kit::PLATE);
    return bar;
}

Platform::Button* BarButton(const std::string& name, GameObject* bar, float x, float width, const std::string& caption,
                            Platform::Color color, std::function<void()> onClick) {
    auto* button = Kit::PlateButton(name, bar, {0.5f, 0.5f}, {width, BUTTON_HEIGHT}, {x, 0}, color);
    Kit::Text("Label", button->GetGameObject(), {0.5f, 0.5f}, {width - 16, BUTTON_HEIGHT - 20}, {0, 0}, caption,
              Kit::BODY_TEXT, Kit::InkOn(color));
    button->onClick.AddPersistentListener(std::move(onClick));
    return button;
}

}  // namespace

void FloorControlsBuilder::Build(GameObject* canvas, World::BuildController* build, World::BuildEditController* edit) {
    BuildModeBar(canvas, build);
    TutorialBar(canvas, build);
    EditModeBar(canvas, edit);
}

void FloorControlsBuilder::BuildModeBar(GameObject* canvas, World::BuildController* build) {
    Platform::Ref<World::BuildController> self(build);
    auto* bar = Bar("BuildControls", canvas);
    BarButton("ConfirmBuildButton", bar, -270, 480, "Build", Kit::GO, [self] {
        if (self) self->ConfirmBuild();
    });
    build->CancelButton = BarButton("CancelBuildButton", bar, 270, 480, "Cancel", Kit::STOP, [self] {
        if (self) self->CancelBuild();
    });
    build->Root = bar;
}

void FloorControlsBuilder::TutorialBar(GameObject* canvas, World::BuildController* build) {
    Platform::Ref<World::BuildController> self(build);
    // The HUD stays up during the tutorial's placement, so its one button stands above the HUD's
    // bar and its sell tray, where the tutorial points at it; no tap on the floor moves that ghost.
    auto* holder = Kit::Placed("TutorialBuildControls", canvas, {0.5f, 0.245f}, {360, 140});
    BarButton("PlaceButton", holder, 0, 320, "Place", Kit::GO, [self] {
        if (self) self->ExitTutorialBuildMode();
    });
    build->TutorialCanvas = holder;
}

void FloorControlsBuilder::EditModeBar(GameObject* canvas, World::BuildEditController* edit) {
    Platform::Ref<World::BuildEditController> self(edit);
    auto bind = [self](void (World::BuildEditController::*action)()) {
        return [self, action] {
            if (auto* controller = self.Get()) (controller->*action)();
        };
    };
    auto* bar = Bar("EditControls", canvas);
    // Five equal buttons: the three layers, then what acts on the selection and the way out.
    constexpr float WIDTH = 196, STEP = 208;
    edit->RugButton = BarButton("RugButton", bar, -2 * STEP, WIDTH, "Rugs", Kit::CHROME,
                                bind(&World::BuildEditController::SelectRugs));
    edit->StructureButton = BarButton("StructureButton", bar, -STEP, WIDTH, "Decor", Kit::CHROME,
                                      bind(&World::BuildEditController::SelectStructures));
    edit->StationButton = BarButton("StationButton", bar, 0, WIDTH, "Stations", Kit::CHROME,
                                    bind(&World::BuildEditController::SelectStations));
    auto* remove = BarButton("DestroyButton", bar, STEP, WIDTH, "Remove", Kit::STOP,
                             bind(&World::BuildEditController::DestroyStructureOnSlot));
    edit->ButtonUI = remove->GetGameObject();
    BarButton("CloseEditButton", bar, 2 * STEP, WIDTH, "Done", Kit::GO, bind(&World::BuildEditController::Close));
    edit->UIRoot = bar;
}

}  // namespace Scenes
