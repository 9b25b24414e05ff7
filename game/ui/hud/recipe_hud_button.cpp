/*
 * Drives the crafting button in two ways. The finished-recipe badge changes only when the recipes
 * signal fires, while the three category timers are polled every frame in Update. Both ask the
 * same recipe manager and do nothing while it is unavailable.
 */
#include "game/ui/hud/recipe_hud_button.h"

#include "game/architecture/signals/hud_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/inventory/recipe_manager.h"
#include "game/ui/hud/hud_time_format.h"

namespace UI {

namespace Signals = Architecture::Signals;
using Definitions::StationCategory;

void RecipeHudButton::OnEnable() {
    Signals::SignalRegistry::Get<Signals::OnRecipesChanged>().AddListener(this, &RecipeHudButton::RecipeChanged);
}

void RecipeHudButton::OnDisable() {
    Signals::SignalRegistry::Get<Signals::OnRecipesChanged>().RemoveListener(this, &RecipeHudButton::RecipeChanged);
}

void RecipeHudButton::RecipeChanged() {
    auto* badge = NotifierIcon.Get();
    auto* recipes = CachedSystem(_recipeManager);
    if (badge && recipes) badge->SetActive(recipes->HasCompletedRecipe());
}

void RecipeHudButton::Update() {
    auto* recipes = CachedSystem(_recipeManager);
    if (!recipes) return;
    // Pairs each category with its widgets so that one loop serves all three. The raw pointers are
    // resolved afresh each frame and never kept. The Amulet category uses the fields named
    // Talisman.
    const struct {
        StationCategory Category;
        Platform::GameObject* Parent;
        Platform::Label* Text;
    } timers[] = {{StationCategory::Potion, PotionParent.Get(), PotionText.Get()},
                  {StationCategory::Scroll, ScrollParent.Get(), ScrollText.Get()},
                  {StationCategory::Amulet, TalismanParent.Get(), TalismanText.Get()}};
    for (const auto& timer : timers) {
        const bool active = recipes->HasActiveRecipe(timer.Category);
        // Runs for idle categories too, since this is what hides a timer whose recipe has ended.
        if (timer.Parent) timer.Parent->SetActive(active);
        if (!active || !timer.Text) continue;
        // The recipe is still checked for null after HasActiveRecipe said yes. A remaining span of
        // 65000 ms is shown as 00:01:05.
        if (auto recipe = recipes->GetRecipe(timer.Category))
            timer.Text->SetText(HudTimeFormat::Countdown(recipe->GetTimeUntilCompletion()));
    }
}

}  // namespace UI
