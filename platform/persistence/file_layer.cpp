/*
 * Carries out file operations through POSIX calls and holds the one process-wide layer that
 * persistence reaches through a static accessor. Where a failure is recorded, Fail turns errno
 * into text at once, and the caller gets false, an empty optional or an invalid handle. The layer
 * is created on first use, which also registers its reset with StaticResets. Replacing or
 * resetting it raises a counter, so code that remembers facts about files can tell that they may
 * no longer hold.
 */
#include "platform/persistence/file_layer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/core/static_resets.h"

namespace Platform {

// Reads errno, so it must run right after the failing call and before any close. It returns false
// so that a caller can end with `return Fail(...)`.
bool PosixFileLayer::Fail(const std::string& what, const std::string& path) {
    _lastError = what + " '" + path + "': " + std::strerror(errno);
    return false;
}

bool PosixFileLayer::Exists(const std::string& path) {
    struct stat info {};
    // stat follows links, so a link to a regular file counts.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool PosixFileLayer::IsPresent(const std::string& path) {
    struct stat info {};
    // lstat looks at the link itself, so a link whose target is gone still counts as present.
    return ::lstat(path.c_str(), &info) == 0;
}

std::optional<std::uint64_t> PosixFileLayer::Size(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        Fail("cannot read the size of", path);
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(info.st_size);
}

std::optional<std::vector<std::uint8_t>> PosixFileLayer::ReadAll(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Fail("cannot open", path);
        return std::nullopt;
    }
    // Read straight into the result, sized from the file, growing only if the file grew meanwhile.
    struct stat info {};
    std::vector<std::uint8_t> bytes(::fstat(fd, &info) == 0 && info.st_size > 0 ? static_cast<std::size_t>(info.st_size)
                                                                                : 0);
    std::size_t filled = 0;
    for (;;) {
        // Also runs once the expected size is filled: the extra room lets one more read report the
        // end of the file or pick up added bytes. A 10-byte file reads 10, grows to 65546, reads 0
        // and is cut back to 10.
        if (filled == bytes.size()) bytes.resize(bytes.size() + 64 * 1024);
        const ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("cannot read", path);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    bytes.resize(filled);
    ::close(fd);
    return bytes;
}

IFileLayer::Handle PosixFileLayer::OpenForWrite(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) Fail("cannot create", path);
    return fd < 0 ? INVALID_HANDLE : fd;
}

bool PosixFileLayer::Write(Handle handle, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        // write may take fewer bytes than asked, so the loop moves on by what was taken: of 100
        // bytes with 60 written, 40 remain.
        const ssize_t n = ::write(handle, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Fail("cannot write", "handle " + std::to_string(handle));
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool PosixFileLayer::Sync(Handle handle) {
    if (::fsync(handle) != 0) return Fail("cannot sync", "handle " + std::to_string(handle));
    return true;
}

bool PosixFileLayer::Close(Handle handle) {
    if (::close(handle) != 0) return Fail("cannot close", "handle " + std::to_string(handle));
    return true;
}

bool PosixFileLayer::Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return Fail("cannot rename to '" + to + "' from", from);
    return true;
}

bool PosixFileLayer::Link(const std::string& from, const std::string& to) {
    if (::link(from.c_str(), to.c_str()) != 0) return Fail("cannot link '" + to + "' to", from);
    return true;
}

std::optional<FileIdentity> PosixFileLayer::Identity(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    // Seconds are scaled to nanoseconds before the fraction is added, so two writes within one
    // second can still differ.
    return FileIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                        static_cast<std::uint64_t>(info.st_size),
                        static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

bool PosixFileLayer::SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Fail("cannot open folder", folder);
    // Syncing the folder makes its entries durable, such as a name just created or renamed;
    // syncing the file alone need not do that.
    const bool ok = ::fsync(fd) == 0;
    // Recorded before close, which may overwrite errno.
    if (!ok) Fail("cannot sync folder", folder);
    ::close(fd);
    return ok;
}

bool PosixFileLayer::Remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0) return Fail("cannot delete", path);
    return true;
}

std::optional<UtcTime> PosixFileLayer::LastWriteTime(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        Fail("cannot read the time of", path);
        return std::nullopt;
    }
    // Anything below a millisecond is cut off, so a time read here and stamped back can be
    // slightly earlier than the original.
    const auto ms = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
    return Clock::FromUnixMilliseconds(ms);
}

bool PosixFileLayer::SetLastWriteTime(const std::string& path, UtcTime time) {
    const std::int64_t ms = Clock::ToUnixMilliseconds(time);
    std::int64_t seconds = ms / 1000;
    std::int64_t rest = ms % 1000;
    // tv_nsec may not be negative, but C++ division rounds toward zero for times before 1970.
    // -1500 ms splits into -1 s and -500 ms, which becomes -2 s and 500 ms.
    if (rest < 0) {
        rest += 1000;
        --seconds;
    }
    timespec times[2];
    times[0].tv_sec = 0;
    // Leaves the access time as it is; only the modification time is set.
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = static_cast<time_t>(seconds);
    times[1].tv_nsec = static_cast<long>(rest * 1000000);
    if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) return Fail("cannot set the time of", path);
    return true;
}

bool PosixFileLayer::CreateFolders(const std::string& folder) {
    if (folder.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        _lastError = "cannot create folder '" + folder + "': " + ec.message();
        return false;
    }
    return true;
}

namespace {
// Built on the first call, so it can be used from other static initialisers in any order. The
// comma expression makes the registration run once, as part of that first use.
std::shared_ptr<IFileLayer>& CurrentLayer() {
    static std::shared_ptr<IFileLayer> layer = std::make_shared<PosixFileLayer>();
    static const bool registered = (StaticResets::Register([] { FileLayer::Reset(); }), true);
    (void)registered;
    return layer;
}
}  // namespace

// The reference lasts only until the next Set or Reset, unless another owner keeps the old layer
// alive.
IFileLayer& FileLayer::Current() { return *CurrentLayer(); }

namespace {
// Goes up even when the new layer is of the same kind as the old one.
std::uint64_t& LayerGeneration() {
    static std::uint64_t generation = 0;
    return generation;
}
}  // namespace

void FileLayer::Set(std::shared_ptr<IFileLayer> layer) {
    // A null layer puts the POSIX one back, so Current has an object to return.
    CurrentLayer() = layer ? std::move(layer) : std::make_shared<PosixFileLayer>();
    ++LayerGeneration();
}

void FileLayer::Reset() {
    CurrentLayer() = std::make_shared<PosixFileLayer>();
    ++LayerGeneration();
}

std::uint64_t FileLayer::Generation() { return LayerGeneration(); }

}  // namespace Platform
