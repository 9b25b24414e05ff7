/*
 * Reads the JSON manifests beside the sprites: recipes for sprites without a PNG, drawing values
 * for those with one, and a list of text sprite names. Read feeds the files to Add in name order,
 * and Add merges each document into the same manifest, where the first entry for a name stays.
 * Faults are logged and skipped at the smallest level that makes sense, so a bad entry does not
 * cost its neighbours.
 */
#include "platform/assets/sprite_manifest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/core/json.h"
#include "platform/core/json_input.h"
#include "platform/core/log.h"
#include "platform/ui/rich_text.h"

namespace Platform {

namespace {

constexpr int MAX_SIDE = 2048;

std::optional<SpriteShape> ParseShape(const std::string& text) {
    static const std::map<std::string, SpriteShape> shapes = {
        {"none", SpriteShape::None},     {"square", SpriteShape::Square},   {"rounded", SpriteShape::Rounded},
        {"circle", SpriteShape::Circle}, {"diamond", SpriteShape::Diamond}, {"hexagon", SpriteShape::Hexagon}};
    auto it = shapes.find(text);
    if (it == shapes.end()) return std::nullopt;
    return it->second;
}

bool ReadSize(const Json& size, int& width, int& height) {
    auto side = [](const Json& j, int& out) {
        if (!j.is_number_integer()) return false;
        // Read as 64 bits and range-checked before narrowing, so a huge number is refused instead
        // of wrapping into a valid size.
        const auto v = j.get<std::int64_t>();
        if (v < 1 || v > MAX_SIDE) return false;
        out = static_cast<int>(v);
        return true;
    };
    // [64, 32] gives 64 wide and 32 high, while a plain 64 gives a square. An array of any other
    // length falls through and fails, since it is not an integer.
    if (size.is_array() && size.size() == 2) return side(size[0], width) && side(size[1], height);
    return side(size, width) && side(size, height);
}

// The entry, or the reason it cannot be one.
std::optional<SpriteManifest::Entry> ParseEntry(const Json& j, float pixelsPerUnit, std::string& why) {
    // Stores the reason for Add to log together with the sprite's name, and returns the empty
    // result.
    auto bad = [&why](std::string reason) -> std::optional<SpriteManifest::Entry> {
        why = std::move(reason);
        return std::nullopt;
    };
    if (!j.is_object()) return bad("an entry must be an object");
    SpriteManifest::Entry entry;
    // The document's scale goes in first, so that the entry's own "PixelsPerUnit" can replace it
    // in the loop.
    entry.PixelsPerUnit = pixelsPerUnit;
    // Decides whether the entry can serve as a sprite by itself. One holding just a "Border", for
    // example, only adjusts a PNG of that name.
    entry.HasArt = j.contains("Glyph") || j.contains("Shape");
    for (const auto& [key, value] : j.items()) {
        if (key == "Glyph") {
            if (!value.is_string()) return bad("\"Glyph\" must be a text");
            entry.Recipe.Glyph = value.get<std::string>();
        } else if (key == "Shape") {
            auto shape = value.is_string() ? ParseShape(value.get<std::string>()) : std::nullopt;
            if (!shape) return bad("\"Shape\" must be none, square, rounded, circle, diamond or hexagon");
            entry.Recipe.Shape = *shape;
        } else if (key == "Color" || key == "Outline") {
            auto colour = value.is_string() ? RichText::ParseHexColor(value.get<std::string>()) : std::nullopt;
            if (!colour) return bad("\"" + key + "\" must be a colour like #RRGGBB or #RRGGBBAA");
            if (key == "Color") entry.Recipe.Fill = *colour;
            else entry.Recipe.Outline = *colour;
        } else if (key == "Size") {
            if (!ReadSize(value, entry.Width, entry.Height))
                return bad("\"Size\" must be a number of pixels or [width, height], 1 to 2048");
        } else if (key == "Border") {
            // The type test must come first, because reading a number out of a text value would
            // throw. The upper limit is 1024.
            if (!value.is_number_integer() || value.get<std::int64_t>() < 0 || value.get<std::int64_t>() > MAX_SIDE / 2)
                return bad("\"Border\" must be a whole number of pixels");
            entry.Border = value.get<int>();
        } else if (key == "GlyphScale") {
            if (!value.is_number() || value.get<double>() <= 0 || value.get<double>() > 1)
                return bad("\"GlyphScale\" must be a number above 0, at most 1");
            entry.Recipe.GlyphScale = value.get<float>();
        } else if (key == "PixelsPerUnit") {
            if (!value.is_number() || value.get<double>() <= 0)
                return bad("\"PixelsPerUnit\" must be a positive number");
            entry.PixelsPerUnit = value.get<float>();
        } else {
            // A misspelt member rejects the whole entry, so the mistake shows up in the log
            // instead of being silently ignored.
            return bad("unknown member \"" + key + "\"");
        }
    }
    return entry;
}

}  // namespace

SpriteManifest SpriteManifest::Read(const std::string& spritesFolder) {
    SpriteManifest manifest;
    std::error_code ec;
    // A missing folder is not an error; the manifest is simply empty.
    if (!std::filesystem::is_directory(spritesFolder, ec)) return manifest;
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::directory_iterator(spritesFolder, ec))
        if (item.is_regular_file() && item.path().extension() == ".json") files.push_back(item.path());
    // Since the first entry for a name wins, sorting makes the winner independent of the
    // directory's own order.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        manifest.Add(text, file.filename().string());
    }
    return manifest;
}

