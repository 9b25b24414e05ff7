#pragma once

#include <functional>
#include <memory>

#include "platform/tween/tween.h"

namespace Platform {

// A tween of one value from where it is when the tween starts to an end value.
class Tweener : public Tween {
public:
    // `capture` reads the start value; `apply` shows the eased progress (may overshoot 0..1).
    static std::shared_ptr<Tweener> Create(float duration, std::function<void()> capture,
                                           std::function<void(float)> apply);
    float Duration() const override { return _duration; }

protected:
    Tweener(float duration, std::function<void()> capture, std::function<void(float)> apply);
    void OnStart() override;
    void Render(float from, float to, bool fresh) override;
    void Rewind() override;

private:
    float _duration;
    std::function<void()> _capture;
    std::function<void(float)> _apply;
};

}  // namespace Platform
