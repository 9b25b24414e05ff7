#include "platform/persistence/atomic_file.h"

namespace Platform {

std::string AtomicFile::FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string AtomicFile::TemporaryPath(const std::string& path) { return path + ".tmp"; }

bool AtomicFile::Replace(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string* error) {
    return Replace(FileLayer::Current(), path, bytes, error);
}

bool AtomicFile::Replace(IFileLayer& files, const std::string& path, const std::vector<std::uint8_t>& bytes,
                         std::string* error) {
    const std::string temporary = TemporaryPath(path);
    auto fail = [&](bool removeTemporary) {
        if (error) *error = files.LastError();
        if (removeTemporary) files.Remove(temporary);
        return false;
    };

    const std::string folder = FolderOf(path);
    if (!files.CreateFolders(folder)) return fail(false);
    const auto handle = files.OpenForWrite(temporary);
    if (handle == IFileLayer::INVALID_HANDLE) return fail(false);
    if (!files.Write(handle, bytes.data(), bytes.size()) || !files.Sync(handle)) {
        const std::string reason = files.LastError();
        files.Close(handle);
        files.Remove(temporary);
        if (error) *error = reason;
        return false;
    }
    if (!files.Close(handle)) return fail(true);
    if (!files.Rename(temporary, path)) return fail(true);
    // The new content is in place; a failed folder sync only risks the rename on power loss.
    if (!files.SyncFolder(folder)) return fail(false);
    return true;
}

}  // namespace Platform
