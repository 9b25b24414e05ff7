#pragma once

#include <string>

namespace Definitions {

// The default text form of a single-precision number: up to seven significant digits, trailing
// zeros dropped, "." as the separator ("5.11", "7.5", "2").
std::string ToDefaultText(float value);

}  // namespace Definitions
