#pragma once

#include <memory>
#include <string>

#include "game/definitions/station_definition.h"
#include "game/screen_manager/screen_view.h"
#include "game/screens/crafting/crafting_part_view.h"
#include "game/vocabulary/definition_enums.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace UI {

// The crafting screen: one tab per crafting category, each open only once its station is built.
class RecipeView : public ScreenManager::ScreenView {
public:
    IDLE_TYPE_NAME("UI.RecipeView")

    Platform::Ref<CraftingPartView> PotionView;
    Platform::Ref<CraftingPartView> ScrollView;
    Platform::Ref<CraftingPartView> TalismanView;
    Platform::Ref<Platform::Button> PotionButton;
    Platform::Ref<Platform::Button> ScrollButton;
    Platform::Ref<Platform::Button> AmuletButton;
    Platform::Ref<Platform::Label> NotUnlockedText;
    std::shared_ptr<Definitions::StationDefinition> ScrollStation;
    std::shared_ptr<Definitions::StationDefinition> AmuletStation;

    void Open(const ScreenManager::ViewData& data) override;
    void Close() override;

    // The tab buttons.
    void OpenPotions() { SetCategory(Definitions::StationCategory::Potion); }
    void OpenScrolls() { SetCategory(Definitions::StationCategory::Scroll); }
    void OpenTalismans() { SetCategory(Definitions::StationCategory::Amulet); }
    void SetCategory(Definitions::StationCategory category);

private:
    // Shows the panel when its station is built, else the text naming the station to build.
    void ShowGated(CraftingPartView* panel, const Definitions::StationDefinition* station,
                   const std::string& unlockText);
};

}  // namespace UI
