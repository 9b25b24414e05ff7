#include "platform/persistence/atomic_file.h"

#include "platform/core/log.h"

namespace Platform {

namespace {

enum class Durability { Synced, Unsynced };

// Writes (and syncs, when asked) the temporary file; on failure it is gone again and `error` says why.
bool WriteTemporary(IFileLayer& files, const std::string& temporary, const std::vector<std::uint8_t>& bytes,
                    std::string& error, Durability durability) {
    const auto handle = files.OpenForWrite(temporary);
    if (handle == IFileLayer::INVALID_HANDLE) {
        error = files.LastError();
        return false;
    }
    if (!files.Write(handle, bytes.data(), bytes.size()) || (durability == Durability::Synced && !files.Sync(handle))) {
        error = files.LastError();
        files.Close(handle);
        files.Remove(temporary);
        return false;
    }
    if (!files.Close(handle)) {
        error = files.LastError();
        files.Remove(temporary);
        return false;
    }
    return true;
}

enum class Kept { Linked, MovedAway, No };

// Gives the previous file the name `previousAs`: a new link renamed over the old one, so the
// previous backup is replaced in one step. Without links, the file itself is moved; the load
// takes the backup should the sequence stop before the new file is in place.
Kept TryKeepPrevious(IFileLayer& files, const std::string& path, const std::string& previousAs) {
    const std::string link = AtomicFile::TemporaryPath(previousAs);
    if (files.IsPresent(link)) files.Remove(link);
    if (files.Link(path, link)) {
        if (files.Rename(link, previousAs)) return Kept::Linked;
        files.Remove(link);
    } else if (files.Rename(path, previousAs)) {
        return Kept::MovedAway;
    }
    return Kept::No;
}

// A failed attempt is tried once more; a backup one save behind is worth a line, never the save.
Kept KeepPrevious(IFileLayer& files, const std::string& path, const std::string& previousAs) {
    if (!files.Exists(path)) return Kept::No;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Kept kept = TryKeepPrevious(files, path, previousAs);
        if (kept != Kept::No) return kept;
    }
    Log::Write(LogLevel::Warning, "The previous file could not be kept as '" + previousAs +
                                      "', which stays one save older: " + files.LastError());
    return Kept::No;
}

bool ReplaceWith(IFileLayer& files, const std::string& path, const std::vector<std::uint8_t>& bytes,
                 const std::string& previousAs, std::string* error, Durability durability = Durability::Synced) {
    std::string reason;
    auto fail = [&](bool removeTemporary) {
        if (reason.empty()) reason = files.LastError();
        if (error) *error = reason;
        if (removeTemporary) files.Remove(AtomicFile::TemporaryPath(path));
        return false;
    };

    const std::string temporary = AtomicFile::TemporaryPath(path);
    const std::string folder = AtomicFile::FolderOf(path);
    if (!files.CreateFolders(folder)) return fail(false);
    if (!WriteTemporary(files, temporary, bytes, reason, durability)) return fail(false);
    const Kept kept = previousAs.empty() ? Kept::No : KeepPrevious(files, path, previousAs);
    if (!files.Rename(temporary, path)) {
        reason = files.LastError();
        // The previous file goes back where it was, so the target keeps its content.
        if (kept == Kept::MovedAway) files.Rename(previousAs, path);
        return fail(true);
    }
    // One folder sync makes the backup link and the new file durable together. A failed one
    // leaves the new content in place and readable: only a power loss could still undo the rename.
    if (durability == Durability::Synced && !files.SyncFolder(folder))
        Log::Write(LogLevel::Warning, "The folder of '" + path +
                                          "' could not be synced, so the save may not survive a "
                                          "power loss: " +
                                          files.LastError());
    return true;
}

}  // namespace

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
    return ReplaceWith(files, path, bytes, "", error);
}

bool AtomicFile::ReplaceUnsynced(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string* error) {
    return ReplaceUnsynced(FileLayer::Current(), path, bytes, error);
}

bool AtomicFile::ReplaceUnsynced(IFileLayer& files, const std::string& path, const std::vector<std::uint8_t>& bytes,
                                 std::string* error) {
    return ReplaceWith(files, path, bytes, "", error, Durability::Unsynced);
}

bool AtomicFile::ReplaceKeepingPrevious(IFileLayer& files, const std::string& path,
                                        const std::vector<std::uint8_t>& bytes, const std::string& previousAs,
                                        std::string* error) {
    return ReplaceWith(files, path, bytes, previousAs, error);
}

}  // namespace Platform
