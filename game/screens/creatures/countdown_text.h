#pragma once

#include <chrono>
#include <string>

namespace UI {

// "hh:mm:ss" of a span: hours within the day, minutes and seconds of its size, no sign.
std::string CountdownText(std::chrono::seconds span);

}  // namespace UI
