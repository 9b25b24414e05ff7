#pragma once

#include <functional>
#include <string>

#include "platform/core/math.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"
#include "platform/tween/tweener.h"

namespace Platform {

class CanvasGroup;
class Graphic;
class GameObject;
class RectTransform;
class Slider;

// Ready-made tweens; each targets what it changes and so dies with it.
namespace Tweens {

TweenPtr Fade(CanvasGroup* group, float endAlpha, float duration);
// Colour alpha of an image or label.
TweenPtr Fade(Graphic* graphic, float endAlpha, float duration);
TweenPtr ColorTo(Graphic* graphic, Color endColor, float duration);
TweenPtr MaterialFloat(Graphic* graphic, const std::string& property, float endValue, float duration);
// World position.
TweenPtr Move(GameObject* object, Vector3 endPosition, float duration);
TweenPtr MoveLocal(GameObject* object, Vector3 endPosition, float duration);
TweenPtr AnchorPos(RectTransform* rect, Vector2 endPosition, float duration);
TweenPtr Scale(GameObject* object, Vector3 endScale, float duration);
TweenPtr Scale(GameObject* object, float endScale, float duration);
// Z rotation in degrees, taken literally (beyond 360 spins further).
TweenPtr Rotate(GameObject* object, float endDegrees, float duration);
TweenPtr SliderValue(Slider* slider, float endValue, float duration);
// Swings out from the start value by `punch` and back, `vibrato` full swings over the tween, each
// swing to the other side reaching `elasticity` (clamped to 0..1) as far; the swings die down
// linearly after the first peak and the tween ends at the start value. Linear ease by default.
TweenPtr PunchScale(GameObject* object, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenPtr PunchPosition(GameObject* object, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
// The punch offset at progress t (0..1), for the given vibrato and elasticity.
float PunchWave(float t, int vibrato, float elasticity);

// Any value through a getter and setter; dies with the target when one is given.
TweenPtr To(const Object* target, std::function<float()> getter, std::function<void(float)> setter, float endValue,
            float duration);

// The alpha of any colour (a world sprite's, for one) through a getter and setter; the other
// channels stay as they are when the fade starts.
TweenPtr FadeColor(const Object* target, std::function<Color()> getter, std::function<void(Color)> setter,
                   float endAlpha, float duration);
// A plain number from `from` to `to`, handed to `onValue` every frame.
TweenPtr Value(const Object* target, float from, float to, float duration, std::function<void(float)> onValue);

SequencePtr NewSequence();
int KillTweensOf(const Object* target, bool complete = false);

}  // namespace Tweens
}  // namespace Platform
