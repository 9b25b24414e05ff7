#pragma once

#include <string>

namespace Platform {

// One game per data folder: an advisory lock on a lock file in the folder, held while the object
// lives. The system lets go of it when the process ends, however it ends, so a lock left by a
// process that died never blocks the next start.
class DataFolderLock {
public:
    static constexpr const char* LOCK_FILE_NAME = "idle-workshop.lock";

    enum class Result { Acquired, HeldElsewhere, Unavailable };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock of `folder` without waiting. `Unavailable` (the file cannot be made or the file
    // system refuses locks) leaves `error` saying why.
    Result Acquire(const std::string& folder, std::string& error);
    bool Held() const { return _fd >= 0; }
    void Release();

private:
    int _fd = -1;
};

}  // namespace Platform
