#pragma once

#include <string_view>

#include "platform/core/math.h"
#include "platform/runtime/component.h"

namespace World::WorkshopBoosts {

// Walks a beetle to and fro along a short line through the point where it was placed.
class BeetleWalk : public Platform::Component {
public:
    static constexpr std::string_view TypeFullName = "World.WorkshopBoosts.BeetleWalk";

    float Speed = 0.6f;
    float Reach = 1.5f;

    std::string TypeName() const override { return "BeetleWalk"; }

protected:
    void Start() override;
    void Update() override;

private:
    Platform::Vector3 _home{};
    float _offset = 0;
    int _heading = 1;
};

}  // namespace World::WorkshopBoosts
