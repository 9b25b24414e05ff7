/*
 * Takes and drops an exclusive flock on a file inside the data folder. The open descriptor stands
 * for the lock: it is stored only once flock has succeeded, and a negative value means nothing is
 * held.
 */
#include "platform/persistence/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Platform {

DataFolderLock::~DataFolderLock() { Release(); }

DataFolderLock::Result DataFolderLock::Acquire(const std::string& folder, std::string& error) {
    Release();
    // "saves" and "saves/" give the same path; an empty folder gives the bare file name, so the
    // current directory is used.
    const std::string path = (folder.empty() || folder.back() == '/' ? folder : folder + "/") + LOCK_FILE_NAME;
    // Never inherited by a program the game starts (a browser), which would keep the lock alive.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot open '" + path + "': " + std::strerror(errno);
        return Result::Unavailable;
    }
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // Kept before close, which may overwrite errno; the result and the text below depend on
        // it.
        const int why = errno;
        ::close(fd);
        if (why == EWOULDBLOCK) return Result::HeldElsewhere;
        error = "cannot lock '" + path + "': " + std::strerror(why);
        return Result::Unavailable;
    }
    _fd = fd;
    return Result::Acquired;
}

void DataFolderLock::Release() {
    if (_fd < 0) return;
    ::flock(_fd, LOCK_UN);
    ::close(_fd);
    _fd = -1;
}

}  // namespace Platform
