#pragma once

#include <string>

namespace Creatures {

// A name the player typed or the save holds, made safe to keep and show: control and text
// direction characters dropped, blanks trimmed at both ends, at most MAX_LENGTH characters
// (UTF-8 sequences kept whole).
class PlayerName {
public:
    static constexpr int MAX_LENGTH = 24;
    static std::string Clean(const std::string& typed);
};

}  // namespace Creatures
