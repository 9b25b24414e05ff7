/*
 * Raising enables the sheet and records a deadline plus the fingers then down; Update disables it
 * again once the deadline has passed and those fingers are up. The sheet's own enabled flag is the
 * raised state, so without a sheet nothing is ever raised.
 */
#include "game/ui/tap_guard.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"

namespace UI {

void TapGuard::Awake() {
    if (auto* sheet = Sheet.Get()) sheet->SetEnabled(false);
}

void TapGuard::Raise() {
    auto* sheet = Sheet.Get();
    if (!sheet) return;
    // Over everything, popups opened by the answer included.
    GetGameObject()->SetAsLastSibling();
    sheet->SetEnabled(true);
    // Raising again while up restarts the wait and replaces the finger list: raised at 10.0, the
    // sheet stays until at least 10.3.
    _lowersAt = Platform::Runtime::Current().Time() + GUARD_SECONDS;
    _touchesDown.clear();
    for (const auto& touch : Platform::Input::Touches()) _touchesDown.push_back(touch.FingerId);
}

bool TapGuard::IsRaised() const {
    const auto* sheet = Sheet.Get();
    return sheet && sheet->Enabled();
}

// Compares finger ids, so a touch with a new id that began after the raise does not hold the sheet
// up.
bool TapGuard::AnEarlierTouchIsDown() const {
    return std::any_of(Platform::Input::Touches().begin(), Platform::Input::Touches().end(), [this](const auto& touch) {
        return std::find(_touchesDown.begin(), _touchesDown.end(), touch.FingerId) != _touchesDown.end();
    });
}

void TapGuard::Update() {
    if (!IsRaised() || Platform::Runtime::Current().Time() < _lowersAt || AnEarlierTouchIsDown()) return;
    Sheet->SetEnabled(false);
}

}  // namespace UI
