/*
 * Moves a rectangle along a sine wave on one axis, around the anchored position stored in Awake.
 */
#include "game/common/bob_ui.h"

#include <cmath>

#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/rect_transform.h"

namespace UI {

void BobUI::Awake() {
    auto* transform = GetGameObject()->GetComponent<Platform::RectTransform>();
    _transform = transform;
    if (!transform) return;
    const Platform::Vector2 anchored = transform->AnchoredPosition();
    _start = {anchored.x, anchored.y, 0};
    _bob = _start;
}

void BobUI::Update() {
    Platform::RectTransform* transform = _transform.Get();
    if (!transform) return;
    const float s = std::sin(static_cast<float>(Platform::Runtime::Current().Time()) * wiggleSpeed);
    // Worked out from _start and not from the last position, so no drift adds up: with _start.y 50
    // and wiggleDistance 10, y runs between 40 and 60.
    if (yBob) _bob = {_start.x, _start.y + wiggleDistance * s, 0};
    else _bob = {_start.x + wiggleDistance * s, _start.y, 0};
    transform->SetAnchoredPosition({_bob.x, _bob.y});
}

}  // namespace UI
