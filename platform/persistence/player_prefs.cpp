/*
 * Keeps the preferences as one JSON document in memory, loaded by the first call that needs it and
 * written back whole by Save. Entries are checked by type on load, so later reads can rely on what
 * each section holds. Changes raise a flag without which Save skips the write; a failed save
 * leaves it raised, so a later call tries again. Reset drops the document, unsaved changes
 * included.
 */
#include "platform/persistence/player_prefs.h"

#include "platform/core/json_input.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/static_resets.h"
#include "platform/persistence/atomic_file.h"
#include "platform/persistence/data_folder.h"
#include "platform/persistence/file_layer.h"

namespace Platform {

namespace {

// The file: {"Ints": {"name": 1}, "Floats": {"name": 0.5}}; a name lives in one of the two.
struct PrefsState {
    // Empty until the first load. DeleteAll leaves an empty document here, not none, so the old
    // file is not read back in.
    std::optional<Json> Document;
    // Changed since the file was read or written.
    bool Changed = false;
};

PrefsState& State() {
    static PrefsState state;
    static const bool registered = (StaticResets::Register([] { PlayerPrefs::Reset(); }), true);
    (void)registered;
    return state;
}

// Both sections must exist, since the getters and HasKey index them without checking.
Json EmptyDocument() {
    Json document = Json::object();
    document["Ints"] = Json::object();
    document["Floats"] = Json::object();
    return document;
}

std::string FilePath() { return DataFolder::FullPath(PlayerPrefs::FILE_NAME); }

// Loads the file once; a damaged file is logged and the prefs start empty.
Json& Document() {
    auto& state = State();
    if (state.Document) return *state.Document;
    // Set before reading, so a missing or damaged file counts as loaded and is not tried again
    // until Reset.
    state.Document = EmptyDocument();
    auto& files = FileLayer::Current();
    const std::string path = FilePath();
    if (!files.Exists(path)) return *state.Document;
    auto bytes = files.ReadAll(path);
    // A failed read and a failed parse both end as a null Json, so the one check below covers
    // them.
    const Json parsed = bytes ? JsonInput::Parse(*bytes).value_or(Json()) : Json();
    if (!parsed.is_object()) {
        Log::Write(LogLevel::Warning, "Player preferences could not be read; starting with none");
        return *state.Document;
    }
    for (const char* section : {"Ints", "Floats"}) {
        auto it = parsed.find(section);
        if (it == parsed.end() || !it->is_object()) continue;
        for (const auto& [key, value] : it->items()) {
            // Unfit entries are skipped one by one: under Ints, 2.5 or 3000000000 is left out,
            // while under Floats a whole number such as 1 is accepted and stored as a float.
            if (std::string(section) == "Ints" && value.is_number_integer()) {
                const auto v = value.get<std::int64_t>();
                if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                    (*state.Document)["Ints"][key] = static_cast<int>(v);
            } else if (std::string(section) == "Floats" && value.is_number()) {
                (*state.Document)["Floats"][key] = value.get<float>();
            }
        }
    }
    return *state.Document;
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    const auto& ints = Document()["Ints"];
    auto it = ints.find(key);
    return it == ints.end() ? defaultValue : it->get<int>();
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    auto& document = Document();
    // Setting what is already there changes nothing to write: every start sets some flags again.
    const auto& ints = document["Ints"];
    if (const auto it = ints.find(key); it != ints.end() && it->get<int>() == value) return;
    // From here GetFloat gives its default for this key, not the int converted.
    document["Floats"].erase(key);
    document["Ints"][key] = value;
    State().Changed = true;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    const auto& floats = Document()["Floats"];
    auto it = floats.find(key);
    return it == floats.end() ? defaultValue : it->get<float>();
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    auto& document = Document();
    document["Ints"].erase(key);
    // JSON has no infinity or NaN; such a value would not come back.
    document["Floats"][key] = std::isfinite(value) ? value : 0.0f;
    // Unlike in SetInt, setting an equal value still counts as a change.
    State().Changed = true;
}

bool PlayerPrefs::HasKey(const std::string& key) {
    const auto& document = Document();
    return document["Ints"].contains(key) || document["Floats"].contains(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    auto& document = Document();
    document["Ints"].erase(key);
    document["Floats"].erase(key);
    State().Changed = true;
}

void PlayerPrefs::DeleteAll() {
    // The file keeps its old values until Save.
    Document() = EmptyDocument();
    State().Changed = true;
}

bool PlayerPrefs::Save() {
    if (!State().Changed) return true;
    // The replace handler puts U+FFFD for invalid UTF-8, as a key may contain; the default handler
    // would throw.
    const std::string text = Document().dump(2, ' ', false, Json::error_handler_t::replace);
    std::string error;
    if (!AtomicFile::Replace(FilePath(), std::vector<std::uint8_t>(text.begin(), text.end()), &error)) {
        Log::Write(LogLevel::Error, "Player preferences could not be saved: " + error);
        return false;
    }
    State().Changed = false;
    return true;
}

void PlayerPrefs::Reset() {
    State().Document.reset();
    // Cleared along with the document, so a Save right after Reset returns without loading or
    // writing anything.
    State().Changed = false;
}

}  // namespace Platform
