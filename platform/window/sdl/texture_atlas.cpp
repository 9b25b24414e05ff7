#include "platform/window/sdl/texture_atlas.h"

#include <algorithm>

namespace Platform {

namespace {
// Clear pixels around each picture, so smooth sampling at its edge never reaches a neighbour.
constexpr int PADDING = 2;
}  // namespace

TextureAtlas::TextureAtlas(SDL_Renderer* renderer) : _renderer(renderer) {
    SDL_RendererInfo info{};
    // A reported width of 0 gives no limit, so the default side stays.
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0)
        _side = std::min({_side, info.max_texture_width, info.max_texture_height});
}

TextureAtlas::~TextureAtlas() {
    for (auto& page : _pages) SDL_DestroyTexture(page.Texture);
}

TextureAtlas::Page* TextureAtlas::NewPage() {
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, _side, _side);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const std::vector<Uint8> clear(static_cast<std::size_t>(_side) * static_cast<std::size_t>(_side) * 4, 0);
    SDL_UpdateTexture(texture, nullptr, clear.data(), _side * 4);
    _pages.push_back({texture, 0, 0, 0});
    return &_pages.back();
}

bool TextureAtlas::Place(Page& page, int width, int height, int& x, int& y) const {
    // Shelves: left to right, then a new shelf below the tallest picture of this one.
    if (page.ShelfX + width > _side) {
        page.ShelfY += page.ShelfHeight;
        page.ShelfX = 0;
        page.ShelfHeight = 0;
    }
    if (page.ShelfY + height > _side || width > _side) return false;
    x = page.ShelfX;
    y = page.ShelfY;
    page.ShelfX += width;
    page.ShelfHeight = std::max(page.ShelfHeight, height);
    return true;
}

TextureAtlas::Slot TextureAtlas::Add(SDL_Surface* picture) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return {};
    Slot slot;
    const int width = rgba->w + 2 * PADDING, height = rgba->h + 2 * PADDING;
    if (width > _side / 2 || height > _side / 2) {
        slot.Texture = SDL_CreateTextureFromSurface(_renderer, rgba);
        if (slot.Texture) SDL_SetTextureBlendMode(slot.Texture, SDL_BLENDMODE_BLEND);
        slot.OwnTexture = true;
        // From the middle of the first texel to the middle of the last: the software renderer reads one
        // texel past a coordinate of exactly 1, which lies outside a picture with no padding.
        const float w = static_cast<float>(rgba->w), h = static_cast<float>(rgba->h);
        slot.Area = {0.5f / w, 0.5f / h, (w - 1) / w, (h - 1) / h};
        SDL_FreeSurface(rgba);
        return slot;
    }
    int x = 0, y = 0;
    Page* page = _pages.empty() ? nullptr : &_pages.back();
    if (!page || !Place(*page, width, height, x, y)) {
        page = NewPage();
        if (!page || !Place(*page, width, height, x, y)) {
            SDL_FreeSurface(rgba);
            return {};
        }
    }
    const SDL_Rect area{x + PADDING, y + PADDING, rgba->w, rgba->h};
    SDL_UpdateTexture(page->Texture, &area, rgba->pixels, rgba->pitch);
    const float side = static_cast<float>(_side);
    slot.Texture = page->Texture;
    slot.Area = {static_cast<float>(area.x) / side, static_cast<float>(area.y) / side,
                 static_cast<float>(area.w) / side, static_cast<float>(area.h) / side};
    SDL_FreeSurface(rgba);
    return slot;
}

void TextureAtlas::Release(const Slot& slot) {
    if (slot.OwnTexture && slot.Texture) SDL_DestroyTexture(slot.Texture);
}

}  // namespace Platform
