#pragma once

#include <string>
#include <vector>

#include "platform/ui/graphic.h"
#include "platform/ui/rich_text.h"

namespace Platform {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A text label, with markup (see RichText) unless RichText is off.
class Label : public Graphic {
public:
    const std::string& Text() const { return _text; }
    // Markup is interpreted while RichText is on.
    void SetText(std::string text);
    // Player text: shown exactly as written, markup switched off for this label.
    void SetPlainText(std::string text);
    bool RichText() const { return _richText; }

    static constexpr float DEFAULT_SMALLEST_SHARE = 0.6f;

    float FontSize = 36;
    TextAlignment Alignment = TextAlignment::Center;
    // Text too big for its box shrinks down to this share of FontSize before it is cut short with
    // an ellipsis; 1 keeps the size (a row of tiles whose names should read alike).
    float SmallestShare = DEFAULT_SMALLEST_SHARE;

    // The parsed pieces to draw.
    const std::vector<TextRun>& Runs() const;
    // What the label shows: tags stripped, sprites as "[sprite n]".
    std::string VisibleText() const;

    std::string TypeName() const override { return "Label"; }

private:
    std::string _text;
    bool _richText = true;
    mutable std::vector<TextRun> _runs;
    mutable bool _parsed = false;
};

}  // namespace Platform
