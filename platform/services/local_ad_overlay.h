#pragma once

#include <functional>
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/services/ads_service.h"

namespace Platform {

class Button;
class GameObject;
class Label;

// The desktop's stand-in for a video ad: a full-screen overlay with a countdown and a close button.
// Closing before the countdown ends skips the ad; after it, closing completes it. When it does not
// wait for the close (headless runs), the ad completes by itself at the end of the countdown.
class LocalAdOverlay : public Component {
public:
    static constexpr const char* OBJECT_NAME = "LocalAdOverlay";
    static constexpr int SORTING_ORDER = 30000;

    using Finished = std::function<void(AdsShowCompletionState)>;

    // Builds the overlay as a persistent root object over every other canvas.
    static LocalAdOverlay* Create(const std::string& placement, double durationSeconds, bool waitForClose,
                                  Finished onFinished);

    // The close button.
    void Close();

    std::string TypeName() const override { return "LocalAdOverlay"; }

protected:
    void Update() override;

private:
    void Finish(AdsShowCompletionState state);
    void Redraw();

    Ref<Label> _countdown;
    Ref<Label> _closeLabel;
    double _remaining = 0;
    bool _waitForClose = false;
    bool _finished = false;
    Finished _onFinished;
};

}  // namespace Platform
