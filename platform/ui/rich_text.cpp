/*
 * Turns label markup into a flat list of styled runs. Parse cuts the text at angle brackets and
 * offers each candidate tag to ApplyTag, which changes the Builder's current style or appends a
 * sprite or line break. Builder stamps the style in force on each run it opens and extends the
 * last text run while the style stays the same. Whatever ApplyTag refuses goes back into the text
 * as literal characters.
 */
#include "platform/ui/rich_text.h"

#include <cctype>

namespace Platform {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is required: std::tolower is undefined for negative values, which
    // bytes of non-ASCII text can be.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string_view Unquote(std::string_view s) {
    // The length check stops a single quote character from counting as both the opening and the
    // closing one.
    if (s.size() >= 2 && ((s.front() == '"' && s.back() == '"') || (s.front() == '\'' && s.back() == '\'')))
        return s.substr(1, s.size() - 2);
    return s;
}

// A non-negative index of at most six digits, optionally in brackets or quotes.
std::optional<int> ParseIndex(std::string_view value) {
    value = Trim(value);
    if (value.size() >= 2 && value.front() == '[' && value.back() == ']') value = value.substr(1, value.size() - 2);
    // Brackets come off before quotes, so ["3"] is accepted while "[3]" fails on its bracket.
    value = Unquote(Trim(value));
    // Six digits cap the result at 999999, so the sum below cannot overflow an int.
    if (value.empty() || value.size() > 6) return std::nullopt;
    int n = 0;
    for (char c : value) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The value after "name=" (spaces around '=' allowed), or none.
std::optional<std::string_view> ValueAfter(std::string_view tag, std::string_view name) {
    // The tag is lowered for the comparison but the name is not, so callers must pass it in lower
    // case. The returned value keeps its own case.
    if (tag.size() < name.size() || Lower(tag.substr(0, name.size())) != name) return std::nullopt;
    std::string_view rest = Trim(tag.substr(name.size()));
    // Demanding '=' right after the name rejects longer words, and sends "sprite index=3" on to
    // the second form in SpriteIndex.
    if (rest.empty() || rest.front() != '=') return std::nullopt;
    return Trim(rest.substr(1));
}

std::optional<int> SpriteIndex(std::string_view tag) {
    if (auto v = ValueAfter(tag, "sprite")) return ParseIndex(*v);
    if (tag.size() < 7 || Lower(tag.substr(0, 7)) != "sprite ") return std::nullopt;
    if (auto v = ValueAfter(Trim(tag.substr(7)), "index")) return ParseIndex(*v);
    return std::nullopt;
}

// Bold and Underline count open tags, and Colors is a stack, so nested tags close one level at a
// time: in <b><b>x</b>y</b> the y is still bold.
struct Style {
    int Bold = 0;
    int Underline = 0;
    std::vector<Color> Colors;
};

class Builder {
public:
    explicit Builder(std::vector<TextRun>& runs) : _runs(runs) {}
    Style Current;

    // A text run is extended only if it is the last run and has the current style. Pieces added by
    // separate calls thus join up: "1 < 2" arrives as three pieces and ends as one run.
    void AppendText(std::string_view text) {
        for (char c : text) {
            if (c == '\n') {
                Push(TextRunKind::LineBreak);
                continue;
            }
            if (_runs.empty() || _runs.back().Kind != TextRunKind::Text || !SameStyle(_runs.back()))
                Push(TextRunKind::Text);
            _runs.back().Text += c;
        }
    }
    void AppendSprite(int index) { Push(TextRunKind::Sprite).SpriteIndex = index; }

private:
    // Builds a probe through Fill so that comparing and stamping follow the same rule for what the
    // style is.
    bool SameStyle(const TextRun& run) const {
        TextRun probe;
        Fill(probe);
        return run.Bold == probe.Bold && run.Underline == probe.Underline && run.Tint == probe.Tint;
    }
    void Fill(TextRun& run) const {
        run.Bold = Current.Bold > 0;
        run.Underline = Current.Underline > 0;
        if (!Current.Colors.empty()) run.Tint = Current.Colors.back();
    }
    // The returned reference is good only until the next push, which may reallocate the vector.
    TextRun& Push(TextRunKind kind) {
        TextRun run;
        run.Kind = kind;
        Fill(run);
        _runs.push_back(run);
        return _runs.back();
    }
    std::vector<TextRun>& _runs;
};

// Applies a known tag; false leaves it to be shown as text.
bool ApplyTag(std::string_view tag, Builder& out) {
    // "< b >" is a comparison in prose, never a tag.
    if (tag.empty() || std::isspace(static_cast<unsigned char>(tag.front())) ||
        std::isspace(static_cast<unsigned char>(tag.back())))
        return false;
    const std::string name = Lower(tag);
    Style& s = out.Current;
    if (name == "b") return ++s.Bold, true;
    // Stopping at zero drops a stray closing tag; a negative count would cancel the next opening
    // one. Returning true keeps the tag out of the visible text.
    if (name == "/b") return s.Bold = s.Bold > 0 ? s.Bold - 1 : 0, true;
    if (name == "u") return ++s.Underline, true;
    if (name == "/u") return s.Underline = s.Underline > 0 ? s.Underline - 1 : 0, true;
    if (name == "/color") {
        if (!s.Colors.empty()) s.Colors.pop_back();
        return true;
    }
    if (name == "br") {
        out.AppendText("\n");
        return true;
    }
    if (auto value = ValueAfter(Trim(tag), "color")) {
        auto color = RichText::ParseHexColor(Unquote(*value));
        // Nothing has been pushed yet, so a bad colour such as #F00, which has three digits, stays
        // as text and leaves the style alone.
        if (!color) return false;
        s.Colors.push_back(*color);
        return true;
    }
    if (auto index = SpriteIndex(Trim(tag))) {
        out.AppendSprite(*index);
        return true;
    }
    return false;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> RichText::ParseHexColor(std::string_view hex) {
    if (hex.empty() || hex.front() != '#') return std::nullopt;
    hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 1, so the six-digit form is opaque.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // Two digits make one channel: #FF8000 gives 255/255 = 1, 128/255 = about 0.5, and 0.
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<TextRun> RichText::Parse(std::string_view text) {
    std::vector<TextRun> runs;
    Builder out(runs);
    std::size_t i = 0;
    // The first '>' at or after the current '<', searched again only once the scan has passed it,
    // so a text full of unmatched '<' is read in one pass.
    std::size_t close = 0;
    bool closeKnown = false;
    while (i < text.size()) {
        const std::size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            out.AppendText(text.substr(i));
            break;
        }
        // Text before the bracket is added first, so it still gets the style from before the tag.
        out.AppendText(text.substr(i, open - i));
        // A search that found no '>' is never repeated, since none can follow later either.
        if (!closeKnown || (close != std::string_view::npos && close <= open)) {
            close = text.find('>', open + 1);
            closeKnown = true;
        }
        const std::size_t nextOpen = text.find('<', open + 1);
        // No closing bracket, or another tag starts first: this '<' is plain text.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close) ||
            !ApplyTag(text.substr(open + 1, close - open - 1), out)) {
            // Only the bracket is consumed, so what follows is scanned again: "<<b>x" gives a
            // literal "<" and then a bold x.
            out.AppendText("<");
            i = open + 1;
            continue;
        }
        i = close + 1;
    }
    return runs;
}

// Newlines still become line-break runs here, because AppendText splits on them; angle brackets
// are ordinary characters.
std::vector<TextRun> RichText::Plain(std::string_view text) {
    std::vector<TextRun> runs;
    Builder out(runs);
    out.AppendText(text);
    return runs;
}

std::string RichText::Visible(const std::vector<TextRun>& runs) {
    std::string out;
    for (const auto& run : runs) {
        switch (run.Kind) {
            case TextRunKind::Text: out += run.Text; break;
            case TextRunKind::Sprite: out += "[sprite " + std::to_string(run.SpriteIndex) + "]"; break;
            case TextRunKind::LineBreak: out += '\n'; break;
        }
    }
    return out;
}

}  // namespace Platform
