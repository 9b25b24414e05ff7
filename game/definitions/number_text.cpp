#include "game/definitions/number_text.h"

#include <algorithm>

#include <fmt/format.h>

namespace Definitions {

std::string ToDefaultText(float value) {
    // Negative zero shows as "0".
    if (value == 0.0f) return "0";
    // Seven significant digits hide the float noise of sums such as 5 + 1.21 - 1.1.
    std::string text = fmt::format("{:.7g}", static_cast<double>(value));
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

}  // namespace Definitions
