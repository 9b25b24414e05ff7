/*
 * Moves the object sideways around its starting point, turning at either end.
 */
#include "game/world/beetle_walk.h"

#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"

namespace World::WorkshopBoosts {

void BeetleWalk::Start() { _home = GetGameObject()->GetTransform().Position(); }

void BeetleWalk::Update() {
    _offset += _heading * Speed * Platform::Runtime::Current().DeltaTime();
    // Clamping keeps a long frame from overshooting the line. With the default values, one
    // crossing covers 3 units in 5 seconds.
    if (_offset > Reach) {
        _offset = Reach;
        _heading = -1;
    } else if (_offset < -Reach) {
        _offset = -Reach;
        _heading = 1;
    }
    GetGameObject()->GetTransform().SetPosition({_home.x + _offset, _home.y, _home.z});
}

}  // namespace World::WorkshopBoosts
