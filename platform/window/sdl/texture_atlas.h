#pragma once

#include <SDL2/SDL.h>

#include <vector>

namespace Platform {

// Pages of sprite pictures in a few large textures, so that drawing many different sprites needs
// few texture changes. A picture too large for a page gets a texture of its own.
class TextureAtlas {
public:
    struct Slot {
        SDL_Texture* Texture = nullptr;
        // Where the picture lies in its texture, in 0..1 texture units.
        SDL_FRect Area{0, 0, 1, 1};
        bool OwnTexture = false;
    };

    explicit TextureAtlas(SDL_Renderer* renderer);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // Copies the picture in; an empty slot when no texture could take it.
    Slot Add(SDL_Surface* picture);
    // Frees a picture's own texture; space on a page stays taken until the atlas goes.
    void Release(const Slot& slot);

private:
    struct Page {
        SDL_Texture* Texture = nullptr;
        int ShelfX = 0;
        int ShelfY = 0;
        int ShelfHeight = 0;
    };
    bool Place(Page& page, int width, int height, int& x, int& y) const;
    Page* NewPage();

    SDL_Renderer* _renderer;
    int _side = 2048;
    std::vector<Page> _pages;
};

}  // namespace Platform
