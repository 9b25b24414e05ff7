#pragma once

#include <vector>

#include "platform/runtime/object.h"
#include "platform/ui/image.h"

namespace UI {

// A creature's levels as a row of stars: lit up to its level, the rest faint.
struct LevelPips {
    static constexpr Platform::Color LIT = Platform::Color::White();
    static constexpr Platform::Color UNLIT{0.3f, 0.25f, 0.2f, 0.35f};
    static constexpr const char* STAR_SPRITE = "Hud_LevelStar";

    static void Show(const std::vector<Platform::Ref<Platform::Image>>& pips, int level) {
        for (std::size_t i = 0; i < pips.size(); ++i)
            if (auto* pip = pips[i].Get()) pip->Color = static_cast<int>(i) < level ? LIT : UNLIT;
    }
};

}  // namespace UI
