/*
 * Keeps one process-wide screen size and an optional safe area, created on first use. That first
 * use also registers Reset with StaticResets, so the defaults can be restored together with other
 * static state.
 */
#include "platform/ui/screen.h"

#include <optional>

#include "platform/core/static_resets.h"

namespace Platform {

namespace {

struct ScreenState {
    int Width = 1080;
    int Height = 1920;
    std::optional<Rect> SafeArea;
};

ScreenState& State() {
    static ScreenState state;
    static const bool registered = [] {
        StaticResets::Register([] { Screen::Reset(); });
        return true;
    }();
    (void)registered;
    return state;
}

}  // namespace

int Screen::Width() { return State().Width; }
int Screen::Height() { return State().Height; }

void Screen::SetSize(int width, int height) {
    // Zero and negative sizes become 1, so neither side drops below one pixel.
    State().Width = width > 0 ? width : 1;
    State().Height = height > 0 ? height : 1;
}

Rect Screen::SafeArea() {
    const auto& s = State();
    // The fallback is computed on each call rather than stored, which is how it follows later size
    // changes.
    if (s.SafeArea) return *s.SafeArea;
    return {0, 0, static_cast<float>(s.Width), static_cast<float>(s.Height)};
}

void Screen::SetSafeArea(Rect area) { State().SafeArea = area; }

void Screen::Reset() { State() = ScreenState{}; }

}  // namespace Platform
