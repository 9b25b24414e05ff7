#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/label.h"
#include "platform/ui/rect.h"
#include "platform/ui/rich_text.h"

namespace Platform {

// A label's runs laid out in a box: words wrapped at the box width, lines aligned as the label
// asks. Positions are in pixels from the box's top-left corner, y growing downwards.
class TextLayout {
public:
    struct Piece {
        TextRunKind Kind = TextRunKind::Text;
        std::string Text;
        int SpriteIndex = -1;
        bool Bold = false;
        bool Underline = false;
        std::optional<Color> Tint;
        Vector2 TopLeft;
        float Width = 0;
    };
    // Width in pixels of a piece of text at the layout's pixel size.
    using Measure = std::function<float(const std::string& text, bool bold)>;

    static constexpr float LINE_SPACING = 1.2f;

    static std::vector<Piece> Lay(const std::vector<TextRun>& runs, float pixelSize, Vector2 boxSize,
                                  TextAlignment alignment, const Measure& measure);
    static float LineHeight(float pixelSize) { return pixelSize * LINE_SPACING; }
};

}  // namespace Platform
