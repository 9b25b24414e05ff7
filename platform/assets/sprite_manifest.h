#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/assets/sprite_recipe.h"

namespace Platform {

// The sprite manifests of the content folder (sprites/*.json): recipes by sprite name, and the
// sprites that label markup shows for <sprite index=n>.
class SpriteManifest {
public:
    struct Entry {
        SpriteRecipe Recipe;
        int Width = 128;
        int Height = 128;
        float PixelsPerUnit = 128;
        int Border = 0;
        // Only size, border and scale given: metadata for a PNG of the same name.
        bool HasArt = true;
    };

    // Reads every manifest file in file-name order; a damaged file or entry is logged and skipped,
    // a second entry for a name is logged and ignored.
    static SpriteManifest Read(const std::string& spritesFolder);
    // One manifest document, as the files hold it; `source` names it in messages.
    void Add(const std::string& documentText, const std::string& source);

    const Entry* Find(const std::string& name) const;
    const std::map<std::string, Entry>& Entries() const { return _entries; }
    const std::vector<std::string>& TextSprites() const { return _textSprites; }

private:
    std::map<std::string, Entry> _entries;
    std::vector<std::string> _textSprites;
};

}  // namespace Platform
