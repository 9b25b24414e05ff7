#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/persistence/definition_reference.h"
#include "platform/persistence/load_report.h"
#include "platform/persistence/ordered_map.h"
#include "platform/persistence/polymorphic_registry.h"
#include "platform/persistence/record_fields.h"
#include "platform/persistence/saved_record_list.h"
#include "platform/persistence/utc_time_json.h"

namespace Platform {

// Which file a save operation works on. Relative paths are inside the data folder.
struct SaveFileSettings {
    std::string Path;
    // Reads and writes go through the in-memory cache of the file; StoreCachedFile writes it out.
    bool UseCache = true;
    // When set, each replace of the file keeps the previous file here, when it is a whole document.
    std::string BackupPath;

    std::string FullPath() const;
};

// The keyed save serializer: one JSON document per file, values by key, converted with the
// to_json/from_json functions of their types (nlohmann's conventions). The cache keeps each key as
// compact text (see CachedDocument), so storing a large document is a join of texts.
class SaveSerializer {
public:
    // A file above this size is refused as damaged rather than read whole.
    static constexpr std::uint64_t MAX_FILE_BYTES = 16u * 1024u * 1024u;

    template <class T>
    static void Save(const std::string& key, const T& value, const SaveFileSettings& settings) {
        Json j = value;
        SaveJson(key, std::move(j), settings);
    }

    // The stored value, or `defaultValue` when the key is absent or does not convert (logged).
    template <class T>
    static T Load(const std::string& key, T defaultValue, const SaveFileSettings& settings) {
        auto j = LoadJson(key, settings);
        if (!j) return defaultValue;
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>) {
            // Numbers out of range saturate rather than wrap; a wrong type keeps the default.
            T value = defaultValue;
            std::string problem;
            const bool read = RecordFields::Convert(*j, value, problem);
            if (!problem.empty()) LoadReport::Warn("Save key '" + key + "' could not be read: " + problem);
            return read ? value : defaultValue;
        }
        try {
            // Reading into a copy of the default lets a record keep the fields its save lacks.
            T value = defaultValue;
            j->get_to(value);
            return value;
        } catch (const std::exception& e) {
            LoadReport::Warn("Save key '" + key + "' could not be read: " + e.what());
            return defaultValue;
        }
    }

    static void SaveJson(const std::string& key, Json value, const SaveFileSettings& settings);
    // Saves a list kept as compact text record by record (see SavedRecordList): only the records
    // that changed since the last save were serialised.
    template <class Record>
    static void SaveRecords(const std::string& key, const SavedRecordList<Record>& records,
                            const SaveFileSettings& settings) {
        SaveText(key, settings, [&records](std::string& text) { records.AppendTo(text); });
    }
    // Saves the key's value as the text `write` appends to an empty string: one compact JSON value,
    // as JsonText writes it.
    static void SaveText(const std::string& key, const SaveFileSettings& settings,
                         const std::function<void(std::string&)>& write);
    static std::optional<Json> LoadJson(const std::string& key, const SaveFileSettings& settings);
    // The stored value in place, without a copy, for large keys; valid until the cache changes or
    // is stored. Cached settings only (nothing otherwise).
    static const Json* FindJson(const std::string& key, const SaveFileSettings& settings);
    static bool KeyExists(const std::string& key, const SaveFileSettings& settings);
    static void DeleteKey(const std::string& key, const SaveFileSettings& settings);

    // Reads the file into the cache; false when it exists but cannot be read or parsed.
    static bool CacheFile(const SaveFileSettings& settings);
    // Writes the cached document in one piece by atomic replace; false on any failure.
    static bool StoreCachedFile(const SaveFileSettings& settings);
    static void ClearCache();

    static bool FileExists(const SaveFileSettings& settings);
    // Whether anything (a file, a folder) takes the file's path.
    static bool IsPresent(const SaveFileSettings& settings);
    // Puts an empty document in the cache for the file, whatever the file holds.
    static void CacheEmpty(const SaveFileSettings& settings);
    static bool DeleteFile(const SaveFileSettings& settings);
    // The clock's time when the serializer last replaced the file (the file system's time otherwise).
    static std::optional<UtcTime> LastWriteTime(const SaveFileSettings& settings);
    static std::optional<std::vector<std::uint8_t>> LoadRawBytes(const SaveFileSettings& settings);
    // Atomic replace of the whole file with these bytes.
    static bool SaveRawBytes(const std::vector<std::uint8_t>& bytes, const SaveFileSettings& settings);

    // Starts the serializer (idempotent); the cache starts empty.
    static void Initialise();
    // A copy of the defaults: no path, cached.
    static SaveFileSettings DefaultSettings();
    // Whether the file's document is in the cache.
    static bool IsCached(const SaveFileSettings& settings);
    // Renames an unreadable file aside with a time-stamped name ("<name>.<yyyyMMddTHHmmssZ>.damaged")
    // and drops its cache; the new path, or nothing when there was no file or the rename failed.
    static std::optional<std::string> MoveAside(const SaveFileSettings& settings);
    // Why the last failing call failed.
    static std::string LastError();
    // The last replace was refused because its file would have been above MAX_FILE_BYTES.
    static bool LastWriteTooLarge();
};

}  // namespace Platform
