/*
 * Serves sprites, definition records, object templates and scenes by key from one shared loader.
 * Definitions and the sprite manifest are read on first need and cached, while templates and
 * scenes come from builders registered in code. A sprite request goes through the cache, then a
 * PNG file, then a manifest recipe, and ends in a placeholder, so callers get a sprite object in
 * each case. Handles from LoadSprite are counted per name, and the last release drops the cache
 * entry. The handles may outlive the loader, which is why they check a shared flag before touching
 * it.
 */
#include "platform/assets/asset_loader.h"

#include "platform/core/json_input.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unordered_set>

#include "platform/assets/content_folder.h"
#include "platform/assets/png_header.h"
#include "platform/core/log.h"
#include "platform/core/static_resets.h"
#include "platform/runtime/runtime.h"

namespace Platform {

namespace {

constexpr int PLACEHOLDER_SIZE = 8;

std::unique_ptr<AssetLoader>& Holder() {
    static std::unique_ptr<AssetLoader> loader;
    // The comma expression registers the reset and yields true, so the static's one-time
    // initialisation keeps later calls from registering it again.
    static const bool registered = (StaticResets::Register([] { AssetLoader::Reset(); }), true);
    (void)registered;
    return loader;
}

std::string Describe(const std::string& file, std::size_t index) {
    return "'" + file + "' record " + std::to_string(index);
}

// One record as authored, its fields taken out of the document; a record that cannot be one is
// logged and left out.
std::optional<DefinitionRecord> ParseRecord(Json& j, const std::string& file, std::size_t index) {
    // Logs the reason and returns the empty result, so each check below can reject the record in
    // one statement.
    auto fail = [&](const std::string& why) -> std::optional<DefinitionRecord> {
        Log::Write(LogLevel::Error, "Definition " + Describe(file, index) + " skipped: " + why);
        return std::nullopt;
    };
    if (!j.is_object()) return fail("not an object");
    DefinitionRecord record;
    record.SourceFile = file;
    auto id = j.find("Id");
    // Only a JSON integer passes: 7 is accepted, while 7.0 and "7" are refused.
    if (id == j.end() || !id->is_number_integer()) return fail("\"Id\" must be an integer");
    record.Id = id->get<std::int64_t>();
    auto kind = j.find("Kind");
    if (kind == j.end() || !kind->is_string() || kind->get_ref<const std::string&>().empty())
        return fail("\"Kind\" must be a text");
    record.Kind = kind->get<std::string>();
    if (auto asset = j.find("Asset"); asset != j.end()) {
        if (!asset->is_string()) return fail("\"Asset\" must be a text");
        record.Asset = asset->get<std::string>();
    }
    if (auto labels = j.find("Labels"); labels != j.end()) {
        if (!labels->is_array()) return fail("\"Labels\" must be an array of texts");
        for (const auto& label : *labels) {
            if (!label.is_string()) return fail("\"Labels\" must be an array of texts");
            record.Labels.push_back(label.get<std::string>());
        }
    }
    if (auto fields = j.find("Fields"); fields != j.end()) {
        if (!fields->is_object()) return fail("\"Fields\" must be an object");
        // Moving the tree avoids copying it, which is why the record is taken by non-const
        // reference. A record without "Fields" keeps the empty object it was constructed with.
        record.Fields = std::make_shared<const Json>(std::move(*fields));
    }
    return record;
}

}  // namespace

AssetLoader& AssetLoader::Current() {
    auto& loader = Holder();
    if (!loader) loader = std::make_unique<AssetLoader>();
    return *loader;
}

void AssetLoader::Reset() {
    auto& loader = Holder();
    // Sprite handles still alive hold a raw pointer to this loader. The flag has to be cleared
    // before the loader is destroyed, so that their release turns into a no-op.
    if (loader) *loader->_alive = false;
    loader.reset();
}

void AssetLoader::ReadDefinitionFile(const std::string& path, std::vector<DefinitionRecord>& out) {
    const std::string name = std::filesystem::path(path).filename().string();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Write(LogLevel::Error, "Definition file '" + name + "' could not be opened");
        return;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Text that does not parse becomes a null value, which the array check below rejects with the
    // same message.
    Json document = JsonInput::Parse(text).value_or(Json());
    if (!document.is_array()) {
        Log::Write(LogLevel::Error, "Definition file '" + name + "' skipped: it must be a JSON array of records");
        return;
    }
    // Records are judged one by one, so a bad one costs only itself. Good ones are appended to
    // whatever earlier files put in the list.
    for (std::size_t i = 0; i < document.size(); ++i)
        if (auto record = ParseRecord(document[i], name, i)) out.push_back(std::move(*record));
}

const std::vector<DefinitionRecord>& AssetLoader::AllDefinitions() {
    if (_definitions) return *_definitions;
    // Set before anything is read, so that a missing folder is remembered as an empty list and is
    // neither searched nor logged again on the next call.
    _definitions.emplace();
    const std::filesystem::path folder = ContentFolder::FullPath("definitions");
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        Log::Write(LogLevel::Warning, "No definition folder at '" + folder.string() + "'");
        return *_definitions;
    }
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path().string());
    // Directory iteration has no fixed order. Sorting makes the record order repeatable, and with
    // it the choice of which record wins a duplicate Id.
    std::sort(files.begin(), files.end());
    std::vector<DefinitionRecord> all;
    for (const auto& file : files) ReadDefinitionFile(file, all);
    std::unordered_set<std::int64_t> ids;
    for (auto& record : all) {
        // The first record with an Id wins: if a.json and b.json both hold Id 7, the one from
        // a.json stays and the other is logged.
        if (!ids.insert(record.Id).second) {
            Log::Write(LogLevel::Error, "Definition '" + record.Asset + "' in '" + record.SourceFile +
                                            "' skipped: Id " + std::to_string(record.Id) + " is already taken");
            continue;
        }
        _definitions->push_back(std::move(record));
    }
    return *_definitions;
}

