#include "platform/assets/png_encoder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace Platform {

bool PngEncoder::WriteFile(const std::string& path, const Texture2D& picture, std::string* error) {
    if (picture.Width <= 0 || picture.Height <= 0 ||
        picture.Rgba.size() < static_cast<std::size_t>(picture.Width) * picture.Height * 4) {
        if (error) *error = "the picture is empty";
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.Rgba.data()), picture.Width,
                                                              picture.Height, 32, picture.Width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        if (error) *error = std::string("cannot wrap the picture: ") + SDL_GetError();
        return false;
    }
    const int result = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (result != 0) {
        if (error) *error = "cannot write '" + path + "': " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace Platform
