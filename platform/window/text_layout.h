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

    // Width in pixels of a piece of text at a pixel size.
    using SizedMeasure = std::function<float(const std::string& text, bool bold, int pixelSize)>;
    struct Fitted {
        std::vector<Piece> Pieces;
        int PixelSize = 0;
    };

    // Words wider than the box break between letters.
    static std::vector<Piece> Lay(const std::vector<TextRun>& runs, float pixelSize, Vector2 boxSize,
                                  TextAlignment alignment, const Measure& measure);
    // Laid at the pixel size when it fits the box; else at the largest smaller size (down to
    // `smallestShare` of it) that fits; else at that smallest size, with the lines that fit and the
    // last of them ended with an ellipsis.
    static constexpr float SMALLEST_SHARE = Label::DEFAULT_SMALLEST_SHARE;
    static Fitted Fit(const std::vector<TextRun>& runs, int pixelSize, Vector2 boxSize, TextAlignment alignment,
                      const SizedMeasure& measure, float smallestShare = SMALLEST_SHARE);
    static float LineHeight(float pixelSize) { return pixelSize * LINE_SPACING; }
};

}  // namespace Platform
