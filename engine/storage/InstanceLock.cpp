/*
 * Holds a folder's lock through an open file descriptor: fd_ is -1 when nothing is held, and
 * closing it gives the lock up.
 */
#include "engine/storage/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

// Swapping hands any lock held here to other, which releases it when destroyed.
InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
}

InstanceLock::Result InstanceLock::Acquire(const std::filesystem::path& folder, std::string* why) {
    // A repeated call keeps the existing lock, whatever folder is passed.
    if (fd_ >= 0) return Result::Held;
    const std::string path = (folder / kFileName).string();
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (why) *why = std::strerror(errno);
        return Result::Unlocked;
    }
    // LOCK_NB reports a lock held elsewhere at once instead of waiting for it.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return Result::Busy;
        if (why) *why = std::strerror(error);
        return Result::Unlocked;
    }
    fd_ = fd;
    return Result::Held;
}

}  // namespace engine
