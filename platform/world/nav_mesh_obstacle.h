#pragma once

#include "platform/runtime/component.h"

namespace Platform {

// Something standing still that walking agents go round; the straight-line mover only records it.
class NavMeshObstacle : public Component {
public:
    float Radius = 0.5f;
    bool Carving = false;
};

}  // namespace Platform
