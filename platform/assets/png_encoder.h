#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/world/texture_2d.h"

namespace Platform {

class PngEncoder {
public:
    // The picture as the bytes of a PNG file (8-bit RGBA).
    static std::vector<std::uint8_t> Encode(const Texture2D& picture);
    // Writes the picture as a PNG file; false (with the reason) when it cannot be written.
    static bool WriteFile(const std::string& path, const Texture2D& picture, std::string* error = nullptr);
};

}  // namespace Platform
