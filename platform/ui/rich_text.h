#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace Platform {

enum class TextRunKind { Text, Sprite, LineBreak };

// One piece of parsed label text with the style in force.
struct TextRun {
    TextRunKind Kind = TextRunKind::Text;
    std::string Text;
    int SpriteIndex = -1;
    bool Bold = false;
    bool Underline = false;
    std::optional<Color> Tint;
    bool operator==(const TextRun&) const = default;
};

// The label markup: <sprite index=[n]>, <sprite index=n>, <sprite=n>, <b>, </b>, <u>, </u>,
// <color=#RRGGBB>, <color=#RRGGBBAA>, </color> and line breaks. Anything else between angle brackets,
// and every malformed tag, stays as literal text. Closing tags without an opening one are dropped.
// The parser never fails.
class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view text);
    // Text without markup, sprites as "[sprite n]" and line breaks as "\n".
    static std::string Visible(const std::vector<TextRun>& runs);
    // Runs for text shown as it is (player text): no tag is interpreted.
    static std::vector<TextRun> Plain(std::string_view text);
    static std::optional<Color> ParseHexColor(std::string_view hex);
};

}  // namespace Platform
