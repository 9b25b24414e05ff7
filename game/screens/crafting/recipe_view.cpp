/*
 * Switches between the tabs of the crafting screen. Open turns the requested category into a tab,
 * and SetCategory resets all panels and buttons before it hands the chosen panel to ShowGated.
 * That shows either the panel or a text naming the station to build, so the two do not appear
 * together. Closing the screen saves the game.
 */
#include "game/screens/crafting/recipe_view.h"

#include "game/architecture/engine.h"
#include "game/common/helper.h"
#include "game/world/world_manager.h"

namespace UI {

namespace {
using Definitions::StationCategory;

void Hide(CraftingPartView* panel) {
    if (panel) panel->GetGameObject()->SetActive(false);
}
void Interactable(const Platform::Ref<Platform::Button>& button, bool on) {
    if (auto* b = button.Get()) b->SetInteractable(on);
}
}  // namespace

void RecipeView::Open(const ScreenManager::ViewData& data) {
    ScreenView::Open(data);
    const auto* given = data.Last<StationCategory>();
    // Without a category in the data the screen opens on potions. Other has no tab of its own and
    // lands there too.
    const StationCategory category = given ? *given : StationCategory::Potion;
    switch (category) {
        case StationCategory::Potion:
        case StationCategory::Other: return SetCategory(StationCategory::Potion);
        case StationCategory::Scroll: return SetCategory(StationCategory::Scroll);
        case StationCategory::Amulet: return SetCategory(StationCategory::Amulet);
    }
}

void RecipeView::Close() {
    ScreenView::Close();
    Architecture::Core::Helper::SaveGame();
}

void RecipeView::SetCategory(StationCategory category) {
    // Everything is hidden and every button enabled first, so the former tab need not be
    // remembered. A new tab has to be added to this reset as well, or its panel would stay visible
    // beneath the next one.
    if (auto* text = NotUnlockedText.Get()) text->GetGameObject()->SetActive(false);
    Hide(PotionView.Get());
    Hide(ScrollView.Get());
    Hide(TalismanView.Get());
    Interactable(PotionButton, true);
    Interactable(ScrollButton, true);
    Interactable(AmuletButton, true);
    switch (category) {
        case StationCategory::Potion: {
            // The chosen tab's button is disabled, so it cannot be pressed again while its tab is
            // open.
            Interactable(PotionButton, false);
            // Gated like the other tabs: a panel without its station has nothing to brew with.
            auto* panel = PotionView.Get();
            // The potion station comes from the panel itself, so a missing panel also means no
            // station. The other two tabs use stations kept on this view.
            ShowGated(panel, panel ? panel->TargetStation.get() : nullptr, " to unlock potion creation!");
            break;
        }
        case StationCategory::Scroll:
            Interactable(ScrollButton, false);
            ShowGated(ScrollView.Get(), ScrollStation.get(), " to unlock scroll creation!");
            break;
        case StationCategory::Amulet:
            Interactable(AmuletButton, false);
            ShowGated(TalismanView.Get(), AmuletStation.get(), " to unlock Talisman creation!");
            break;
        // Other would end here with no panel or text shown and every button enabled, which is why
        // Open maps it to Potion first.
        default: break;
    }
}

void RecipeView::ShowGated(CraftingPartView* panel, const Definitions::StationDefinition* station,
                           const std::string& unlockText) {
    auto* world = Architecture::Engine::Interface()->GetSystem<World::WorldManager>();
    // A null station or a missing world manager counts as not built, and the null tests have to
    // come before the lookup.
    const bool built = station && world && world->HasStructureWithDefinition(station);
    if (built) {
        if (panel) panel->GetGameObject()->SetActive(true);
        return;
    }
    if (auto* text = NotUnlockedText.Get()) {
        // The unlock text brings its own leading space. Without a station the result reads "Build
        // its station to unlock scroll creation!".
        text->SetText("Build " + (station ? station->DisplayName : std::string("its station")) + unlockText);
        text->GetGameObject()->SetActive(true);
    }
}

}  // namespace UI
