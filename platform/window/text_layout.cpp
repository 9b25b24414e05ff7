/*
 * Turns a label's runs into positioned pieces in two passes. LineBuilder first fills lines from
 * left to right, with each piece's x counted from the start of its line. Lay then knows the line
 * count and widths, and shifts the pieces to suit the alignment. Text arrives word by word, so a
 * line can wrap between words, and neighbouring words of one style grow into a single piece.
 * Widths come from the caller's measure function, which must measure at the same pixel size that
 * Lay is given.
 */
#include "platform/window/text_layout.h"

namespace Platform {

namespace {

struct Line {
    std::vector<TextLayout::Piece> Pieces;
    float Width = 0;
};

enum class Column { Left, Middle, Right };
enum class Row { Top, Middle, Bottom };

Column ColumnOf(TextAlignment a) {
    switch (a) {
        case TextAlignment::TopLeft:
        case TextAlignment::Left:
        case TextAlignment::BottomLeft: return Column::Left;
        case TextAlignment::TopRight:
        case TextAlignment::Right:
        case TextAlignment::BottomRight: return Column::Right;
        // Top and Bottom land here, since they name only a row.
        default: return Column::Middle;
    }
}

Row RowOf(TextAlignment a) {
    switch (a) {
        case TextAlignment::TopLeft:
        case TextAlignment::Top:
        case TextAlignment::TopRight: return Row::Top;
        case TextAlignment::BottomLeft:
        case TextAlignment::Bottom:
        case TextAlignment::BottomRight: return Row::Bottom;
        default: return Row::Middle;
    }
}

// Words with the spaces before them, so a wrapped line can drop its leading blank.
std::vector<std::string> Words(const std::string& text) {
    // "a  b " gives "a", "  b" and " ": joined again, the words are the text unchanged.
    std::vector<std::string> words;
    std::string current;
    bool inWord = false;
    for (char c : text) {
        if (c == ' ' && inWord) {
            words.push_back(current);
            current.clear();
            inWord = false;
        }
        if (c != ' ') inWord = true;
        current += c;
    }
    if (!current.empty()) words.push_back(current);
    return words;
}

class LineBuilder {
public:
    LineBuilder(float maxWidth, const TextLayout::Measure& measure) : _maxWidth(maxWidth), _measure(measure) {}

    void AddWord(const TextRun& run, std::string word) {
        float width = _measure(word, run.Bold);
        if (Current().Width + width > _maxWidth && !Current().Pieces.empty()) {
            Break();
            const auto firstLetter = word.find_first_not_of(' ');
            if (firstLetter == std::string::npos) return;
            word.erase(0, firstLetter);
            // The leading blanks are gone, so the earlier width no longer holds.
            width = _measure(word, run.Bold);
        }
        // Pieces of one style on one line join, so the line is drawn in few pieces.
        Line& line = Current();
        if (!line.Pieces.empty() && line.Pieces.back().Kind == TextRunKind::Text && Same(line.Pieces.back(), run)) {
            line.Pieces.back().Text += word;
            // The joined text is measured as a whole, since kerning can make it differ from the
            // sum of its words.
            line.Pieces.back().Width = _measure(line.Pieces.back().Text, run.Bold);
            // The grown piece is the last on its line, so its right edge is the line's width.
            line.Width = line.Pieces.back().TopLeft.x + line.Pieces.back().Width;
            return;
        }
        Append(run, TextRunKind::Text, std::move(word), width);
    }

    void AddSprite(const TextRun& run, float width) {
        if (Current().Width + width > _maxWidth && !Current().Pieces.empty()) Break();
        Append(run, TextRunKind::Sprite, {}, width);
    }

    void Break() { _lines.emplace_back(); }
    std::vector<Line>& Lines() { return _lines; }

private:
    static bool Same(const TextLayout::Piece& p, const TextRun& r) {
        return p.Bold == r.Bold && p.Underline == r.Underline && p.Tint == r.Tint;
    }
    Line& Current() {
        if (_lines.empty()) _lines.emplace_back();
        return _lines.back();
    }
    void Append(const TextRun& run, TextRunKind kind, std::string text, float width) {
        Line& line = Current();
        TextLayout::Piece piece;
        piece.Kind = kind;
        piece.Text = std::move(text);
        piece.SpriteIndex = run.SpriteIndex;
        piece.Bold = run.Bold;
        piece.Underline = run.Underline;
        piece.Tint = run.Tint;
        piece.TopLeft = {line.Width, 0};
        piece.Width = width;
        line.Width += width;
        line.Pieces.push_back(std::move(piece));
    }

    float _maxWidth;
    // Held by reference, so the function must outlive the builder, as Lay's parameter does.
    const TextLayout::Measure& _measure;
    std::vector<Line> _lines;
};

}  // namespace

std::vector<TextLayout::Piece> TextLayout::Lay(const std::vector<TextRun>& runs, float pixelSize, Vector2 boxSize,
                                               TextAlignment alignment, const Measure& measure) {
    // A little slack keeps a word that just fits from wrapping on rounding.
    LineBuilder builder(boxSize.x + 0.5f, measure);
    for (const TextRun& run : runs) {
        switch (run.Kind) {
            case TextRunKind::LineBreak: builder.Break(); break;
            case TextRunKind::Sprite: builder.AddSprite(run, pixelSize * 1.1f); break;
            case TextRunKind::Text:
                for (auto& word : Words(run.Text)) builder.AddWord(run, std::move(word));
                break;
        }
    }
    auto& lines = builder.Lines();
    const float lineHeight = LineHeight(pixelSize);
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    float top = 0;
    switch (RowOf(alignment)) {
        case Row::Top: top = 0; break;
        // Negative when the block is taller than the box, so the text runs over equally at top and
        // bottom.
        case Row::Middle: top = (boxSize.y - blockHeight) * 0.5f; break;
        case Row::Bottom: top = boxSize.y - blockHeight; break;
    }
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Line& line = lines[i];
        float left = 0;
        switch (ColumnOf(alignment)) {
            case Column::Left: left = 0; break;
            case Column::Middle: left = (boxSize.x - line.Width) * 0.5f; break;
            case Column::Right: left = boxSize.x - line.Width; break;
        }
        // At 20 pixels a line is 24 high and 23.4 is taken off, so half the rest, 0.3, goes above.
        // Two lines centred in a box 100 high have their top at 26, and the second lies at 26 + 24
        // + 0.3 = 50.3.
        const float y = top + lineHeight * static_cast<float>(i) + (lineHeight - pixelSize * 1.17f) * 0.5f;
        for (Piece& piece : line.Pieces) {
            piece.TopLeft = {left + piece.TopLeft.x, y};
            pieces.push_back(std::move(piece));
        }
    }
    return pieces;
}

}  // namespace Platform
