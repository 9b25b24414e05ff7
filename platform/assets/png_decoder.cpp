/*
 * Decodes a PNG file into tightly packed RGBA bytes through SDL_image. The sprite is written only
 * after loading and conversion have both succeeded, so a failure leaves it as it was.
 */
#include "platform/assets/png_decoder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

namespace Platform {

bool PngDecoder::Decode(const std::string& path, Sprite& sprite, std::string* error) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        if (error) *error = "cannot open '" + path + "'";
        return false;
    }
    // The check puts the stream back where it was, so the loader below can read from the start.
    if (!IMG_isPNG(file)) {
        SDL_RWclose(file);
        if (error) *error = "'" + path + "' is not a PNG file";
        return false;
    }
    SDL_Surface* loaded = IMG_LoadPNG_RW(file);
    // The load call does not close the stream, so it is closed here whether or not decoding
    // worked.
    SDL_RWclose(file);
    if (!loaded) {
        if (error) *error = "'" + path + "' could not be decoded: " + IMG_GetError();
        return false;
    }
    // RGBA32 means the bytes lie in R, G, B, A order on both little and big endian machines.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        if (error) *error = "'" + path + "' could not be converted: " + SDL_GetError();
        return false;
    }
    sprite.Width = rgba->w;
    sprite.Height = rgba->h;
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    sprite.Rgba.resize(row * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    // Copied row by row because a surface's pitch may include padding, while the sprite's rows are
    // exactly width * 4 bytes.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(sprite.Rgba.data() + row * static_cast<std::size_t>(y),
                    pixels + static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(y), row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    sprite.IsPlaceholder = false;
    return true;
}

}  // namespace Platform
