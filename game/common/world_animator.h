#pragma once

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/world/animator.h"

namespace Architecture::Core {

// Movement bridge from a figure to its animator's parameters.
class WorldAnimator : public Platform::Component {
public:
    static inline const int PotionStation = Platform::Animator::StringToHash("PotionStation");
    static inline const int YMove = Platform::Animator::StringToHash("YMove");
    static inline const int XMove = Platform::Animator::StringToHash("XMove");

    // Sets "XMove" and "YMove"; nothing without an animator.
    void SetMoveVector(float x, float y);

protected:
    void Awake() override;

private:
    Platform::Ref<Platform::Animator> _animator;
};

}  // namespace Architecture::Core
