#pragma once

#include <string>

#include "platform/assets/sprite.h"

namespace Platform {

class PngDecoder {
public:
    // Fills the sprite's size and RGBA pixels; false (with the reason) when the file is missing
    // or is not a readable PNG.
    static bool Decode(const std::string& path, Sprite& sprite, std::string* error = nullptr);
};

}  // namespace Platform
