#pragma once

#include <optional>
#include <string_view>

namespace Architecture::Core {

// The values the game can use for each numeric remote setting, by member name. A value outside
// its range would restock every second, grow lists without end or divide by zero.
class SettingRanges {
public:
    struct Range {
        double Min;
        double Max;
    };

    // Nothing for a member without a numeric range (texts, flags, lists).
    static std::optional<Range> Of(std::string_view memberName);
};

}  // namespace Architecture::Core
