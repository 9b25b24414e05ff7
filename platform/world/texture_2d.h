#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace Platform {

// An RGBA picture in memory, 8 bits per channel, rows from the top.
struct Texture2D {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgba;

    Texture2D() = default;
    Texture2D(int width, int height)
        : Width(width), Height(height), Rgba(static_cast<std::size_t>(width) * height * 4) {}

    void Fill(Color color);
    Color GetPixel(int x, int y) const;
    // Alpha-blends a colour over the pixel.
    void BlendPixel(int x, int y, Color color);
};

}  // namespace Platform