// Leaves the records in place with a null Fields pointer, so look-ups that need only the Asset
// name still work without reading again. Records already handed out share ownership of their trees
// and keep them.
void AssetLoader::ReleaseDefinitionFields() {
    if (!_definitions) return;
    for (auto& record : *_definitions) record.Fields.reset();
    _definitionFieldsReleased = true;
}

std::vector<DefinitionRecord> AssetLoader::DefinitionsByLabel(const std::string& label) {
    // The cached records have lost their fields, so the list is dropped here and AllDefinitions
    // below reads the files afresh. Clearing the flag keeps the new list for later calls.
    if (_definitionFieldsReleased) {
        _definitions.reset();
        _definitionFieldsReleased = false;
    }
    std::vector<DefinitionRecord> found;
    for (const auto& record : AllDefinitions())
        if (record.HasLabel(label)) found.push_back(record);
    if (found.empty()) Log::Write(LogLevel::Warning, "No definition records carry the label '" + label + "'");
    return found;
}

Task<std::vector<DefinitionRecord>> AssetLoader::LoadDefinitionsByLabel(const std::string& label) {
    return Task<std::vector<DefinitionRecord>>::FromResult(DefinitionsByLabel(label));
}

// Guards the names that are put into file paths. Slashes, backslashes and colons are not among the
// accepted characters, and a leading dot is refused, so "hero_2.idle" passes while "../hero" and
// "ui/hero" fail. Letters outside ASCII fail too.
bool AssetLoader::IsSafeName(const std::string& name) {
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.' || c == ' ';
    });
}

