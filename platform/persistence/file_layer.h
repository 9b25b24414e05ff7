#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/clock.h"

namespace Platform {

// What tells one version of a file from another without reading it.
struct FileIdentity {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::uint64_t Size = 0;
    std::int64_t ModifiedNanoseconds = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The file operations persistence needs, one call per step so a test can fail any of them.
// Every call returns false (or nothing) on failure and leaves errno-free text in LastError().
class IFileLayer {
public:
    using Handle = int;
    static constexpr Handle INVALID_HANDLE = -1;

    virtual ~IFileLayer() = default;

    // True for a regular file only.
    virtual bool Exists(const std::string& path) = 0;
    // True for anything at the path: a file, a folder, a link.
    virtual bool IsPresent(const std::string& path) { return Exists(path); }
    // The file's size in bytes; nothing when it cannot be told.
    virtual std::optional<std::uint64_t> Size(const std::string& path) {
        (void)path;
        return std::nullopt;
    }
    virtual std::optional<std::vector<std::uint8_t>> ReadAll(const std::string& path) = 0;
    // Creates or truncates the file for writing.
    virtual Handle OpenForWrite(const std::string& path) = 0;
    virtual bool Write(Handle handle, const std::uint8_t* data, std::size_t size) = 0;
    virtual bool Sync(Handle handle) = 0;
    virtual bool Close(Handle handle) = 0;
    // Replaces `to` with `from` in one step.
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    // Nothing when the layer cannot tell.
    virtual std::optional<FileIdentity> Identity(const std::string& path) {
        (void)path;
        return std::nullopt;
    }
    // Gives the file `from` the second name `to` (which must not exist); layers without links refuse.
    virtual bool Link(const std::string& from, const std::string& to) {
        (void)from;
        (void)to;
        return false;
    }
    virtual bool SyncFolder(const std::string& folder) = 0;
    virtual bool Remove(const std::string& path) = 0;
    virtual std::optional<UtcTime> LastWriteTime(const std::string& path) = 0;
    virtual bool CreateFolders(const std::string& folder) = 0;
    // Stamps the file's last write time; layers without times may ignore it.
    virtual bool SetLastWriteTime(const std::string& path, UtcTime time) {
        (void)path;
        (void)time;
        return true;
    }

    virtual std::string LastError() const = 0;
};

// The real files, through POSIX calls.
class PosixFileLayer : public IFileLayer {
public:
    bool Exists(const std::string& path) override;
    bool IsPresent(const std::string& path) override;
    std::optional<std::uint64_t> Size(const std::string& path) override;
    std::optional<std::vector<std::uint8_t>> ReadAll(const std::string& path) override;
    Handle OpenForWrite(const std::string& path) override;
    bool Write(Handle handle, const std::uint8_t* data, std::size_t size) override;
    bool Sync(Handle handle) override;
    bool Close(Handle handle) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Link(const std::string& from, const std::string& to) override;
    std::optional<FileIdentity> Identity(const std::string& path) override;
    bool SyncFolder(const std::string& folder) override;
    bool Remove(const std::string& path) override;
    std::optional<UtcTime> LastWriteTime(const std::string& path) override;
    bool CreateFolders(const std::string& folder) override;
    bool SetLastWriteTime(const std::string& path, UtcTime time) override;
    std::string LastError() const override { return _lastError; }

private:
    bool Fail(const std::string& what, const std::string& path);
    std::string _lastError;
};

// The file layer persistence uses; tests swap in one that fails on purpose.
class FileLayer {
public:
    static IFileLayer& Current();
    static void Set(std::shared_ptr<IFileLayer> layer);
    static void Reset();
    // Changes whenever another layer is put in place, for what remembers facts about the files.
    static std::uint64_t Generation();
};

}  // namespace Platform
