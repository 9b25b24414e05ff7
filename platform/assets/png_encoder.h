#pragma once

#include <string>

#include "platform/world/texture_2d.h"

namespace Platform {

class PngEncoder {
public:
    // Writes the picture as a PNG file; false (with the reason) when it cannot be written.
    static bool WriteFile(const std::string& path, const Texture2D& picture, std::string* error = nullptr);
};

}  // namespace Platform