void SpriteManifest::Add(const std::string& documentText, const std::string& source) {
    // Text that does not parse becomes null and is refused by the object check below.
    const Json document = JsonInput::Parse(documentText).value_or(Json());
    auto fail = [&](const std::string& why) {
        Log::Write(LogLevel::Error, "Sprite manifest '" + source + "' skipped: " + why);
    };
    if (!document.is_object()) return fail("it must be a JSON object");
    // Used when the document gives no scale. If it gives 64, an entry asking for 32 gets 32 and
    // the others get 64.
    float pixelsPerUnit = 128;
    if (auto ppu = document.find("PixelsPerUnit"); ppu != document.end()) {
        if (!ppu->is_number() || ppu->get<double>() <= 0) return fail("\"PixelsPerUnit\" must be a positive number");
        pixelsPerUnit = ppu->get<float>();
    }
    if (auto text = document.find("TextSprites"); text != document.end()) {
        if (!text->is_array() || !std::all_of(text->begin(), text->end(), [](const Json& n) { return n.is_string(); }))
            return fail("\"TextSprites\" must be an array of sprite names");
        // Only one document may supply the list. A second one is logged and its list ignored, but
        // its "Sprites" are still read.
        if (!_textSprites.empty())
            Log::Write(LogLevel::Error, "Sprite manifest '" + source + "': \"TextSprites\" are already given; ignored");
        else
            for (const auto& name : *text) _textSprites.push_back(name.get<std::string>());
    }
    auto sprites = document.find("Sprites");
    if (sprites == document.end()) return;
    if (!sprites->is_object()) return fail("\"Sprites\" must be an object of entries by sprite name");
    for (const auto& [name, value] : sprites->items()) {
        std::string why;
        auto entry = ParseEntry(value, pixelsPerUnit, why);
        if (!entry) {
            Log::Write(LogLevel::Error, "Sprite '" + name + "' in '" + source + "' skipped: " + why);
            continue;
        }
        // emplace leaves an existing entry untouched, so a repeated name keeps its first recipe
        // and the later one is logged.
        if (!_entries.emplace(name, *entry).second)
            Log::Write(LogLevel::Error, "Sprite '" + name + "' in '" + source + "' skipped: it is already given");
    }
}

// The pointer leads into the manifest's own storage, so it must not be kept longer than the
// manifest. Null means the name has no entry.
const SpriteManifest::Entry* SpriteManifest::Find(const std::string& name) const {
    auto it = _entries.find(name);
    return it == _entries.end() ? nullptr : &it->second;
}

}  // namespace Platform
