/*
 * Turns the first touch into at most one tap position per call: the Began phase stores the time
 * and place, and the Ended phase is measured against them.
 */
#include "game/world/tap_recogniser.h"

#include "game/common/helper.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"

namespace World {

std::optional<Platform::Vector2> TapRecogniser::Update(float maxTapTime, float maxTapMovement) {
    // A call made over the interface or without a touch leaves the stored start as it was.
    if (::Architecture::Core::Helper::IsPointerOverUIObject() || Platform::Input::TouchCount() == 0)
        return std::nullopt;
    const Platform::Touch touch = Platform::Input::GetTouch(0);
    const double now = Platform::Runtime::Current().Time();
    if (touch.Phase == Platform::TouchPhase::Began) {
        _touchStartTime = now;
        _touchStartPos = touch.Position;
        return std::nullopt;
    }
    if (touch.Phase != Platform::TouchPhase::Ended) return std::nullopt;
    const double held = now - _touchStartTime;
    const float moved = Platform::Vector2::Distance(touch.Position, _touchStartPos);
    if (!IsTap(held, moved, maxTapTime, maxTapMovement)) return std::nullopt;
    return touch.Position;
}

}  // namespace World