bool AssetLoader::NamesAnotherKindThanSprite(const std::string& key) {
    if (!IsSafeName(key)) return false;
    std::error_code ec;
    // An existing PNG settles the answer first, so a key shared by a picture and a definition
    // record counts as a sprite.
    if (std::filesystem::is_regular_file(ContentFolder::FullPath("sprites/" + key + ".png"), ec)) return false;
    if (HasScene(key)) return true;
    const auto& records = AllDefinitions();
    return std::any_of(records.begin(), records.end(), [&key](const DefinitionRecord& r) { return r.Asset == key; });
}

std::shared_ptr<const Sprite> AssetLoader::MakePlaceholder(const std::string& name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->Name = name;
    sprite->IsPlaceholder = true;
    sprite->Width = PLACEHOLDER_SIZE;
    sprite->Height = PLACEHOLDER_SIZE;
    sprite->Rgba.resize(PLACEHOLDER_SIZE * PLACEHOLDER_SIZE * 4);
    // Magenta and black squares: plainly not art.
    for (int y = 0; y < PLACEHOLDER_SIZE; ++y)
        for (int x = 0; x < PLACEHOLDER_SIZE; ++x) {
            // Integer division groups the pixels into 4 by 4 squares. Pixel (5, 1) gives 1 + 0,
            // odd, so black; pixel (5, 6) gives 1 + 1, even, so magenta.
            const bool lit = ((x / 4) + (y / 4)) % 2 == 0;
            auto* p = &sprite->Rgba[static_cast<std::size_t>((y * PLACEHOLDER_SIZE + x) * 4)];
            p[0] = lit ? 255 : 0;
            p[1] = 0;
            p[2] = lit ? 255 : 0;
            p[3] = 255;
        }
    return sprite;
}

const SpriteManifest& AssetLoader::Manifest() {
    if (!_manifest) _manifest = SpriteManifest::Read(ContentFolder::FullPath("sprites"));
    return *_manifest;
}

