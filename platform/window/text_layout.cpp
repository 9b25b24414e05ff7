/*
 * Breaks styled runs of text and sprites into lines and places them in a box. BreakLines feeds the
 * runs to a LineBuilder, which wraps and joins them into pieces positioned from their line's
 * start, and Place then moves those pieces to their spots in the box. Lay does this once at a
 * given size. Fit repeats the breaking at smaller and smaller sizes until the lines fit, and at
 * the smallest size cuts the text off with an ellipsis. Widths come from the caller's measure
 * function, so no font is touched here.
 */
#include "platform/window/text_layout.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

// Width is also where the next piece starts, so it has to be kept in step when a piece changes.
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
    // Splits before the first space after a word: "a  b " gives "a", "  b" and " ". Joined again,
    // the parts give back the whole text.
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

// Collects lines through AddWord, AddSprite and Break. It keeps a reference to the measure
// function, which must outlive it.
class LineBuilder {
public:
    LineBuilder(float maxWidth, const TextLayout::Measure& measure) : _maxWidth(maxWidth), _measure(measure) {}

    void AddWord(const TextRun& run, std::string word) {
        float width = _measure(word, run.Bold);
        // An empty line takes the word however wide it is, so no blank line appears before a long
        // one.
        if (Current().Width + width > _maxWidth && !Current().Pieces.empty()) {
            Break();
            const auto firstLetter = word.find_first_not_of(' ');
            // A part made of blanks alone vanishes at the wrap, but the new line stays.
            if (firstLetter == std::string::npos) return;
            word.erase(0, firstLetter);
            width = _measure(word, run.Bold);
        }
        // A word wider than a whole line (a file path, say) breaks between letters.
        while (width > _maxWidth && word.size() > 1) {
            // With a limit of 100 and letters 10 wide, a word of 25 letters becomes lines of 10,
            // 10 and 5.
            const std::size_t cut = LongestFittingPrefix(run, word, _maxWidth - Current().Width);
            if (cut == 0) {
                // Not even one letter fits an empty line, so the rest goes on it whole; otherwise
                // the loop would not end.
                if (Current().Pieces.empty()) break;
                Break();
                continue;
            }
            Join(run, word.substr(0, cut));
            Break();
            word.erase(0, cut);
            width = _measure(word, run.Bold);
        }
        Join(run, std::move(word));
    }

    void AddSprite(const TextRun& run, float width) {
        if (Current().Width + width > _maxWidth && !Current().Pieces.empty()) Break();
        Append(run, TextRunKind::Sprite, {}, width);
    }

    void Break() { _lines.emplace_back(); }
    std::vector<Line>& Lines() { return _lines; }

private:
    // Bytes of the word's longest start, cut between whole letters, that is no wider than `room`.
    std::size_t LongestFittingPrefix(const TextRun& run, const std::string& word, float room) const {
        std::size_t best = 0;
        for (std::size_t end = 1; end <= word.size(); ++end) {
            // A cut before a UTF-8 continuation byte would split a letter: for the two bytes of
            // "é", only the cut after both is tried.
            if (end < word.size() && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80) continue;
            if (_measure(word.substr(0, end), run.Bold) > room) break;
            best = end;
        }
        return best;
    }
    // Pieces of one style on one line join, so the line is drawn in few pieces.
    void Join(const TextRun& run, std::string word) {
        const float width = _measure(word, run.Bold);
        Line& line = Current();
        if (!line.Pieces.empty() && line.Pieces.back().Kind == TextRunKind::Text && Same(line.Pieces.back(), run)) {
            line.Pieces.back().Text += word;
            // The joined text is measured as a whole, because kerning can make it differ from the
            // sum of its parts.
            line.Pieces.back().Width = _measure(line.Pieces.back().Text, run.Bold);
            line.Width = line.Pieces.back().TopLeft.x + line.Pieces.back().Width;
            return;
        }
        Append(run, TextRunKind::Text, std::move(word), width);
    }
    static bool Same(const TextLayout::Piece& p, const TextRun& r) {
        return p.Bold == r.Bold && p.Underline == r.Underline && p.Tint == r.Tint;
    }
    // The first line is made on demand, so empty runs give no lines at all.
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
        // Relative to the line's start for now; Place adds the alignment and the height.
        piece.TopLeft = {line.Width, 0};
        piece.Width = width;
        line.Width += width;
        line.Pieces.push_back(std::move(piece));
    }

    float _maxWidth;
    const TextLayout::Measure& _measure;
    std::vector<Line> _lines;
};

// The runs broken into lines no wider than the box (a single sprite may be).
std::vector<Line> BreakLines(const std::vector<TextRun>& runs, float pixelSize, float boxWidth,
                             const TextLayout::Measure& measure) {
    // A little slack keeps a word that just fits from wrapping on rounding.
    LineBuilder builder(boxWidth + 0.5f, measure);
    for (const TextRun& run : runs) {
        switch (run.Kind) {
            case TextRunKind::LineBreak: builder.Break(); break;
            case TextRunKind::Sprite: builder.AddSprite(run, pixelSize * 1.1f); break;
            case TextRunKind::Text:
                for (auto& word : Words(run.Text)) builder.AddWord(run, std::move(word));
                break;
        }
    }
    return std::move(builder.Lines());
}

