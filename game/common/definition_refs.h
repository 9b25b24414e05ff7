#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "game/architecture/definition_library.h"
#include "game/common/debug_log.h"
#include "platform/core/json.h"
#include "platform/persistence/definition_reference.h"
#include "platform/persistence/save_serializer.h"
#include "platform/persistence/utc_time_json.h"

namespace Definitions::Refs {

// Saved references to content records: each record by its identifier, resolved through the library.

inline Architecture::Core::DefinitionLibrary& Library() { return *Architecture::Core::DefinitionLibrary::instance(); }

template <class T>
std::vector<std::shared_ptr<T>> AllEnabled() {
    return Library().template GetAll<T>();
}

template <class T>
std::shared_ptr<T> ByName(const std::string& name) {
    return Library().template GetDefinitionByName<T>(name);
}

// The record of a saved reference when it still exists and is a T; otherwise nothing (logged and
// counted as part of the save lost). `owner` names the key in the line.
template <class T, class As = T>
std::shared_ptr<As> Resolve(const Platform::Json& json, std::string_view owner) {
    Platform::DefinitionReference reference;
    try {
        reference = json.get<Platform::DefinitionReference>();
    } catch (const std::exception&) {
        Architecture::Extensions::DebugLog::LogWarning(fmt::format("{0}: dropped an unreadable reference", owner));
        Platform::LoadReport::Note();
        return nullptr;
    }
    if (!reference.IsSet()) return nullptr;
    auto record = std::dynamic_pointer_cast<T>(Library().GetDefinitionByID(reference.Id));
    if (!record) {
        Architecture::Extensions::DebugLog::LogWarning(
            fmt::format("{0}: dropped the reference {1}, which names no such record", owner, reference.Id));
        Platform::LoadReport::Note();
    }
    return record;
}

// Null entries are skipped, so the array can be shorter than the list and positions need not
// match.
template <class T>
Platform::Json ToIds(const std::vector<std::shared_ptr<T>>& list) {
    Platform::Json out = Platform::Json::array();
    for (const auto& record : list)
        if (record) out.push_back(Platform::DefinitionReference::To(record));
    return out;
}

template <class T, class As = T>
std::vector<std::shared_ptr<As>> FromIds(const Platform::Json& json, std::string_view owner) {
    std::vector<std::shared_ptr<As>> list;
    if (!json.is_array()) {
        Platform::LoadReport::NotAList(std::string(owner));
        return list;
    }
    for (const auto& item : json)
        if (auto record = Resolve<T, As>(item, owner)) list.push_back(std::move(record));
    return list;
}

inline Platform::Json TimeToJson(Platform::UtcTime time) { return Platform::Json(time); }

// The stored time, or the default when the key is absent or unreadable.
inline Platform::UtcTime LoadTime(const std::string& key, Platform::UtcTime defaultValue,
                                  const Platform::SaveFileSettings& settings) {
    return Platform::SaveSerializer::Load(key, defaultValue, settings);
}

}  // namespace Definitions::Refs
