#pragma once

#include "platform/runtime/component.h"

namespace Platform {

class GameObject;

// Alpha and input switches for a subtree. Effective values combine up the hierarchy: alphas
// multiply, interactable and blocks-raycasts are ANDed, until a group that ignores its parents.
class CanvasGroup : public Component {
public:
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;
    bool IgnoreParentGroups = false;

    void SetAlpha(float alpha);

    // The combined values for an object: enabled groups on the object itself and its ancestors.
    static float EffectiveAlpha(const GameObject* object);
    static bool EffectiveInteractable(const GameObject* object);
    static bool EffectiveBlocksRaycasts(const GameObject* object);

    std::string TypeName() const override { return "CanvasGroup"; }
};

}  // namespace Platform
