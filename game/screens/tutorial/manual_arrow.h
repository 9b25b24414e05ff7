#pragma once

#include "game/screens/tutorial/tutorial_arrow.h"

namespace UI {

// An arrow laid in the scene with a fixed target, placed when it first runs.
class ManualArrow : public TutorialArrow {
public:
    Platform::Vector3 Offset{};
    Platform::Ref<Platform::RectTransform> UiTarget;

    std::string TypeName() const override { return "ManualArrow"; }

protected:
    void Start() override { SetTarget(UiTarget.Get(), {Offset.x, Offset.y}); }
};

}  // namespace UI
