#include "platform/window/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Platform;

namespace {

// Ten pixels a character: a 20-pixel text measures half its size per character.
float Measure(const std::string& text, bool) { return static_cast<float>(text.size()) * 10; }

// Pieces carry no line number, so a change of y from the piece before marks a new line. Pieces
// must therefore arrive line by line. The empty check opens the first line whatever its y is, so
// lines.back() always has an element.
std::vector<std::string> Lines(const std::vector<TextLayout::Piece>& pieces) {
    std::vector<std::string> lines;
    float y = -1;
    for (const auto& p : pieces) {
        if (lines.empty() || p.TopLeft.y != y) lines.emplace_back();
        y = p.TopLeft.y;
        lines.back() += p.Kind == TextRunKind::Sprite ? "[s" + std::to_string(p.SpriteIndex) + "]" : p.Text;
    }
    return lines;
}

}  // namespace

TEST(TextLayoutTest, WordsWrapAtTheBoxWidthAndLineBreaksStartNewLines) {
    struct Case {
        std::string Markup;
        float Width;
        std::vector<std::string> Lines;
    };
    const std::vector<Case> cases = {
        {"Sell all", 200, {"Sell all"}},
        {"Sell all the potions", 100, {"Sell all", "the", "potions"}},
        {"Gold\nSeeds", 200, {"Gold", "Seeds"}},
        // A word longer than the box breaks between its letters rather than running past the edges.
        {"Unbelievably long", 50, {"Unbel", "ievab", "ly", "long"}},
        {"at /home/a/b.json", 60, {"at", "/home/", "a/b.js", "on"}},
        {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", 40, {"\xc3\xa9\xc3\xa9", "\xc3\xa9\xc3\xa9"}},
        {"<sprite index=[2]> 40", 200, {"[s2] 40"}},
        {"", 100, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Markup);
        const auto pieces =
            TextLayout::Lay(RichText::Parse(c.Markup), 20, {c.Width, 400}, TextAlignment::TopLeft, Measure);
        EXPECT_EQ(Lines(pieces), c.Lines);
    }
}

TEST(TextLayoutTest, LinesAlignInTheBox) {
    struct Case {
        TextAlignment Alignment;
        Vector2 FirstTopLeft;
    };
    // "Hi" is 20 pixels wide and one line is 24 pixels high, in a 100 x 100 box.
    const float glyphTop = (24 - 20 * 1.17f) * 0.5f;
    const std::vector<Case> cases = {
        {TextAlignment::TopLeft, {0, glyphTop}},           {TextAlignment::Center, {40, 38 + glyphTop}},
        {TextAlignment::BottomRight, {80, 76 + glyphTop}}, {TextAlignment::Top, {40, glyphTop}},
        {TextAlignment::Left, {0, 38 + glyphTop}},
    };
    for (const auto& c : cases) {
        const auto pieces = TextLayout::Lay(RichText::Parse("Hi"), 20, {100, 100}, c.Alignment, Measure);
        ASSERT_EQ(pieces.size(), 1u);
        EXPECT_NEAR(pieces[0].TopLeft.x, c.FirstTopLeft.x, 1e-3);
        EXPECT_NEAR(pieces[0].TopLeft.y, c.FirstTopLeft.y, 1e-3);
    }
}

TEST(TextLayoutTest, StylesStaySeparatePiecesOnOneLine) {
    // Measure ignores its bold flag, so bold text is no wider: the four pieces start at x = 0, 20,
    // 60 and 70.
    const auto pieces = TextLayout::Lay(RichText::Parse("a <b>bold</b> <color=#FF0000><u>red</u></color>"), 20,
                                        {400, 100}, TextAlignment::TopLeft, Measure);
    ASSERT_EQ(pieces.size(), 4u);  // "a ", "bold", " ", "red"
    EXPECT_EQ(pieces[1].Text, "bold");
    EXPECT_TRUE(pieces[1].Bold);
    EXPECT_EQ(pieces[3].Text, "red");
    EXPECT_TRUE(pieces[3].Underline);
    EXPECT_EQ(pieces[3].Tint, (Color{1, 0, 0, 1}));
    // Each piece starts where the one before it ends.
    for (std::size_t i = 1; i < pieces.size(); ++i)
        EXPECT_FLOAT_EQ(pieces[i].TopLeft.x, pieces[i - 1].TopLeft.x + pieces[i - 1].Width);
}

// Sizes are tried from the asked one down to the smallest share; what does not fit even then keeps
// the lines that fit, the last one ending in an ellipsis.
TEST(TextLayoutTest, FitShrinksThenCutsWithAnEllipsis) {
    // Half the pixel size a byte.
    const auto measure = [](const std::string& text, bool, int size) {
        return static_cast<float>(text.size() * size) * 0.5f;
    };
    struct Case {
        std::string Markup;
        Vector2 Box;
        int PixelSize;
        std::vector<std::string> Lines;
    };
    const std::vector<Case> cases = {
        {"Sell all", {200, 40}, 20, {"Sell all"}},
        // 80 pixels at 20; at 18 it is 72 and fits 75.
        {"Sell all", {75, 40}, 20, {"Sell all"}},
        // At the smallest size it wraps onto two lines, which the box has room for.
        {"Flower Crown", {70, 30}, 20, {"Flower", "Crown"}},
        {"Flower Crown", {70, 20}, 20, {"Flower\u2026"}},
        {"one two three four", {100, 16}, 20, {"one two three\u2026"}},
        {"Unbelievable", {40, 16}, 20, {"Unb\u2026"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Markup);
        const auto fitted =
            TextLayout::Fit(RichText::Parse(c.Markup), c.PixelSize, c.Box, TextAlignment::TopLeft, measure);
        EXPECT_EQ(Lines(fitted.Pieces), c.Lines);
        for (const auto& piece : fitted.Pieces) EXPECT_LE(piece.TopLeft.x + piece.Width, c.Box.x + 0.5f) << piece.Text;
        EXPECT_GE(fitted.PixelSize, 12);
        EXPECT_LE(fitted.PixelSize, c.PixelSize);
    }
    EXPECT_EQ(TextLayout::Fit(RichText::Parse("Sell all"), 20, {75, 40}, TextAlignment::TopLeft, measure).PixelSize,
              18);
}