// Looks for real art without touching the sprite cache. Null means there is none, and only then is
// the error text set.
std::shared_ptr<const Sprite> AssetLoader::FindSprite(const std::string& name, std::string& error) {
    if (!IsSafeName(name)) {
        error = "the name is not a plain file name";
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->Name = name;
    const SpriteManifest::Entry* entry = Manifest().Find(name);
    const std::string file = ContentFolder::FullPath("sprites/" + name + ".png");
    std::string fileError;
    // A readable PNG wins over a recipe of the same name. Its size comes from the file itself, and
    // the manifest entry adds only the scale and the border.
    if (PngHeader::ReadSize(file, sprite->Width, sprite->Height, &fileError)) {
        sprite->SourceFile = file;
        if (entry) {
            sprite->PixelsPerUnit = entry->PixelsPerUnit;
            sprite->Border = entry->Border;
        }
        return sprite;
    }
    // Also reached when the PNG exists but its header cannot be read. An entry without a glyph or
    // shape only adjusts a PNG and cannot stand in for one.
    if (entry && entry->HasArt) {
        sprite->Recipe = entry->Recipe;
        sprite->Width = entry->Width;
        sprite->Height = entry->Height;
        sprite->PixelsPerUnit = entry->PixelsPerUnit;
        sprite->Border = entry->Border;
        return sprite;
    }
    error = std::filesystem::exists(file) ? fileError : "there is no file 'sprites/" + name + ".png' and no recipe";
    return nullptr;
}

bool AssetLoader::HasSpriteArt(const std::string& name) {
    std::string error;
    // Asks FindSprite rather than GetSprite, so a mere question neither caches a placeholder nor
    // logs a warning.
    return FindSprite(name, error) != nullptr;
}

std::shared_ptr<const Sprite> AssetLoader::GetSprite(const std::string& name) {
    if (auto it = _sprites.find(name); it != _sprites.end()) return it->second.Asset;
    std::string error;
    std::shared_ptr<const Sprite> result = FindSprite(name, error);
    if (!result) {
        result = MakePlaceholder(name);
        // This set is separate from the cache, so a missing sprite that is released and loaded
        // again does not repeat its warning.
        if (_placeholderLogged.insert(name).second)
            Log::Write(LogLevel::Warning, "Sprite '" + name + "' is missing, drawing a placeholder: " + error);
    }
    // Placeholders are cached as well. The handle count stays at zero here, so a sprite fetched
    // only through GetSprite remains cached until the loader goes or a later handle to it is
    // released.
    _sprites[name].Asset = result;
    return result;
}

std::function<void(const std::string&)> AssetLoader::SpriteReleaser() {
    // Held weakly, so the check below also works once the loader and its flag are gone: lock then
    // returns null and the loader pointer is never used.
    std::weak_ptr<bool> alive = _alive;
    return [this, alive](const std::string& name) {
        auto flag = alive.lock();
        if (!flag || !*flag) return;
        auto it = _sprites.find(name);
        if (it == _sprites.end()) return;
        // Two LoadSprite calls make the count 2; the first release leaves 1 and the second erases
        // the entry. Copies of one handle share a single lease and count once.
        if (--it->second.Handles <= 0) _sprites.erase(it);
    };
}

Task<AssetHandle<Sprite>> AssetLoader::LoadSprite(const std::string& name) {
    auto sprite = GetSprite(name);
    // GetSprite has just made sure the entry exists. The count is raised before the handle is
    // built, because that handle's lease will lower it again.
    ++_sprites[name].Handles;
    return Task<AssetHandle<Sprite>>::FromResult(AssetHandle<Sprite>(name, std::move(sprite), SpriteReleaser()));
}

bool AssetLoader::IsSpriteLoaded(const std::string& name) const { return _sprites.count(name) != 0; }

void AssetLoader::RegisterTemplate(const std::string& key, ObjectTemplate::Builder builder) {
    auto entry = std::make_shared<ObjectTemplate>();
    entry->Key = key;
    entry->Build = std::move(builder);
    // Registering a key again replaces the entry, while holders of the earlier template keep
    // theirs.
    _templates[key] = std::move(entry);
}

bool AssetLoader::HasTemplate(const std::string& key) const { return _templates.count(key) != 0; }

std::shared_ptr<const ObjectTemplate> AssetLoader::GetTemplate(const std::string& key) {
    auto it = _templates.find(key);
    if (it == _templates.end()) {
        Log::Write(LogLevel::Error, "No template is registered under the key '" + key + "'");
        return nullptr;
    }
    return it->second;
}

Task<AssetHandle<ObjectTemplate>> AssetLoader::LoadTemplate(const std::string& key) {
    auto entry = GetTemplate(key);
    // An unknown key gives an empty handle, so callers should test IsValid before using it.
    if (!entry) return Task<AssetHandle<ObjectTemplate>>::FromResult(AssetHandle<ObjectTemplate>());
    // With no release function the handle has no lease: dropping it leaves the template
    // registered.
    return Task<AssetHandle<ObjectTemplate>>::FromResult(AssetHandle<ObjectTemplate>(key, std::move(entry), nullptr));
}

void AssetLoader::RegisterScene(const std::string& key, SceneManager::Builder builder) {
    // Copied here before the next line moves the builder away, so the order matters. The kept copy
    // lets LoadScene register the scene with a later runtime.
    _scenes[key] = builder;
    Runtime::Current().Scenes().Register(key, std::move(builder));
}

bool AssetLoader::HasScene(const std::string& key) const {
    return _scenes.count(key) != 0 || Runtime::Current().Scenes().HasScene(key);
}

Task<Scene*> AssetLoader::LoadScene(const std::string& key, LoadSceneMode mode) {
    auto& scenes = Runtime::Current().Scenes();
    // A runtime made after registration has not seen the builder yet.
    if (!scenes.HasScene(key))
        if (auto it = _scenes.find(key); it != _scenes.end()) scenes.Register(key, it->second);
    return scenes.LoadSceneAsync(key, mode);
}

}  // namespace Platform
