/*
 * Acts as a small cloud store with Files as the state behind every operation. Scripted reads
 * bypass Files, while a scripted save or delete still changes it once its task succeeds. Without a
 * script, a save or delete changes Files before the call returns, and the answer follows through
 * MainThreadCompletion.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/cloud_save_service.h"
#include "platform/services/fakes/scripted_replies.h"
#include "platform/services/main_thread_completion.h"

namespace Platform {

// Keeps files in memory. Each operation answers from the stored files unless a reply is scripted
// for it (a failure, a delay, never answering), which then wins for that call.
class FakeCloudSaveService : public ICloudSaveService {
public:
    struct StoredFile {
        std::vector<std::uint8_t> Bytes;
        // Optional, so a test can place a file with no known time; SaveBytes fills it in.
        std::optional<UtcTime> ModifiedTime;
    };

    Task<std::vector<std::string>> ListFiles() override {
        // A used-up queue with no standing reply no longer counts as a script: after one queued
        // failure, the second call lists the stored files.
        if (ListReplies.HasScript()) return ListReplies.Next("ListFiles");
        std::vector<std::string> keys;
        // Keys come out in the map's sorted order, not in the order they were saved.
        for (const auto& [key, file] : Files) keys.push_back(key);
        return MainThreadCompletion::Answer(std::move(keys));
    }
    Task<std::optional<CloudFileMetadata>> GetMetadata(const std::string& key) override {
        if (MetadataReplies.HasScript()) return MetadataReplies.Next("GetMetadata");
        auto it = Files.find(key);
        // A missing file is a successful answer with no metadata here, whereas LoadBytes fails
        // with NotFound.
        if (it == Files.end()) return MainThreadCompletion::Answer(std::optional<CloudFileMetadata>());
        return MainThreadCompletion::Answer(std::optional<CloudFileMetadata>(
            CloudFileMetadata{key, it->second.ModifiedTime, static_cast<std::int64_t>(it->second.Bytes.size())}));
    }
    Task<void> SaveBytes(const std::string& key, std::vector<std::uint8_t> bytes) override {
        // Copies the bytes before the outcome is known, so failed uploads are recorded and the
        // original can still be moved into Files below.
        Uploads.push_back({key, bytes});
        if (SaveReplies.HasScript()) {
            auto task = SaveReplies.Next("SaveBytes");
            // The file changes when the reply succeeds, not when the call is made. Until then a
            // load sees the old content, and a failed or unanswered save leaves it in place.
            task.OnComplete([this, key, bytes](const Task<void>& t) {
                if (!t.IsFaulted()) Files[key] = StoredFile{bytes, Clock::UtcNow()};
            });
            return task;
        }
        Files[key] = StoredFile{std::move(bytes), Clock::UtcNow()};
        return MainThreadCompletion::Done();
    }
    Task<std::vector<std::uint8_t>> LoadBytes(const std::string& key) override {
        if (LoadReplies.HasScript()) return LoadReplies.Next("LoadBytes");
        auto it = Files.find(key);
        if (it == Files.end())
            return MainThreadCompletion::Fail<std::vector<std::uint8_t>>(
                std::make_exception_ptr(ServiceError(ServiceErrorKind::NotFound, 404, "no cloud file " + key)));
        return MainThreadCompletion::Answer(it->second.Bytes);
    }

    Task<void> DeleteFile(const std::string& key) override {
        Deletions.push_back(key);
        if (DeleteReplies.HasScript()) {
            auto task = DeleteReplies.Next("DeleteFile");
            task.OnComplete([this, key](const Task<void>& t) {
                if (!t.IsFaulted()) Files.erase(key);
            });
            return task;
        }
        // Deleting a key that is not stored changes nothing and still succeeds.
        Files.erase(key);
        return MainThreadCompletion::Done();
    }

    std::map<std::string, StoredFile> Files;
    std::vector<std::string> Deletions;
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> Uploads;
    ScriptedReplies<std::vector<std::string>> ListReplies;
    ScriptedReplies<std::optional<CloudFileMetadata>> MetadataReplies;
    ScriptedReplies<void> SaveReplies;
    ScriptedReplies<std::vector<std::uint8_t>> LoadReplies;
    ScriptedReplies<void> DeleteReplies;
};

}  // namespace Platform
