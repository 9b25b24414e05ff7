#pragma once

#include "platform/core/math.h"
#include "platform/runtime/component.h"
#include "platform/ui/rect_transform.h"

namespace UI {

// Bobs an interface element around the anchored position it had when created.
class BobUI : public Platform::Component {
public:
    // Radians per second of game time.
    float wiggleSpeed = 0;
    // Interface units.
    float wiggleDistance = 0;
    // Vertical when true, horizontal otherwise.
    bool yBob = true;

    Platform::Vector3 StartPosition() const { return _start; }
    Platform::Vector3 BobPosition() const { return _bob; }

    std::string TypeName() const override { return "BobUI"; }

protected:
    void Awake() override;
    void Update() override;

private:
    Platform::Vector3 _start;
    Platform::Vector3 _bob;
    // The rectangle may be destroyed before this component.
    Platform::Ref<Platform::RectTransform> _transform;
};

}  // namespace UI
