// One program per data folder: an exclusive lock on a file in the folder, held for the whole run.
#pragma once

// The lock is flock() on "<folder>/instance.lock", so the kernel releases it when the process
// ends, a crash or a kill included; a lock file left behind never blocks a later start. In a
// folder where the file cannot be made (read-only), an existing one is locked through a read-only
// handle; with no file at all the run goes on unlocked (nothing can be written there anyway).

#include <filesystem>
#include <string>

namespace engine {

class InstanceLock {
public:
    static constexpr const char* kFileName = "instance.lock";
    enum class Result { Held, Busy, Unlocked };

    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&& other) noexcept;

    // Busy: another program holds the folder. Unlocked: no lock file can be used (why says so).
    Result Acquire(const std::filesystem::path& folder, std::string* why = nullptr);
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace engine
