/*
 * Declares the crafting button's component, with one badge and a parent and label pair for each of
 * three categories. Signals drive the badge and Update drives the pairs, both only while the
 * component is enabled.
 */
#pragma once

#include <string>

#include "game/ui/engine_system_user.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/object.h"
#include "platform/ui/label.h"

namespace Inventory {
class RecipeManager;
}

namespace UI {

// The crafting button: a badge for a finished recipe and a timer per crafting category.
class RecipeHudButton : public Platform::Component, public EngineSystemUser {
public:
    Platform::Ref<Platform::GameObject> NotifierIcon;
    // Parent and label are optional separately: a missing one is skipped and the other still
    // updates.
    Platform::Ref<Platform::GameObject> PotionParent;
    Platform::Ref<Platform::Label> PotionText;
    Platform::Ref<Platform::GameObject> ScrollParent;
    Platform::Ref<Platform::Label> ScrollText;
    // Shows the timer of StationCategory::Amulet.
    Platform::Ref<Platform::GameObject> TalismanParent;
    Platform::Ref<Platform::Label> TalismanText;

    void RecipeChanged();

    std::string TypeName() const override { return "UI.RecipeHudButton"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    mutable Inventory::RecipeManager* _recipeManager = nullptr;
};

}  // namespace UI
