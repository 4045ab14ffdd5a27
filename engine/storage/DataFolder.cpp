/*
 * Keeps the program's data folder in one process-wide object and does the file work under it. The
 * member helpers turn a relative path into a full one through Resolve, then hand it to the static
 * helpers, which work on any path. Reads all end in ReadTextFile and writes in WriteFileAtomic, so
 * the size cap and the replace-by-rename steps each live in one place. Init should run before
 * other code uses Current(), since until then the default path is used and nothing has created it.
 */
#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <spdlog/spdlog.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Built on first use, so DefaultPath() runs even when Init then replaces the result. Init assigns
// into this same object, so a reference taken earlier from Current() sees the new root.
DataFolder& CurrentFolder() {
    static DataFolder folder(DataFolder::DefaultPath());
    return folder;
}

// Gives each temporary file in this process its own number; the process id in the name separates
// it from other running processes.
std::atomic<unsigned> tempCounter{0};

// write() may accept fewer bytes than asked, so the loop moves on by what was taken: of 10 bytes
// with 4 written, the next call offers the last 6. On false, errno still holds the cause.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A rename is an entry in the folder, so the folder itself needs syncing for the new name to
// survive a power loss. This is best effort: a failure here doesn't fail the write.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool DataFolder::Init(const Path& explicitDir) {
    const Path chosen = explicitDir.empty() ? DefaultPath() : explicitDir;
    // Set before the folder is created, so Current() names the chosen path even when Init returns
    // false.
    CurrentFolder() = DataFolder(chosen);
    if (!CreateFolderAt(chosen)) {
        spdlog::error("the data folder {} cannot be created; nothing will be kept", chosen.string());
        return false;
    }
    spdlog::info("data folder: {}", chosen.string());
    return true;
}

DataFolder::Path DataFolder::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative value is passed over: with XDG_DATA_HOME set to "data", HOME decides instead.
    if (xdg && *xdg && Path(xdg).is_absolute()) return Path(xdg) / "fernhollow";
    const char* home = std::getenv("HOME");
    if (home && *home) return Path(home) / ".local" / "share" / "fernhollow";
    spdlog::warn("neither XDG_DATA_HOME nor HOME is set; the data folder is ./fernhollow-data");
    return Path("fernhollow-data");
}

const DataFolder& DataFolder::Current() { return CurrentFolder(); }

std::optional<DataFolder::Path> DataFolder::Resolve(std::string_view relative) const {
    const Path p(relative);
    // Joining an absolute path with / would discard root_ and give the absolute path alone.
    if (p.has_root_directory() || p.has_root_name()) {
        spdlog::error("refused the path '{}': it must be relative to the data folder", relative);
        return std::nullopt;
    }
    // Compares whole components, so "a..b" passes while "saves/../x" is refused, even though it
    // would end up inside the folder.
    for (const Path& part : p) {
        if (part == "..") {
            spdlog::error("refused the path '{}': '..' would leave the data folder", relative);
            return std::nullopt;
        }
    }
    // An empty path means the folder itself; joining it would add a trailing separator.
    return relative.empty() ? root_ : root_ / p;
}

bool DataFolder::CreateFolder(std::string_view relative) const {
    const auto p = Resolve(relative);
    return p && CreateFolderAt(*p);
}

bool DataFolder::Exists(std::string_view relative) const {
    const auto p = Resolve(relative);
    return p && FileExists(*p);
}

std::optional<DataFolder::Bytes> DataFolder::Read(std::string_view relative, std::size_t maxBytes) const {
    const auto p = Resolve(relative);
    if (!p) return std::nullopt;
    return ReadFile(*p, maxBytes);
}

std::optional<std::string> DataFolder::ReadText(std::string_view relative, std::size_t maxBytes) const {
    const auto p = Resolve(relative);
    if (!p) return std::nullopt;
    return ReadTextFile(*p, maxBytes);
}

bool DataFolder::Write(std::string_view relative, std::string_view data) const {
    const auto p = Resolve(relative);
    return p && WriteFileAtomic(*p, data);
}