// Moves the pieces out of `lines`, which should not be used afterwards. Two lines of height 20
// centred in a box 100 high start at (100 - 40) / 2 = 30. A block taller than the box gets a
// negative top when centred or set to the bottom.
std::vector<TextLayout::Piece> Place(std::vector<Line>& lines, float pixelSize, Vector2 boxSize,
                                     TextAlignment alignment) {
    const float lineHeight = TextLayout::LineHeight(pixelSize);
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    float top = 0;
    switch (RowOf(alignment)) {
        case Row::Top: top = 0; break;
        case Row::Middle: top = (boxSize.y - blockHeight) * 0.5f; break;
        case Row::Bottom: top = boxSize.y - blockHeight; break;
    }
    std::vector<TextLayout::Piece> pieces;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Line& line = lines[i];
        float left = 0;
        switch (ColumnOf(alignment)) {
            case Column::Left: left = 0; break;
            case Column::Middle: left = (boxSize.x - line.Width) * 0.5f; break;
            case Column::Right: left = boxSize.x - line.Width; break;
        }
        // Centres a strip of 1.17 times the pixel size within the line's height.
        const float y = top + lineHeight * static_cast<float>(i) + (lineHeight - pixelSize * 1.17f) * 0.5f;
        for (TextLayout::Piece& piece : line.Pieces) {
            piece.TopLeft = {left + piece.TopLeft.x, y};
            pieces.push_back(std::move(piece));
        }
    }
    return pieces;
}

bool FitsIn(const std::vector<Line>& lines, float pixelSize, Vector2 boxSize) {
    // A tenth of a line of slack: descenders may touch the box's edge.
    if (TextLayout::LineHeight(pixelSize) * (static_cast<float>(lines.size()) - 0.1f) > boxSize.y) return false;
    // The same half pixel of slack as in BreakLines, so a line accepted there is not refused here.
    for (const Line& line : lines)
        if (line.Width > boxSize.x + 0.5f) return false;
    return true;
}

// Steps back over UTF-8 continuation bytes to the letter's first byte, so "aé" becomes "a" and not
// a broken sequence. Empty text stays empty.
void DropLastLetter(std::string& text) {
    std::size_t end = text.size();
    while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80) --end;
    text.erase(end > 0 ? end - 1 : 0);
}

// Ends the line with an ellipsis, dropping letters and pieces from its end until it fits the width.
void Ellipsize(Line& line, float boxWidth, const TextLayout::Measure& measure) {
    static const std::string ELLIPSIS = "\u2026";
    // A round adds the ellipsis and measures; if the line is too wide, it stores the text one
    // letter shorter, without the ellipsis, and goes round again. Sprites at the end are dropped
    // whole.
    while (!line.Pieces.empty()) {
        TextLayout::Piece& last = line.Pieces.back();
        if (last.Kind != TextRunKind::Text) {
            line.Pieces.pop_back();
            continue;
        }
        std::string text =
            last.Text.ends_with(ELLIPSIS) ? last.Text.substr(0, last.Text.size() - ELLIPSIS.size()) : last.Text;
        while (!text.empty() && text.back() == ' ') text.pop_back();
        last.Text = text + ELLIPSIS;
        last.Width = measure(last.Text, last.Bold);
        line.Width = last.TopLeft.x + last.Width;
        // A bare ellipsis is accepted even when it is too wide, which ends the loop for very
        // narrow boxes.
        if (line.Width <= boxWidth + 0.5f || text.empty()) return;
        DropLastLetter(text);
        // A piece used up this way goes, and the ellipsis moves to the piece before it.
        if (text.empty() && line.Pieces.size() > 1) {
            line.Pieces.pop_back();
            continue;
        }
        last.Text = text;
    }
}

}  // namespace

// Keeps the given size, so lines that do not fit run past the box.
std::vector<TextLayout::Piece> TextLayout::Lay(const std::vector<TextRun>& runs, float pixelSize, Vector2 boxSize,
                                               TextAlignment alignment, const Measure& measure) {
    auto lines = BreakLines(runs, pixelSize, boxSize.x, measure);
    return Place(lines, pixelSize, boxSize, alignment);
}

// Returns the pieces with the size that was used. For size 20 and a smallest share of 0.5 it tries
// 20, 18, 16, 14, 12 and 10, breaking the lines afresh each time because widths change with the
// size.
TextLayout::Fitted TextLayout::Fit(const std::vector<TextRun>& runs, int pixelSize, Vector2 boxSize,
                                   TextAlignment alignment, const SizedMeasure& measure, float smallestShare) {
    // Kept between 1 and pixelSize, so a share above 1 cannot raise the size.
    const int smallest =
        std::clamp(static_cast<int>(std::lround(pixelSize * smallestShare)), 1, std::max(1, pixelSize));
    int size = pixelSize;
    for (;;) {
        const Measure atSize = [&measure, size](const std::string& text, bool bold) {
            return measure(text, bold, size);
        };
        auto lines = BreakLines(runs, static_cast<float>(size), boxSize.x, atSize);
        const bool last = size <= smallest;
        if (FitsIn(lines, static_cast<float>(size), boxSize) || last) {
            if (!FitsIn(lines, static_cast<float>(size), boxSize)) {
                // The test of FitsIn solved for the number of lines: a box 50 high with lines of
                // 20 gives 2.6, so 2 are kept. At least one line stays, even in a lower box.
                const float room = boxSize.y / LineHeight(static_cast<float>(size)) + 0.1f;
                const auto kept = std::clamp<std::size_t>(static_cast<std::size_t>(room), 1, lines.size());
                lines.resize(kept);
                Ellipsize(lines.back(), boxSize.x, atSize);
            }
            return {Place(lines, static_cast<float>(size), boxSize, alignment), size};
        }
        // Rounding down makes the size shrink by at least 1 each round, so the loop reaches the
        // smallest size and ends there.
        size = std::max(smallest, static_cast<int>(std::floor(size * 0.9f)));
    }
}

}  // namespace Platform
