#pragma once

#include "platform/ui/rect.h"

namespace Platform {

// The device screen in pixels. The window back end sets it; tests set any size and safe area.
class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
    // The area not covered by notches and rounded corners, in pixels, origin at the bottom left.
    // Defaults to the whole screen, and follows SetSize until set explicitly.
    static Rect SafeArea();
    static void SetSafeArea(Rect area);
    static void Reset();
};

}  // namespace Platform
