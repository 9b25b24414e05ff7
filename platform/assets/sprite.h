#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

// A loaded image by name; a sprite whose file is missing is a labelled placeholder.
struct Sprite {
    std::string Name;
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgba;
    bool IsPlaceholder = false;
};

}  // namespace Platform