bool DataFolder::Remove(std::string_view relative) const {
    const auto p = Resolve(relative);
    return p && DeleteFile(*p);
}

bool DataFolder::Copy(std::string_view fromRelative, std::string_view toRelative) const {
    const auto from = Resolve(fromRelative);
    const auto to = Resolve(toRelative);
    return from && to && CopyFile(*from, *to);
}

bool DataFolder::CreateFolderAt(const Path& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return true;
    fs::create_directories(path, ec);
    if (ec || !fs::is_directory(path)) {
        spdlog::error("cannot create the folder {}: {}", path.string(), ec ? ec.message() : "not a folder");
        return false;
    }
    return true;
}

// True for a folder as well as a file; a path that cannot be examined counts as absent.
bool DataFolder::FileExists(const Path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

std::optional<DataFolder::Bytes> DataFolder::ReadFile(const Path& path, std::size_t maxBytes) {
    auto text = ReadTextFile(path, maxBytes);
    if (!text) return std::nullopt;
    return Bytes(text->begin(), text->end());
}

std::optional<std::string> DataFolder::ReadTextFile(const Path& path, std::size_t maxBytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is an ordinary outcome, so it returns nothing without a log line.
        if (errno != ENOENT) spdlog::error("cannot open {}: {}", path.string(), std::strerror(errno));
        return std::nullopt;
    }
    const auto tooLarge = [&] {
        spdlog::error("{} is larger than {} bytes; it is not read", path.string(), maxBytes);
        ::close(fd);
        return std::nullopt;
    };
    struct stat info {};
    // Refuses early by the reported size. A size of 0 proves nothing, as some special files report
    // it, so the loop below checks too.
    if (::fstat(fd, &info) == 0 && info.st_size > 0 && static_cast<std::uint64_t>(info.st_size) > maxBytes)
        return tooLarge();
    std::string out;
    char buf[64 * 1024];
    for (;;) {
        // Exactly maxBytes is accepted: with a cap of 100, a 100-byte file passes this test and
        // the next read returns 0. The buffer can overshoot the cap by at most one 64 KiB read
        // before being refused.
        if (out.size() > maxBytes) return tooLarge();  // grew while being read, or no size to go by
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            spdlog::error("cannot read {}: {}", path.string(), std::strerror(errno));
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return out;
}

bool DataFolder::WriteFileAtomic(const Path& path, std::string_view data) {
    const Path folder = path.parent_path();
    if (!folder.empty() && !CreateFolderAt(folder)) return false;
    // The temporary file sits beside the target because rename() only works within one filesystem.
    Path temp = path;
    temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(tempCounter++);
    // O_EXCL makes the open fail rather than write into a file that already has this name.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        spdlog::error("cannot write {}: {}", path.string(), std::strerror(errno));
        return false;
    }
    // The data must reach the disk before the rename, or a power loss could leave the new name on
    // incomplete contents.
    const bool written = WriteAll(fd, data.data(), data.size()) && ::fsync(fd) == 0;
    // close() may change errno, so the cause of a failed write or sync is kept for the message.
    const int savedErrno = errno;
    ::close(fd);
    if (!written || ::rename(temp.c_str(), path.c_str()) != 0) {
        spdlog::error("cannot write {}: {}", path.string(), std::strerror(written ? errno : savedErrno));
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool DataFolder::WriteFileAtomic(const Path& path, const Bytes& data) {
    return WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

bool DataFolder::DeleteFile(const Path& path) {
    std::error_code ec;
    fs::remove(path, ec);
    if (ec) {
        spdlog::error("cannot delete {}: {}", path.string(), ec.message());
        return false;
    }
    return true;
}

// The source is read whole before the target is touched, so it is bound by the default read cap.
// Only the contents carry over, not permissions or times.
bool DataFolder::CopyFile(const Path& from, const Path& to) {
    const auto data = ReadTextFile(from);
    if (!data) {
        spdlog::error("cannot copy {}: it cannot be read", from.string());
        return false;
    }
    return WriteFileAtomic(to, *data);
}

}  // namespace engine
