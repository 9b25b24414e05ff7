#pragma once

#include <vector>

#include "platform/tween/tween.h"

namespace Platform {

// Runs the live tweens once per frame in the runtime's tweens phase, with the frame's game time.
class TweenManager {
public:
    static void Add(const TweenPtr& tween);
    static void Update(float dt);
    // Kills every running tween that targets the object; with complete they jump to the end first.
    // Returns how many were killed.
    static int KillTweensOf(const Object* target, bool complete = false);
    static void EnsureInstalled();
    static void Reset();
};

}  // namespace Platform
