/*
 * Sizes a rect to the drawn picture of another image by turning the picture's size into anchor
 * fractions of the target's parent. It matches once on waking and again at the end of the frame in
 * which it is enabled, when the sizes set during that frame are in place. While a needed
 * component, the sprite or a positive size is missing, the rect stays as it is.
 */
#include "game/ui/keep_aspect_ratio.h"

#include "platform/runtime/game_object.h"

namespace UI {

void KeepAspectRatio::Awake() { Match(); }

void KeepAspectRatio::OnEnable() { StartCoroutine(MatchAtEndOfFrame()); }

Platform::Routine KeepAspectRatio::MatchAtEndOfFrame() {
    co_await Platform::EndOfFrame();
    Match();
}

// A 2:1 picture in a 100 x 100 rect is limited by the width and gives 100 x 50; a 1:2 picture is
// limited by the height and gives 50 x 100.
Platform::Vector2 KeepAspectRatio::DisplayedSize(float aspect, float width, float height) {
    if (aspect < width / height) return {aspect * height, height};
    return {width, width / aspect};
}

void KeepAspectRatio::Match() {
    _image = GetGameObject()->GetComponent<Platform::Image>();
    _transform = GetGameObject()->GetComponent<Platform::RectTransform>();
    auto* target = TargetImage.Get();
    if (!target || !_transform) return;
    _targetRect = target->GetGameObject()->GetComponent<Platform::RectTransform>();
    if (!_targetRect) return;
    Platform::RectTransform* parent = _targetRect->ParentRectTransform();
    const auto& sprite = target->GetSprite();
    if (!parent || !sprite) return;

    // Zero sizes would give infinite anchors: nothing to match then.
    const Platform::Vector2 size = _targetRect->Size();
    const Platform::Vector2 parentSize = parent->Size();
    if (sprite->Width <= 0 || sprite->Height <= 0 || size.x <= 0 || size.y <= 0 || parentSize.x <= 0 ||
        parentSize.y <= 0)
        return;
    const float aspect = static_cast<float>(sprite->Width) / static_cast<float>(sprite->Height);
    const Platform::Vector2 shown = DisplayedSize(aspect, size.x, size.y);
    // Half the picture's share of the parent, to spread evenly around the middle: 100 wide in a
    // parent of 400 gives 0.125, so the anchors run from 0.375 to 0.625.
    const Platform::Vector2 half{shown.x / parentSize.x * 0.5f, shown.y / parentSize.y * 0.5f};
    _transform->SetAnchors({0.5f - half.x, 0.5f - half.y}, {0.5f + half.x, 0.5f + half.y});
    // With zero offsets the rect coincides with its anchors, so they alone decide its size.
    _transform->SetOffsetMin({0, 0});
    _transform->SetOffsetMax({0, 0});
}

}  // namespace UI
