#pragma once

#include "game/creatures/figure_slot_layout.h"
#include "game/scenes/creature_figure_templates.h"
#include "platform/assets/asset_loader.h"
#include "platform/runtime/game_object.h"

namespace TestSupport {

// Registers the template "Figure_NoBack": a species figure whose layout has a top slot and no back
// slot, as a template may leave slots out.
inline void RegisterFigureWithoutBack() {
    static constexpr Creatures::FigureSlotLayout::Entry TOP_ONLY[]{
        {Definitions::EquipSlotType::Top, "Slot_Top", {0, 0.55f, 0}, {{0.6f, 0.6f}, 14}, {}}};
    Platform::AssetLoader::Current().RegisterTemplate("Figure_NoBack", [](Platform::GameObject* parent) {
        auto* figure = Scenes::BuildCreatureFigure(parent, "Figure_NoBack", "Creature_Lily");
        figure->GetComponent<Creatures::FigureSlotLayout>()->Entries = TOP_ONLY;
        return figure;
    });
}

}  // namespace TestSupport
