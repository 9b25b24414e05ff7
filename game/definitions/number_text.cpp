#include "game/definitions/number_text.h"

#include <fmt/format.h>

namespace Definitions {

std::string ToDefaultText(float value) {
    // Seven significant digits hide the float noise of sums such as 5 + 1.21 - 1.1.
    std::string text = fmt::format("{:.7g}", static_cast<double>(value));
    for (char& c : text)
        if (c == 'e') c = 'E';
    if (text == "-0") text = "0";
    return text;
}

}  // namespace Definitions
