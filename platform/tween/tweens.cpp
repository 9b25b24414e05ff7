/*
 * Builds tweens out of getter and setter closures. Most functions go through Make, where the
 * capture callback stores the start value and the apply callback blends from it to the end value;
 * punches, FadeColor and Value wire up their own callbacks. Tweener::Create has already handed a
 * tween to the manager when its target is set, and the target is what KillTweensOf later selects
 * by.
 */
#include "platform/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "platform/runtime/game_object.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace Platform::Tweens {

namespace {

// Make calls LerpValue by this one name for each value type, so a new type needs an overload here,
// above the template. For float in particular, an overload declared further down would not be
// found.
Vector2 LerpValue(Vector2 a, Vector2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
Vector3 LerpValue(Vector3 a, Vector3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }
Color LerpValue(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
float LerpValue(float a, float b, float t) { return Lerp(a, b, t); }

// The start value is read when the tween first plays, so chained tweens start where the last ended.
template <class T>
TweenPtr Make(const Object* target, std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    // On the heap because the two closures are stored apart and each may be copied, yet the value
    // written by capture must be the one apply reads. With a start of 2 and an end of 10, progress
    // 0.25 sets 4.
    auto start = std::make_shared<T>();
    auto tween = Tweener::Create(
        duration, [getter, start] { *start = getter(); },
        [setter, start, end](float t) { setter(LerpValue(*start, end, t)); });
    tween->SetTarget(target);
    return tween;
}

TweenPtr Punch(GameObject* object, std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
               float duration, int vibrato, float elasticity) {
    auto start = std::make_shared<Vector3>();
    auto tween = Tweener::Create(
        duration, [getter, start] { *start = getter(); },
        [setter, start, punch, vibrato, elasticity](float t) {
            // The end writes the captured start itself, with no offset arithmetic, so the value
            // comes back exactly.
            if (t >= 1) {
                setter(*start);
                return;
            }
            setter(*start + punch * PunchWave(t, vibrato, elasticity));
        });
    tween->SetTarget(object);
    // The wave already shapes the motion. Another ease would bend its time axis and space the
    // swings unevenly, though a caller can still set one on the returned tween.
    tween->SetEase(Ease::Linear);
    return tween;
}

}  // namespace

float PunchWave(float t, int vibrato, float elasticity) {
    if (t <= 0 || t >= 1) return 0;
    // At least one swing, which also keeps the division for the first peak away from zero.
    const float swings = static_cast<float>(std::max(vibrato, 1));
    const float e = Clamp01(elasticity);
    // A sine peaks a quarter of the way through a swing, so 10 swings put the first peak at 1/40,
    // or 0.025.
    const float firstPeak = 1 / (4 * swings);
    // The factor is held at 1 up to the first peak and then falls in a straight line to 0 at the
    // end. With one swing the peak is at 0.25, and at 0.75 the factor is 0.25 / 0.75, a third; the
    // sine is -1 there, so elasticity 0.5 gives about -0.167.
    const float decay = std::min(1.0f, (1 - t) / (1 - firstPeak));
    const float s = std::sin(2 * std::numbers::pi_v<float> * swings * t);
    return s >= 0 ? s * decay : s * decay * e;
}

TweenPtr Fade(CanvasGroup* group, float endAlpha, float duration) {
    return Make<float>(
        group, [group] { return group->Alpha; }, [group](float a) { group->SetAlpha(a); }, endAlpha, duration);
}

TweenPtr Fade(Graphic* graphic, float endAlpha, float duration) {
    return Make<float>(
        graphic, [graphic] { return graphic->Color.a; }, [graphic](float a) { graphic->Color.a = a; }, endAlpha,
        duration);
}

TweenPtr ColorTo(Graphic* graphic, Color endColor, float duration) {
    return Make<Color>(
        graphic, [graphic] { return graphic->Color; }, [graphic](Color c) { graphic->Color = c; }, endColor, duration);
}

TweenPtr MaterialFloat(Graphic* graphic, const std::string& property, float endValue, float duration) {
    // The property name is captured by value, since the caller's string may be gone by the time
    // the tween plays.
    return Make<float>(
        graphic, [graphic, property] { return graphic->GetMaterialFloat(property); },
        [graphic, property](float v) { graphic->SetMaterialFloat(property, v); }, endValue, duration);
}

TweenPtr Move(GameObject* object, Vector3 endPosition, float duration) {
    return Make<Vector3>(
        object, [object] { return object->GetTransform().Position(); },
        [object](Vector3 p) { object->GetTransform().SetPosition(p); }, endPosition, duration);
}

TweenPtr MoveLocal(GameObject* object, Vector3 endPosition, float duration) {
    return Make<Vector3>(
        object, [object] { return object->GetTransform().LocalPosition; },
        [object](Vector3 p) { object->GetTransform().LocalPosition = p; }, endPosition, duration);
}

TweenPtr AnchorPos(RectTransform* rect, Vector2 endPosition, float duration) {
    return Make<Vector2>(
        rect, [rect] { return rect->AnchoredPosition(); }, [rect](Vector2 p) { rect->SetAnchoredPosition(p); },
        endPosition, duration);
}

TweenPtr Scale(GameObject* object, Vector3 endScale, float duration) {
    return Make<Vector3>(
        object, [object] { return object->GetTransform().LocalScale; },
        [object](Vector3 s) { object->GetTransform().LocalScale = s; }, endScale, duration);
}

TweenPtr Scale(GameObject* object, float endScale, float duration) {
    return Scale(object, Vector3{endScale, endScale, endScale}, duration);
}

TweenPtr Rotate(GameObject* object, float endDegrees, float duration) {
    // A plain number blend with no search for the shorter way round: from 350 to 10 it turns back
    // through 340 degrees.
    return Make<float>(
        object, [object] { return object->GetTransform().LocalRotation; },
        [object](float r) { object->GetTransform().LocalRotation = r; }, endDegrees, duration);
}

TweenPtr SliderValue(Slider* slider, float endValue, float duration) {
    return Make<float>(
        slider, [slider] { return slider->Value(); }, [slider](float v) { slider->SetValue(v); }, endValue, duration);
}

TweenPtr PunchScale(GameObject* object, Vector3 punch, float duration, int vibrato, float elasticity) {
    // The rest scale is the one found when the punch starts, so a punch begun while the scale is
    // already changing settles at that passing value.
    return Punch(
        object, [object] { return object->GetTransform().LocalScale; },
        [object](Vector3 s) { object->GetTransform().LocalScale = s; }, punch, duration, vibrato, elasticity);
}

TweenPtr PunchPosition(GameObject* object, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(
        object, [object] { return object->GetTransform().LocalPosition; },
        [object](Vector3 p) { object->GetTransform().LocalPosition = p; }, punch, duration, vibrato, elasticity);
}

TweenPtr To(const Object* target, std::function<float()> getter, std::function<void(float)> setter, float endValue,
            float duration) {
    return Make<float>(target, std::move(getter), std::move(setter), endValue, duration);
}

TweenPtr FadeColor(const Object* target, std::function<Color()> getter, std::function<void(Color)> setter,
                   float endAlpha, float duration) {
    auto start = std::make_shared<Color>();
    auto tween = Tweener::Create(
        duration, [getter, start] { *start = getter(); },
        [setter, start, endAlpha](float t) {
            // Starts from the captured colour each time, so changes made elsewhere to red, green
            // or blue during the fade are overwritten. Fade on a Graphic writes the alpha alone.
            Color c = *start;
            c.a = Lerp(start->a, endAlpha, t);
            setter(c);
        });
    tween->SetTarget(target);
    return tween;
}

TweenPtr Value(const Object* target, float from, float to, float duration, std::function<void(float)> onValue) {
    // No capture is needed because the start is given, and OnStart skips an empty one. onValue
    // must hold a function, as calling an empty std::function throws.
    auto tween = Tweener::Create(duration, {}, [onValue, from, to](float t) { onValue(Lerp(from, to, t)); });
    tween->SetTarget(target);
    return tween;
}

SequencePtr NewSequence() { return Sequence::Create(); }

int KillTweensOf(const Object* target, bool complete) { return TweenManager::KillTweensOf(target, complete); }

}  // namespace Platform::Tweens
