#include "game/creatures/player_name.h"

#include <vector>

namespace Creatures {

namespace {

// Length of the UTF-8 sequence starting with this byte; 0 for a stray continuation byte.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

bool IsBlank(const std::string& piece) { return piece == " " || piece == "\t"; }

// Characters that change the direction of the text around them (U+061C, U+200E, U+200F,
// U+202A..U+202E, U+2066..U+2069): a name could make its neighbours read backwards.
bool IsDirectionControl(const std::string& piece) {
    if (piece == "\xD8\x9C") return true;
    if (piece.size() != 3 || static_cast<unsigned char>(piece[0]) != 0xE2) return false;
    const auto second = static_cast<unsigned char>(piece[1]);
    const auto third = static_cast<unsigned char>(piece[2]);
    if (second == 0x80) return third == 0x8E || third == 0x8F || (third >= 0xAA && third <= 0xAE);
    return second == 0x81 && third >= 0xA6 && third <= 0xA9;
}

}  // namespace

std::string PlayerName::Clean(const std::string& typed) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < typed.size();) {
        const auto lead = static_cast<unsigned char>(typed[i]);
        const int length = SequenceLength(lead);
        if (length == 0 || i + static_cast<std::size_t>(length) > typed.size()) {
            ++i;
            continue;
        }
        std::string piece = typed.substr(i, static_cast<std::size_t>(length));
        i += static_cast<std::size_t>(length);
        const bool control = length == 1 && (lead < 0x20 || lead == 0x7F);
        // C1 controls, encoded as C2 80..9F.
        const bool c1 = length == 2 && lead == 0xC2 && static_cast<unsigned char>(piece[1]) < 0xA0;
        if (control && piece != "\t") continue;
        if (c1 || IsDirectionControl(piece)) continue;
        characters.push_back(piece == "\t" ? std::string(" ") : piece);
    }
    std::size_t first = 0, last = characters.size();
    while (first < last && IsBlank(characters[first])) ++first;
    while (last > first && IsBlank(characters[last - 1])) --last;
    std::string clean;
    for (std::size_t i = first; i < last && i - first < static_cast<std::size_t>(MAX_LENGTH); ++i)
        clean += characters[i];
    // Cutting at the limit may leave a blank at the end.
    while (!clean.empty() && clean.back() == ' ') clean.pop_back();
    return clean;
}

}  // namespace Creatures
