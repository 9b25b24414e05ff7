#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/asset_handle.h"
#include "platform/assets/definition_record.h"
#include "platform/assets/object_template.h"
#include "platform/assets/sprite.h"
#include "platform/assets/sprite_manifest.h"
#include "platform/runtime/scene.h"
#include "platform/runtime/task.h"

namespace Platform {

// Keyed loads over the content folder. Every awaitable load completes at once (the files are
// local), so nothing can run between asking and receiving.
class AssetLoader {
public:
    static AssetLoader& Current();
    // A fresh loader: caches, registered templates and scenes dropped (tests).
    static void Reset();

    // Records of every content/definitions/*.json file (in file-name order, then file order)
    // that carry the label. A damaged file or record, or a second record with a known Id, is
    // logged and skipped. The files are read once per loader.
    std::vector<DefinitionRecord> DefinitionsByLabel(const std::string& label);
    Task<std::vector<DefinitionRecord>> LoadDefinitionsByLabel(const std::string& label);
    // Frees the fields of the records read so far, once the definitions are made from them; a later
    // look-up by label reads the files again.
    void ReleaseDefinitionFields();

    // content/sprites/<name>.png, else the recipe of that name in a sprite manifest; with neither
    // (or an unsafe name) a placeholder, logged once per name. Nothing is decoded here.
    std::shared_ptr<const Sprite> GetSprite(const std::string& name);
    // True when the sprite has a readable file or a recipe.
    bool HasSpriteArt(const std::string& name);
    const SpriteManifest& Manifest();
    Task<AssetHandle<Sprite>> LoadSprite(const std::string& name);
    bool IsSpriteLoaded(const std::string& name) const;

    void RegisterTemplate(const std::string& key, ObjectTemplate::Builder builder);
    bool HasTemplate(const std::string& key) const;
    // Nothing (logged) for an unknown key.
    std::shared_ptr<const ObjectTemplate> GetTemplate(const std::string& key);
    Task<AssetHandle<ObjectTemplate>> LoadTemplate(const std::string& key);

    // Scenes by key, loaded into the current runtime's scene manager.
    void RegisterScene(const std::string& key, SceneManager::Builder builder);
    bool HasScene(const std::string& key) const;
    // Nothing (logged) for an unknown key.
    Task<Scene*> LoadScene(const std::string& key, LoadSceneMode mode = LoadSceneMode::Single);

    // True when the key names no sprite file but a scene or a definition record: a look-up of a
    // sprite under it would only find a placeholder for something that is not a picture.
    bool NamesAnotherKindThanSprite(const std::string& key);

    static std::shared_ptr<const Sprite> MakePlaceholder(const std::string& name);
    static bool IsSafeName(const std::string& name);

private:
    struct CachedSprite {
        std::shared_ptr<const Sprite> Asset;
        int Handles = 0;
    };

    std::shared_ptr<const Sprite> FindSprite(const std::string& name, std::string& error);
    std::function<void(const std::string&)> SpriteReleaser();
    const std::vector<DefinitionRecord>& AllDefinitions();
    static void ReadDefinitionFile(const std::string& path, std::vector<DefinitionRecord>& out);

    std::optional<std::vector<DefinitionRecord>> _definitions;
    bool _definitionFieldsReleased = false;
    std::optional<SpriteManifest> _manifest;
    std::map<std::string, CachedSprite> _sprites;
    std::set<std::string> _placeholderLogged;
    std::map<std::string, std::shared_ptr<const ObjectTemplate>> _templates;
    std::map<std::string, SceneManager::Builder> _scenes;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Platform
