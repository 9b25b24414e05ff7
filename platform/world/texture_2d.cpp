/*
 * Fills, reads and blends pixels of a byte buffer, converting to and from colours with channels
 * from 0 to 1.
 */
#include "platform/world/texture_2d.h"

#include <cmath>

namespace Platform {

namespace {
// Clamps before rounding, so 1.2 gives 255 instead of wrapping; 0.5 gives 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); }
}  // namespace

void Texture2D::Fill(Color color) {
    for (std::size_t i = 0; i + 3 < Rgba.size(); i += 4) {
        Rgba[i] = ToByte(color.r);
        Rgba[i + 1] = ToByte(color.g);
        Rgba[i + 2] = ToByte(color.b);
        Rgba[i + 3] = ToByte(color.a);
    }
}

Color Texture2D::GetPixel(int x, int y) const {
    // Checked before the index is formed; outside points read as clear.
    if (x < 0 || y < 0 || x >= Width || y >= Height) return Color::Clear();
    const auto* p = &Rgba[(static_cast<std::size_t>(y) * Width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture2D::BlendPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= Width || y >= Height || color.a <= 0) return;
    const Color under = GetPixel(x, y);
    const float a = color.a + under.a * (1 - color.a);
    auto mix = [&](float top, float bottom) {
        // Colours are weighted by alpha, then divided by the combined alpha. White at 0.5 over
        // opaque black gives alpha 1 and channels of 0.5.
        return a <= 0 ? 0 : (top * color.a + bottom * under.a * (1 - color.a)) / a;
    };
    auto* p = &Rgba[(static_cast<std::size_t>(y) * Width + x) * 4];
    p[0] = ToByte(mix(color.r, under.r));
    p[1] = ToByte(mix(color.g, under.g));
    p[2] = ToByte(mix(color.b, under.b));
    p[3] = ToByte(a);
}

}  // namespace Platform
