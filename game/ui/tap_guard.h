#pragma once

#include <vector>

#include "platform/runtime/component.h"
#include "platform/ui/image.h"

namespace UI {

// An invisible sheet over the whole interface that swallows taps for a moment after a question was
// answered, so that a quick second tap on its button never presses whatever lay beneath it. It
// stays up until the guard time has passed and every touch that was down when it rose has ended.
class TapGuard : public Platform::Component {
public:
    static constexpr double GUARD_SECONDS = 0.3;

    // Set in the scene: the transparent full-screen image that takes the taps.
    Platform::Ref<Platform::Image> Sheet;

    void Raise();
    bool IsRaised() const;

    std::string TypeName() const override { return "UI.TapGuard"; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool AnEarlierTouchIsDown() const;

    double _lowersAt = 0;
    std::vector<int> _touchesDown;
};

}  // namespace UI
