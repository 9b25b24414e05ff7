#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace TestSupport {

// A screenshot read back as RGBA pixels.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgba;
    // Screen point (origin bottom-left) to the pixel's channels.
    const std::uint8_t* At(float x, float y) const {
        const int px = std::clamp(static_cast<int>(x), 0, Width - 1);
        const int py = std::clamp(Height - 1 - static_cast<int>(y), 0, Height - 1);
        return &Rgba[static_cast<std::size_t>((py * Width + px) * 4)];
    }
};

// An empty picture when the file cannot be read.
inline Picture ReadPicture(const std::string& file) {
    Picture picture;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return picture;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return picture;
    picture.Width = rgba->w;
    picture.Height = rgba->h;
    picture.Rgba.resize(static_cast<std::size_t>(rgba->w * rgba->h * 4));
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&picture.Rgba[static_cast<std::size_t>(y * rgba->w * 4)],
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<std::size_t>(rgba->w * 4));
    SDL_FreeSurface(rgba);
    return picture;
}

}  // namespace TestSupport
